/*
 * Registers a recording room under its class name, so that fixture scenes can create it, and
 * answers its props from named flags while noting their requests.
 */
#include "tests/support/FixtureRoom.h"

#include "levels/room/Names.h"
#include "levels/room/Registration.h"

namespace testsupport {

namespace {
const bool registered = [] {
  room::registerClass(FixtureRoom::kClass, [](const tr::Symbol* s) { return std::make_shared<FixtureRoom>(s); });
  return true;
}();
}  // namespace

FixtureRoom::FixtureRoom(const tr::Symbol* symbol) : tr::Clip(symbol) {
  markAsOwner();
  progress.declare({"open", 9});
  progress.declare({"th", 9});
}

void FixtureRoom::offer(tr::Node& thing) {
  asked.push_back("offer " + thing.name);
  if (taken(thing.name)) thing.visible = false;
}

bool FixtureRoom::taken(std::string_view thing) {
  // "thing4" gives 4 and so reads flag th4; a name without a number after "thing" counts as not
  // taken.
  auto n = room::numberAfter(thing, "thing");
  return n && flag("th" + std::to_string(*n));
}

void press(tr::Node& node) {
  tr::Event e{tr::Ev::Press, &node, &node};
  node.notify(e);
}

}  // namespace testsupport
