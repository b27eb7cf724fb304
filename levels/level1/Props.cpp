// Level 1's props: carriers, openings, click openers, passive copies, view-only pictures, the
// painting, the panel contents and the exit door.
#include "levels/level1/Props.h"

#include <optional>
#include <string_view>

#include "levels/level1/level1.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Fields.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace room1 {

// Registers the prop clips by name and gives each one its behaviour purely through frame scripts
// attached in its constructor, so nothing happens until a frame is shown. A script finds the level
// with `levelOf`, reads the level's `temp` and `p1` flags to decide what is still there, and wires
// clicks to the level's own handlers. The props hold no state themselves, which lets them be
// rebuilt with each view. Use and click handlers of the level start an opening by showing frame 2,
// and the scripts here carry it on from there.
TR_REGISTER_CLASS_AS(Carrier, "level1.Carrier");
TR_REGISTER_CLASS_AS(Opening, "level1.Opening");
TR_REGISTER_CLASS_AS(ClickOpener, "level1.ClickOpener");
TR_REGISTER_CLASS_AS(PassiveCopy, "level1.PassiveCopy");
TR_REGISTER_CLASS_AS(PaintingCopy, "level1.PaintingCopy");
TR_REGISTER_CLASS_AS(SeenPicture, "level1.SeenPicture");
TR_REGISTER_CLASS_AS(Painting, "level1.Painting");
TR_REGISTER_CLASS_AS(UsePanel, "level1.UsePanel");
TR_REGISTER_CLASS_AS(SocketPanel, "level1.SocketPanel");
TR_REGISTER_CLASS_AS(ExitDoor, "level1.ExitDoor");

namespace {
constexpr int kStepMs = 200;
constexpr int kEndDelayMs = 400;
constexpr const char* kScrewPicture = "screw";  // the picture of item 10 carries no number
constexpr int kScrewItem = 10;

// The item a thing or a picture stands for: `thinksN`, `sobjN_mc` or the screw.
std::optional<int> itemOf(std::string_view name) {
  // Examples: `thinks16` gives 16, and `sobj12_mc` loses its last three characters, then the four
  // of `sobj`, giving 12. Other names give no item, so callers must test the result before
  // indexing `temp`.
  if (name == kScrewPicture) return kScrewItem;
  if (name.starts_with("thinks")) return tr::numberAfterPrefix(name, 6);
  if (name.starts_with("sobj") && name.ends_with("_mc")) return tr::numberAfterPrefix(name.substr(0, name.size() - 3), 4);
  return std::nullopt;
}

void offerThings(tr::Clip& prop) {
  auto* level = levelOf(prop);
  if (!level) return;
  for (const auto& child : prop.children())
    if (child->name.starts_with("thinks")) level->offerThing(*child);
}

// Only hides, never shows again: a picture comes back only with a rebuilt prop. The range test
// keeps a stray number in a name from indexing outside `temp`.
void hideTakenPictures(tr::Clip& prop) {
  auto* level = levelOf(prop);
  if (!level) return;
  for (const auto& child : prop.children())
    if (auto n = itemOf(child->name); n && *n >= 1 && *n <= kItems && level->temp[*n]) child->visible = false;
}

// Frame 2 of the painting goes on to the open frame once the digit lock is solved.
void openOnceSolved(tr::Clip& painting) {
  if (auto* level = levelOf(painting); level && level->p1) painting.gotoAndStop(3);
}

// Frames 2 to L - 1 of an opening each show the next frame 200 ms later.
void stepsToLastFrame(tr::Clip& prop) {
  // The last frame gets no timer, so the chain ends there. With four frames, frame 2 leads to 3
  // and 3 to 4, reaching the end about 400 ms after frame 2 was shown; with two frames no step is
  // added.
  for (int frame = 2; frame < prop.totalFrames(); ++frame)
    prop.addFrameScript(frame, [&prop, frame] {
      prop.after(kStepMs, [&prop, frame] { prop.gotoAndStop(frame + 1); });
    });
}
}  // namespace

