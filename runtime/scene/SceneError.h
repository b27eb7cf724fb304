#pragma once
// A scene file that cannot be used. The message reads "FILE: JSON.PATH: what is wrong", so the
// person editing a level can go straight to the spot.
#include <stdexcept>
#include <string>

namespace tr {

struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tr
