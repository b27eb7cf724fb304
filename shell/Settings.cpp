/*
 * Reads the settings JSON into a Settings value, or throws SettingsError at the first problem
 * found. loadSettings checks the outer structure, then text and links fetch and check the single
 * entries. These checks report through fail, which puts the file path in front of the message.
 */
#include "shell/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/Runtime.h"

namespace shell {

namespace {

using nlohmann::json;

// Since this never returns, callers use an iterator right after its check, with no else branch.
[[noreturn]] void fail(const std::string& file, const std::string& what) { throw SettingsError(file + ": " + what); }

// The type test must come first: get_ref throws the library's own type error on a value that is
// not a string.
bool isNonEmptyText(const json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

std::string text(const json& object, const std::string& key, const std::string& where, const std::string& file) {
  auto it = object.find(key);
  if (it == object.end()) fail(file, where + key + " is missing");
  if (!isNonEmptyText(*it)) fail(file, where + key + " is not a non-empty text");
  return it->get<std::string>();
}

// A list of exactly N texts, kept from index 1 so that entry N is link N.
template <std::size_t Size>
void links(const json& object, const std::string& key, std::array<std::string, Size>& out, const std::string& file) {
  // Slot 0 is left out of the count: an array of 18 asks for exactly 17 links.
  constexpr std::size_t count = Size - 1;
  auto it = object.find(key);
  if (it == object.end()) fail(file, key + " is missing");
  if (!it->is_array() || it->size() != count) fail(file, key + " is not a list of " + std::to_string(count) + " links");
  for (std::size_t i = 0; i < count; ++i) {
    const json& link = (*it)[i];
    // The message counts from 0 as the JSON list does, while the slot is one higher: entry [0]
    // goes to out[1].
    if (!isNonEmptyText(link)) fail(file, key + "[" + std::to_string(i) + "] is not a non-empty text");
    out[i + 1] = link.get<std::string>();
  }
}

}  // namespace

Settings loadSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, "cannot be read");
  std::stringstream content;
  content << in.rdbuf();
  json root;
  try {
    root = json::parse(content.str());
  } catch (const json::parse_error& e) {
    // Turns the library's exception into SettingsError, so a caller has one type to catch for bad
    // content.
    fail(path, std::string("is not valid JSON: ") + e.what());
  }
  if (!root.is_object()) fail(path, "is not a JSON object");
  auto ads = root.find("adverts");
  if (ads == root.end() || !ads->is_object()) fail(path, "adverts is missing or not an object");

  Settings s;
  s.appID = text(*ads, "appId", "adverts.", path);
  s.bannerID = text(*ads, "bannerId", "adverts.", path);
  s.fullID = text(*ads, "interstitialId", "adverts.", path);
  s.videoID = text(*ads, "videoId", "adverts.", path);
  s.storePage = text(root, "storePage", "", path);
  s.developerPage = text(root, "developerPage", "", path);
  links(root, "walkthroughs", s.walkthroughs, path);
  links(root, "moreGames", s.moreGames, path);
  return s;
}

Settings gameSettings() { return loadSettings(tr::Runtime::current().assetsDir() + "/settings.json"); }

}  // namespace shell
