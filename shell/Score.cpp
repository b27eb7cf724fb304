#include "shell/Score.h"

namespace shell {

int scoreForSeconds(int seconds) {
  // A count of 0 would divide into infinity, whose conversion to an integer is undefined.
  if (seconds <= 0) return 0;
  return static_cast<int>(50000.0 / seconds * 100);
}

std::string twoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

}  // namespace shell
