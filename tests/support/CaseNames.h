#pragma once
// Names for parameterised test cases, readable in `ctest -N` and the same on every build:
// a case's own words made into an identifier ("expect x == 1" -> "expect_x_eq_1").
#include <string>
#include <string_view>

namespace testsupport {

inline std::string caseName(std::string_view words) {
  static constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"==", "_eq_"}, {"!=", "_ne_"}, {"<=", "_le_"}, {">=", "_ge_"}, {"<", "_lt_"}, {">", "_gt_"}, {"-", "minus"}};
  std::string out;
  for (std::size_t i = 0; i < words.size();) {
    bool sign = false;
    for (const auto& [from, to] : kSigns)
      if (words.substr(i).starts_with(from)) {
        out += to;
        i += from.size();
        sign = true;
        break;
      }
    if (sign) continue;
    char c = words[i++];
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (alnum)
      out += c;
    else if (!out.empty() && out.back() != '_')
      out += '_';
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  std::string collapsed;
  for (char c : out)
    if (c != '_' || collapsed.empty() || collapsed.back() != '_') collapsed += c;
  return collapsed.empty() ? "empty" : collapsed;
}

}  // namespace testsupport
