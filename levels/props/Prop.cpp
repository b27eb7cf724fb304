#include "levels/props/Prop.h"

namespace props {

PropClass& PropClass::add(int frame, Script script) {
  Script& slot = frames[frame];
  if (!slot) {
    slot = std::move(script);
  } else {
    slot = [first = std::move(slot), then = std::move(script)](Prop& p) {
      first(p);
      then(p);
    };
  }
  return *this;
}

Prop::Prop(const tr::Symbol* symbol, std::shared_ptr<const PropClass> rows) : tr::Clip(symbol), rows_(std::move(rows)) {
  for (const auto& [frame, script] : rows_->frames) addFrameScript(frame, [this, &run = script] { run(*this); });
}

void Prop::arm(const std::string& child, Script onPress, tr::Ev input) {
  auto button = node(child);
  if (!button) return;
  // One identity per prop and child, so arming again on a later visit of the frame adds nothing.
  tr::HandlerKey key;
  key.object = this;
  key.serial = std::hash<std::string>{}(child) | (std::uint64_t{1} << 63);
  button->buttonMode = true;
  button->on(input, key, [this, onPress = std::move(onPress)](tr::Event&) { onPress(*this); });
}

}  // namespace props
