#pragma once
// The arithmetic of the result and totals pages.
#include <string>

namespace shell {

// 50000 / seconds * 100 in double precision, cut to a whole number; no time counted scores 0.
int scoreForSeconds(int seconds);
// A count written with at least two digits: 7 gives "07", 125 gives "125".
std::string twoDigits(int value);

}  // namespace shell
