#pragma once
// How levels, props and puzzles reach the shell.
namespace tr {
class Node;
}

namespace shell {

class Mainclass;

// The shell, seen from a node on the shown tree; null once the node has left it (a prop of a
// view that was left, a level that was discarded), so a late step changes nothing there.
Mainclass* shellOf(const tr::Node& node);
// The shell of the game that is running (for level classes, whose own code always runs).
Mainclass& theShell();

}  // namespace shell
