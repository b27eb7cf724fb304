#pragma once
// Level 1's three wheel locks: the digit lock `puzzle` ("s14", behind the painting), the letter
// lock `puzzle1` (the clip `berow1` inside the cabinet of "s12") and the colour lock `coloring`
// ("s3", beside the lamp). A click steps a wheel; the click that brings every wheel onto its
// target disarms the lock and asks for an advert, and 100 ms later the success step runs, if
// the lock's clue has been met by then.
#include <memory>

#include "runtime/Clip.h"

namespace room1 {

class WheelSet;

class puzzle : public tr::Clip {
 public:
  explicit puzzle(const tr::Symbol* symbol);
  void openDraw();

 private:
  std::shared_ptr<WheelSet> wheels_;
};

class puzzle1 : public tr::Clip {
 public:
  explicit puzzle1(const tr::Symbol* symbol);
  void openDraw();

 private:
  std::shared_ptr<WheelSet> wheels_;
};

class coloring : public tr::Clip {
 public:
  explicit coloring(const tr::Symbol* symbol);
  void openDraw();

 private:
  std::shared_ptr<WheelSet> wheels_;
};

}  // namespace room1
