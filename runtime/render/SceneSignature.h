#pragma once
// A fingerprint of everything the picture is drawn from: when it is unchanged, so is the
// picture, and the window need not draw again. An idle level wakes every second for its clock,
// which changes nothing on screen.
#include <cstdint>

#include "runtime/Runtime.h"

namespace tr {

std::uint64_t sceneSignature(Runtime& rt);

}  // namespace tr
