/*
 * Fills captions from the shell's text lookup. Entering a frame stops the clip there and schedules
 * a lookup, which passes a key and receives its text through two string fields on the shell that
 * all labels share. The headline subclass replaces only the choice of key. Static initialisation
 * at the end registers a factory for each class name, so scene data can create the clips by name.
 */
#include "shell/LabelProp.h"

#include <utility>

#include "runtime/ClassRegistry.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace shell {

LabelProp::LabelProp(const tr::Symbol* symbol, std::vector<std::string> keys)
    : tr::Clip(symbol), keys_(std::move(keys)) {
  // Frames count from 1 and each key gets its own script, so a clip with two keys looks up again
  // when it moves to its other frame.
  for (int frame = 1; frame <= static_cast<int>(keys_.size()); ++frame) {
    addFrameScript(frame, [this, frame] {
      stop();
      // A moment later, once every script of the page being entered has run.
      after(0, [this, frame] { lookUp(frame); });
    });
  }
}

std::string LabelProp::keyOnFrame(int frame, const Mainclass&) const {
  // Frame numbers come from the constructor's loop, which keeps this index within the list.
  return keys_[static_cast<std::size_t>(frame - 1)];
}

void LabelProp::lookUp(int frame) {
  Mainclass* shell = shellOf(*this);
  if (!shell) return;  // the page went before the lookup came
  // These three steps must stay together, since another label's lookup in between would overwrite
  // the shared strings. With an empty key, getLanguage leaves the result untouched and the caption
  // would show the previous label's text.
  shell->commanString1 = keyOnFrame(frame, *shell);
  shell->getLanguage();
  textField("txt")->text = shell->commanString2;
}

// The single empty key is never looked up; it is there so that the base constructor installs a
// script on frame 1.
ResultHeadline::ResultHeadline(const tr::Symbol* symbol) : LabelProp(symbol, {""}) {}

// The level is read when the lookup runs, not when the clip is built; level 3 gives
// "IDS_TR_LEVELCOM_3=".
std::string ResultHeadline::keyOnFrame(int, const Mainclass& shell) const {
  return "IDS_TR_LEVELCOM_" + std::to_string(shell.lev) + "=";
}

namespace {

// The label props by class name, as the scene data binds them.
const std::vector<std::pair<std::string, std::vector<std::string>>>& labelTable() {
  // A local static is built on first call, so the registration below can use it during static
  // initialisation whatever the order of globals.
  static const auto table = [] {
    std::vector<std::pair<std::string, std::vector<std::string>>> t = {
        {"lblPlay", {"IDS_TR_PLAY="}},
        {"lblTitle", {"IDS_TR_Title="}},
        {"lblComingSoon", {"IDS_TR_COMING_SOON="}},
        {"lblLevelSelect", {"IDS_TR_LEVEL_SELECT="}},
        {"lblMoreGames", {"IDS_TR_MORE_GAMES="}},
        {"lblOption", {"IDS_TR_OPTION="}},
        {"lblMenu", {"IDS_TR_MENU="}},
        {"lblWalkthrough", {"IDS_TR_WALKTHROUGH="}},
        // The toggle names what a press would do: frame 1 while the music plays.
        {"lblSound", {"IDS_TR_SOUND_OFF=", "IDS_TR_SOUND_ON="}},
        {"lblNext", {"IDS_TR_NEXT="}},
        {"lblLevelScore", {"IDS_TR_LEVEL_SCORE="}},
        {"lblCongratulation", {"IDS_TR_CONGRATULATION="}},
        {"lblOverallTime", {"IDS_TR_OVER_ALL_TIME="}},
        {"lblGameScore", {"IDS_TR_GAME_SCORE="}},
        {"lblReplay", {"IDS_TR_REPLAY="}},
        {"lblAreYouSure", {"IDS_TR_ARE_YOU_SURE="}},
        {"lblYes", {"IDS_TR_YES="}},
        {"lblNo", {"IDS_TR_NO="}},
    };
    for (int n = 1; n <= kTileCount; ++n)
      t.push_back({"lblLevel" + std::to_string(n), {"IDS_TR_LEVEL_" + std::to_string(n) + "="}});
    return t;
  }();
  return table;
}

// The flag exists so that its initialiser runs the registrations at program start.
const bool registered = [] {
  auto& registry = tr::ClassRegistry::global();
  for (const auto& [name, keys] : labelTable())
    registry.add(name, [keys = keys](const tr::Symbol* s) { return std::make_shared<LabelProp>(s, keys); });
  registry.add("lblLevelDone", [](const tr::Symbol* s) { return std::make_shared<ResultHeadline>(s); });
  return true;
}();

}  // namespace

}  // namespace shell
