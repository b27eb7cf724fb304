#pragma once
// Rooms whose props call back on the level by the name of one of its operations ("jugcallFun"
// when the jug has opened). A room offers its operations by name; a prop's frame script asks for
// one, and a name the room does not know is a fault of the content, traced (thrown in the tests).
#include <string>
#include <string_view>

#include "levels/props/Prop.h"
#include "levels/puzzles/Protocol.h"

namespace room {

class Operations {
 public:
  virtual ~Operations() = default;
  // Runs the operation; false when the room has none of that name.
  virtual bool runOperation(std::string_view name) = 0;
};

// The frame-script piece: the prop's room runs its operation `name`.
props::Script callOperation(std::string name);
// The same as a puzzle's step.
puzzles::PuzzleStep operationStep(std::string name);

}  // namespace room
