#include "levels/room/Operations.h"

#include "levels/room/Room.h"

namespace room {

namespace {
void run(const tr::Node& from, const std::string& name) {
  auto* ops = dynamic_cast<Operations*>(roomOf(from, "a call of the level's " + name));
  if (ops && !ops->runOperation(name)) contentFault("the level has no operation '" + name + "'");
}
}  // namespace

props::Script callOperation(std::string name) {
  return [name = std::move(name)](props::Prop& p) { run(p, name); };
}

puzzles::PuzzleStep operationStep(std::string name) {
  return [name = std::move(name)](tr::Node& puzzle) { run(puzzle, name); };
}

}  // namespace room
