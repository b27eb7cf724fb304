/*
 * Holds the defaults of the room interface and the lookup from a node to its room, with one
 * process-wide switch that decides whether a missing room throws or is traced.
 */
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
  // The owner is cast across to Room, so a level class has to derive from both the owner's type
  // and Room to be found here.
  if (auto* r = dynamic_cast<Room*>(node.owner())) return r;
  std::string message = "'" + node.name + "' (" + std::string(what) + ") stands in no room";
  if (strictRooms) throw std::logic_error(message);
  tr::trace(message);
  return nullptr;
}

// Throws whether or not rooms are strict; a room whose props count pieces must override it.
void Room::countPiece(int counter) {
  throw std::logic_error("this room counts no pieces of counter " + std::to_string(counter) + " from its props");
}

}  // namespace room