// A thing already taken is wired as well, then hidden. `temp` is set by `addToinvantory`, so the
// thing stays gone when its prop is rebuilt.
void level1::offerThing(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(tr::Ev::Click, this, &level1::addToinvantory);
  if (auto n = itemOf(thing.name); n && *n >= 1 && *n <= kItems && temp[*n]) thing.visible = false;
}

Carrier::Carrier(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] {
    stop();
    offerThings(*this);
  });
}

Opening::Opening(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  stepsToLastFrame(*this);
  addFrameScript(totalFrames(), [this] { offerThings(*this); });
}

ClickOpener::ClickOpener(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { offerThings(*this); });
}

// Has no stepping scripts, unlike `Opening`: the room view sends it straight to its last frame.
PassiveCopy::PassiveCopy(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(totalFrames(), [this] { hideTakenPictures(*this); });
}

PaintingCopy::PaintingCopy(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { openOnceSolved(*this); });
  addFrameScript(3, [this] { hideTakenPictures(*this); });
}

SeenPicture::SeenPicture(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] {
    stop();
    hideTakenPictures(*this);
  });
}

Painting::Painting(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { openOnceSolved(*this); });
  addFrameScript(3, [this] {
    auto* level = levelOf(*this);
    if (!level) return;
    auto thing = node("thinks19");
    level->offerThing(*thing);
    // Must follow `offerThing`, which attaches the handler whether or not item 19 was taken; the
    // other way round the click would stay wired.
    if (level->temp[19]) thing->off(tr::Ev::Click, level, &level1::addToinvantory);
  });
}

UsePanel::UsePanel(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] {
    stop();
    auto* level = levelOf(*this);
    if (!level) return;
    struct Content {
      const char* name;
      void (level1::*handler)();
    };
    // One class serves all these panels: each name is looked up and a missing one is skipped, so a
    // panel needs just the content it has. New content needs a row here and a handler in the
    // level.
    static constexpr Content kContents[] = {{"stick_mc", &level1::stick_fun},
                                            {"ring_mc", &level1::ring_fun},
                                            {"penda_mc", &level1::penda_fun},
                                            {"flower_mc", &level1::flower_fun}};
    for (const auto& c : kContents) {
      auto content = node(c.name);
      if (!content) continue;
      content->buttonMode = true;
      content->on(tr::Ev::Click, level, c.handler);
    }
  });
  // On a frame without a `thinks` child this does nothing, so no panel has to say which of its
  // frames holds a thing.
  for (int frame = 2; frame <= totalFrames(); ++frame) addFrameScript(frame, [this] { offerThings(*this); });
}

SocketPanel::SocketPanel(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] {
    stop();
    auto* level = levelOf(*this);
    if (!level) return;
    // The three sockets share one handler. They are used without a null test, so frame 1 must hold
    // all of them.
    for (const char* socket : {"c1", "c2", "c3"}) {
      auto s = node(socket);
      s->buttonMode = true;
      s->on(tr::Ev::Click, level, &level1::Panvar_fun);
    }
  });
  // The complete box: item 1's icon shows it too.
  addFrameScript(4, [this] {
    if (auto* level = levelOf(*this)) level->item(1).clip("objj")->gotoAndStop(4);
  });
}

ExitDoor::ExitDoor(const tr::Symbol* symbol) : tr::Clip(symbol) {
  addFrameScript(1, [this] { stop(); });
  stepsToLastFrame(*this);
  addFrameScript(4, [this] {
    // The door is a child of its level, which it reaches as its parent.
    if (auto* level = dynamic_cast<level1*>(parent())) level->node("bck_btn")->visible = false;
    // Back button and options go before the delay starts, so neither is on show while the open
    // door waits 400 ms for `endfnn`.
    shell::theShell().node("options")->visible = false;
    after(kEndDelayMs, [this] { endfnn(); });
  });
}

// Does nothing, score included, if the door is not a direct child of the level. `tweeningFunc`
// stops the clock but only schedules the end page, so the shell calls after it run without waiting
// for that page.
void ExitDoor::endfnn() {
  auto* level = dynamic_cast<level1*>(parent());
  if (!level) return;
  auto& shell = shell::theShell();
  level->tweeningFunc();
  shell.scoreFunc(1);
  shell.incFunc();
  shell.interAdFun();
}

}  // namespace room1
