#pragma once
// Level 1's props. They are older than the other levels' props: things answer clicks, item N's
// taken flag is `tempN`, an opening steps one frame every 200 ms with no input cover, and the
// last frame of an opening offers a thing.
#include "runtime/Clip.h"

namespace room1 {

// One frame offering the thing `thinksN` it holds; hidden once taken.
class Carrier : public tr::Clip {
 public:
  explicit Carrier(const tr::Symbol* symbol);
};

// Frames 1 (closed) to L (open): a use handler of the level shows frame 2, the prop steps on to
// frame L by itself, and frame L offers its thing.
class Opening : public tr::Clip {
 public:
  explicit Opening(const tr::Symbol* symbol);
};

// Two frames: a click handler of the level shows frame 2, which offers the thing.
class ClickOpener : public tr::Clip {
 public:
  explicit ClickOpener(const tr::Symbol* symbol);
};

// A copy in the room view of a prop of a close-up view: the room view's script shows its open
// frame, which hides the pictures of the items already taken. It never animates.
class PassiveCopy : public tr::Clip {
 public:
  explicit PassiveCopy(const tr::Symbol* symbol);
};

// The painting's copy in the room view: moved (frame 2), then open (frame 3) once the digit
// lock is solved, where the picture of item 19 goes once it was taken.
class PaintingCopy : public tr::Clip {
 public:
  explicit PaintingCopy(const tr::Symbol* symbol);
};

// A picture of an item where the item can be seen but not taken; gone once the item is taken.
class SeenPicture : public tr::Clip {
 public:
  explicit SeenPicture(const tr::Symbol* symbol);
};

// The painting `paint_mc` inside `paint` in "s14": hangs (1), moved aside (2), open with
// item 19 (3) once the digit lock is solved.
class Painting : public tr::Clip {
 public:
  explicit Painting(const tr::Symbol* symbol);
};

// An item panel whose content takes an item: frame 1 wires its content to the level's use
// handler (`stick_mc`, `ring_mc`, `penda_mc` or `flower_mc`); a later frame may offer a thing.
class UsePanel : public tr::Clip {
 public:
  explicit UsePanel(const tr::Symbol* symbol);
};

// Item 1's panel `pan8_mc`: three sockets on frame 1, the complete box on frame 4.
class SocketPanel : public tr::Clip {
 public:
  explicit SocketPanel(const tr::Symbol* symbol);
};

// The exit door `door_mc` of "s15": opens in 200 ms steps, then ends the level.
class ExitDoor : public tr::Clip {
 public:
  explicit ExitDoor(const tr::Symbol* symbol);
  void endfnn();
};

}  // namespace room1
