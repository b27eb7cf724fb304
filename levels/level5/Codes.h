#pragma once
// Level 5's codes, shared by the puzzles that take them and the props that show them solved.
#include <vector>

namespace level5 {

// The colour locker's four colour displays once set right (1 red .. 6 purple).
inline const std::vector<int> kColourCode = {6, 4, 5, 3};

}  // namespace level5
