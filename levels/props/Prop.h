#pragma once
// A prop: a clip whose numbered frames show its states and whose frame scripts act on its level.
// Each prop class is a table of frame scripts (PropClass), registered under its name so that the
// scene data can place it; the prop patterns (step animation, tap stepper, ...) fill such tables.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/room/Registration.h"
#include "runtime/Clip.h"

namespace props {

class Prop;
using Script = std::function<void(Prop&)>;
// A question a frame script asks (is the prop's use done?).
using Test = std::function<bool(Prop&)>;

struct PropClass {
  std::map<int, Script> frames;
  // Adds a script to a frame, after what the frame already does.
  PropClass& add(int frame, Script script);
};

class Prop : public tr::Clip {
 public:
  Prop(const tr::Symbol* symbol, std::shared_ptr<const PropClass> rows);

  // Arms a child button: a hand cursor, and a press (or another input) that runs `onPress` on
  // this prop. Arming a child that is armed already adds nothing.
  void arm(const std::string& child, Script onPress, tr::Ev input = tr::Ev::Press);

 private:
  std::shared_ptr<const PropClass> rows_;
};

// Registers a prop class under its name, for the scene data.
using PropRegistration = room::Registration<Prop, PropClass>;

}  // namespace props
