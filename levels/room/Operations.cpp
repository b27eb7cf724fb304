#include "levels/room/Operations.h"

#include "levels/room/Room.h"

namespace room {

props::Script callOperation(std::string name) {
  return [name = std::move(name)](props::Prop& p) {
    auto* ops = dynamic_cast<Operations*>(roomOf(p, "a call of the level's " + name));
    if (ops && !ops->runOperation(name)) contentFault("the level has no operation '" + name + "'");
  };
}

}  // namespace room
