// Level 1's props, as tables of frame scripts. They are older than the other levels' props:
// things answer clicks, item N's taken flag is `tempN`, an opening steps one frame every 200 ms
// with no input cover, and the last frame of an opening offers a thing.
#include <optional>
#include <string_view>

#include "levels/level1/Level1Room.h"
#include "levels/level1framework/Framework.h"
#include "levels/props/Patterns.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/props/StepAnimation.h"
#include "levels/room/Names.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"
#include "runtime/Fields.h"

namespace level1 {

using level1framework::kInput;

namespace {
using props::Prop;
using props::PropClass;
using props::PropRegistration;

using level1framework::kStepMs;
constexpr int kEndDelayMs = 400;
constexpr int kLastCopyFrame = 4;               // the open frame of the room view's copies is their last
constexpr const char* kScrewPicture = "screw";  // the picture of item 10 carries no number
constexpr int kScrewItem = 10;

// The item a thing or a picture stands for: `thinksN`, `sobjN_mc` or the screw.
std::optional<int> itemOf(std::string_view name) {
  std::optional<int> n;
  if (name == kScrewPicture)
    n = kScrewItem;
  else if (name.starts_with("thinks"))
    n = room::numberAfter(name, "thinks");
  else if (name.ends_with("_mc"))
    n = room::numberAfter(name.substr(0, name.size() - 3), "sobj");
  if (n && (*n < 1 || *n > kItems)) n.reset();
  return n;
}

room::Room* roomOfProp(Prop& prop) { return room::roomOf(prop, "a prop of level 1"); }

// The things a frame holds: each takes its item on a click, and is hidden once taken.
void offerThings(Prop& prop) {
  auto* r = roomOfProp(prop);
  if (!r) return;
  for (const auto& child : prop.children())
    if (child->name.starts_with("thinks")) r->offer(*child);
}

// The pictures of items already taken are hidden.
void hideTaken(Prop& prop) {
  auto* r = roomOfProp(prop);
  if (!r) return;
  for (const auto& child : prop.children())
    if (r->taken(child->name)) child->visible = false;
}

// Thing carrier: one frame offering its thing.
PropClass carrier() { return PropClass{}.add(1, offerThings); }

// Opening: a use handler shows frame 2; frame L, reached 200 ms a step later, offers the thing.
PropClass opening(int frames) { return props::stepAnimation({}, {2, frames, kStepMs}, {}, offerThings); }

// Click opener: the level's click handler shows frame 2, which offers the thing.
PropClass clickOpener() { return PropClass{}.add(2, offerThings); }

// A copy in the room view of a prop of a close-up view: the room view's script shows its open
// frame, which hides the pictures of the items taken. Nothing shows the frames between.
PropClass passiveCopy() {
  PropClass rows;
  for (int f = 2; f <= kLastCopyFrame; ++f) rows.add(f, hideTaken);
  return rows;
}

// A picture of an item where it can be seen but not taken; gone once the item is taken.
PropClass seenPicture() { return PropClass{}.add(1, hideTaken); }

// The painting (and its copy in the room view): moved aside on frame 2, which goes on to the
// open frame 3 once the digit lock is solved.
void openOnceSolved(Prop& painting) {
  if (auto* r = roomOfProp(painting); r && r->flag("p1")) painting.gotoAndStop(3);
}
PropClass painting() { return PropClass{}.add(2, openOnceSolved).add(3, room::offer("thinks19")); }
PropClass paintingCopy() { return PropClass{}.add(2, openOnceSolved).add(3, hideTaken); }

// An item panel whose content takes an item: frame 1 wires its content to the level's use
// handler; a later frame may offer a thing (item 3's panel: item 20).
PropClass usePanel() {
  PropClass rows;
  rows.add(1, [](Prop& p) {
    auto* r = roomOfProp(p);
    if (!r) return;
    for (const char* content : {"stick_mc", "ring_mc", "penda_mc", "flower_mc"})
      if (auto c = p.node(content)) r->armHotspot(*c);
  });
  rows.add(2, offerThings);
  return rows;
}

// Item 1's panel: three sockets on frame 1; frame 4, the box complete, shows on item 1's icon.
PropClass socketPanel() {
  return PropClass{}
      .add(1, props::all({room::hotspot("c1"), room::hotspot("c2"), room::hotspot("c3")}))
      .add(4, [](Prop& p) {
        if (auto* r = roomOfProp(p)) r->itemClip(1)->clip("objj")->gotoAndStop(4);
      });
}

// The exit door: opens in 200 ms steps; the open door hides the back and options buttons, and
// 400 ms later ends the level, scores it, saves and asks for an advert.
PropClass exitDoor() {
  return props::exitFrame(props::stepAnimation({}, {2, 4, kStepMs}, {}, {}), 4, kEndDelayMs, true);
}

const PropRegistration kProps[] = {
    {"l1_carrier", carrier()},           {"l1_opening3", opening(3)},       {"l1_opening4", opening(4)},
    {"l1_opening5", opening(5)},         {"l1_clickOpener", clickOpener()}, {"l1_passiveCopy", passiveCopy()},
    {"l1_paintingCopy", paintingCopy()}, {"l1_seenPicture", seenPicture()}, {"l1_painting", painting()},
    {"l1_usePanel", usePanel()},         {"l1_socketPanel", socketPanel()}, {"l1_exitDoor", exitDoor()},
};
}  // namespace

void Level::offer(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(kInput, this, &Level::addToinvantory);
  if (taken(thing.name)) {
    thing.off(kInput, this, &Level::addToinvantory);
    thing.visible = false;
  }
}

bool Level::taken(std::string_view thing) {
  auto n = itemOf(thing);
  return n && temp[static_cast<std::size_t>(*n)];
}

void Level::armHotspot(tr::Node& spot) {
  struct UseHandler {
    const char* spot;
    void (Level::*handler)();
  };
  static constexpr UseHandler kHandlers[] = {{"stick_mc", &Level::stick_fun},
                                             {"ring_mc", &Level::ring_fun},
                                             {"penda_mc", &Level::penda_fun},
                                             {"flower_mc", &Level::flower_fun}};
  spot.buttonMode = true;
  for (const auto& h : kHandlers)
    if (spot.name == h.spot) {
      spot.on(kInput, this, h.handler);
      return;
    }
  if (room::numberAfter(spot.name, "c")) {
    spot.on(kInput, this, &Level::Panvar_fun);
    return;
  }
  room::contentFault("'" + spot.name + "' is no use target of level 1");
}

void Level::hideSeenPictures() {
  for (const auto& child : children())
    if (child->name.starts_with("seen"))
      for (const auto& picture : child->children())
        if (auto n = itemOf(picture->name); n && temp[*n]) picture->visible = false;
}

}  // namespace level1
