#pragma once
// What a scene file may hold at most. The game's own files stay far below each bound (the
// largest is under 100 KB, nests 6 deep and builds a few thousand clips); the bounds stop a
// damaged or hostile file from taking all memory or never finishing the start.
#include <cstddef>

namespace tr {

inline constexpr std::size_t kMostSceneFileBytes = 16u << 20;  // 16 MiB
inline constexpr int kMostSceneNesting = 64;                   // lists and objects inside each other
inline constexpr int kMostSymbolFrames = 100000;               // frames of one symbol
inline constexpr long long kMostInstances = 100000;            // clips and texts one instance builds at once

}  // namespace tr
