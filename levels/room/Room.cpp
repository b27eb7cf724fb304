#include "levels/room/Room.h"

#include <stdexcept>

#include "levels/room/ShellContract.h"

namespace room {

namespace {
bool strictRooms = false;
}

void Room::askInterstitial() { shellcontract::interAdFun(); }

void setStrictRooms(bool strict) { strictRooms = strict; }

Room* roomOf(const tr::Node& node, std::string_view what) {
  if (auto* r = dynamic_cast<Room*>(node.owner())) return r;
  std::string message = "'" + node.name + "' (" + std::string(what) + ") stands in no room";
  if (strictRooms) throw std::logic_error(message);
  tr::trace(message);
  return nullptr;
}

}  // namespace room
