// In the tests a prop or puzzle acting outside any room throws, so the fault shows at once.
#include "levels/room/Room.h"

namespace {
const bool strict = [] {
  room::setStrictRooms(true);
  return true;
}();
}  // namespace
