#pragma once
// The colours of what the window adds around the scene data: the stage, the tap markers and the
// advert stand-in.
#include "runtime/scene/Symbol.h"

namespace tr::palette {

constexpr Color kStage{239, 233, 221, 255};      // warm paper, under every scene
constexpr Color kLetterbox{21, 24, 29, 255};     // around the stage when it keeps its shape
constexpr Color kTapBorder{255, 255, 255, 150};  // rim of small things that take a tap
constexpr Color kTapShadow{0, 0, 0, 90};
constexpr Color kTapDot{255, 255, 255, 255};
constexpr Color kTapCore{232, 122, 46, 255};  // warm orange, the colour of "tap here"
constexpr Color kInk{24, 24, 24, 255};        // captions on light faces
constexpr Color kPaper{250, 250, 250, 255};   // captions on dark faces

constexpr Color kAdStrip{43, 47, 58, 255};
constexpr Color kAdEdge{92, 99, 116, 255};
constexpr Color kAdBadge{242, 193, 78, 255};
constexpr Color kAdText{226, 230, 238, 255};
constexpr Color kAdShade{12, 14, 18, 238};
constexpr Color kAdCard{36, 40, 50, 255};
constexpr Color kAdButton{232, 122, 46, 255};

}  // namespace tr::palette
