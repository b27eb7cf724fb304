// Level 12's props, one row each. Each sets itself up from the level's flags in its first frame,
// so a view entered again shows what was done; the played ones cover the room with panel_stop_mc.
#include "levels/lategeneration/Generation.h"
#include "levels/props/Patterns.h"
#include "levels/props/PlayedAnimation.h"
#include "levels/props/Prop.h"
#include "levels/props/Scripts.h"
#include "levels/room/Names.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"

namespace {

using room::numbered;

using namespace props;
using lategeneration::kStepMs;

// The prop's child to a frame.
Script childTo(std::string child, int frame) {
  return [child = std::move(child), frame](Prop& p) { p.clip(child)->gotoAndStop(frame); };
}

// A click on the step button zs1 moves the prop one frame on.
void oneFrameOn(Prop& p) { p.gotoAndStop(p.currentFrame() + 1); }

// Things prefix + from .. prefix + to, each offered.
Script offerAll(const char* prefix, int from, int to) {
  std::vector<std::string> things;
  for (int k = from; k <= to; ++k) things.push_back(numbered(prefix, k));
  return room::offerAll(things);
}

// The level's count, read where the prop stands.
int countOf(Prop& p, const std::string& name) {
  room::Room* r = room::roomOf(p, "a level 12 prop");
  return r ? r->count(name) : 0;
}

// Face cells of `puz`: s7 .. s12 show the six faces in order, s1 .. s6 the pieces placed so far.
void placedFaces(Prop& p, const std::string& puz) {
  for (int k = 7; k <= 12; ++k) p.clip(puz + numbered(".s", k))->gotoAndStop(k - 5);
  for (int k = 1; k <= 6; ++k) p.clip(puz + numbered(".s", k))->gotoAndStop(countOf(p, numbered("pyvar", k)));
}

// A played prop at rest on `rest`, covering the room from frame 2 until `uncover` where it has one.
PropClass played(int rest, int uncover, PlayedScripts s) {
  if (uncover) {
    s.cover = room::showCover();
    s.uncover = room::hideCover();
  }
  return playedAnimation({}, {.rest = rest, .coverFrom = uncover ? 2 : 0, .coverUntil = uncover}, std::move(s));
}

// place18: item 13's socket; five clicks on zs1 lead to frame 7, where jo plays once.
PropClass place18() {
  PropClass rows;
  rows.add(1,
           all({room::hotspot("hitstobj18"), room::when("use18", all({toFrame(2), room::when("open4", toFrame(7))}))}));
  rows.add(2, clickButton("zs1", oneFrameOn));
  rows.add(7, [](Prop& p) {
    room::Room* r = room::roomOf(p, "place18");
    if (!r) return;
    if (!r->flag("open4")) {
      p.clip("jo")->gotoAndPlay(2);
      r->flag("open4") = true;
    } else {
      p.clip("jo")->gotoAndStop(32);
    }
  });
  return rows;
}

// The cabinet (place19 in "zoom5", place20 in "zoom8"): both copies arm both hot spots.
PropClass cabinet() {
  return PropClass{}.add(
      1, all({room::when("open2", childTo("cu", 2)), room::hotspot("hitstobj19"),
              room::when("use19", all({childTo("cup1", 7), hide("hitstobj19")})), room::hotspot("hitstobj20"),
              room::when("use20", all({childTo("cup2", 10), hide("hitstobj20")}))}));
}

PropClass cup1() {
  return played(7, 0,
                {.atRest = all({offerAll("thing", 16, 21),
                                room::whenAll({"th16", "th17", "th18", "th19", "th20", "th21"}, toFrame(8))})});
}

PropClass place23() {
  PropClass rows;
  for (int k = 1; k <= 4; ++k)
    rows.add(1, all({room::hotspot(numbered("hitstobj", 22 + k)),
                     room::when(numbered("use", 22 + k), childTo(numbered("s", k), 2))}));
  return rows;
}

// place27: the sockets' copy, two clicks once they are all filled, item 6, then thing 15.
PropClass place27() {
  const std::vector<std::string> sockets{"use23", "use24", "use25", "use26"};
  PropClass rows;
  for (int k = 1; k <= 4; ++k) rows.add(1, room::when(numbered("use", 22 + k), childTo(numbered("box.s", k), 2)));
  rows.add(1, all({clickButton("zs1", room::whenAll(sockets, oneFrameOn)), room::when("pan4", toFrame(3))}));
  rows.add(3, all({room::setFlag("pan4"), room::hotspot("hitstobj27"), room::when("use27", toFrame(12))}));
  rows.add(12, all({[](Prop& p) { p.stop(); }, room::offer("thing15")}));
  return rows;
}

// place28: six cells for items 16 to 21, then the memory board on frame 2.
void place28Entry(Prop& p) {
  placedFaces(p, "puz");
  for (int k = 28; k <= 33; ++k) {
    if (room::Room* r = room::roomOf(p, "place28")) r->armHotspot(*p.node(numbered("hitstobj", k)));
    p.node(numbered("hitstobj", k))->visible = true;
  }
  if (countOf(p, "mcc") == 6) p.gotoAndStop(2);
}

// The memory cupboard in "zoom6": place28's cells, face down once the board is out, open once solved.
void cupboardEntry(Prop& p) {
  placedFaces(p, "cu.puz");
  if (countOf(p, "mcc") == 6)
    for (int k = 1; k <= 12; ++k) p.clip(numbered("cu.puz.s", k))->gotoAndStop(1);
  if (room::Room* r = room::roomOf(p, "the memory cupboard"); r && r->flag("open1")) p.clip("cu")->gotoAndStop(2);
}

// The open cupboard shows the solved board's faces, as the board left them in the level.
void solvedFaces(Prop& p) {
  for (int k = 1; k <= 12; ++k) p.clip(numbered("puz.s", k))->gotoAndStop(countOf(p, numbered("myvar", k)));
}

// The exit door: played to frame 24, which takes the level to the room view; the room view's
// copy goes to frame 25 at once and ends the game, saving nothing.
PropClass exitDoor() {
  PropClass rows = played(25, 0, {.first = room::hotspot("hitstobj22"), .used = room::isSet("use22")});
  rows.add(2, room::showCover());
  rows.add(24, room::jump("bg1"));
  return savingExit(std::move(rows),
                    {.frame = 25, .hides = {lategeneration::kBackButton}, .delayMs = kStepMs, .saves = false});
}

// Item panels' contents and the icon that mirrors the grid.
PropClass itemOneContent() {
  PropClass rows = iconStates({}, 1, {2, 3, 4});
  rows.add(1, clickButton("zs1", oneFrameOn));
  rows.add(4, room::offer("thing6"));
  return rows;
}

PropClass grid() {
  PropClass rows;
  rows.add(1, clickButton("zs1", toFrame(3)));
  for (int k = 2; k <= 17; ++k) rows.add(3, room::hotspot(numbered("hitstobj", k)));
  rows.add(2, all({room::icon(5, 2), offerAll("thing", 8, 11)}));
  return rows;
}

PropClass boxIcon() {
  PropClass rows;
  for (int k = 8; k <= 11; ++k) rows.add(2, room::hideTaken(numbered("thing", k)));
  return rows;
}

const PropRegistration place18Prop("l12_place18", place18());
const PropRegistration jo("l12_jo", played(32, 31, {.atRest = room::offer("thing12")}));
const PropRegistration cabinetProp("l12_cabinet", cabinet());
const PropRegistration cup1Prop("l12_cup1", cup1());
const PropRegistration cup2("l12_cup2",
                            played(10, 0, {.atRest = all({room::offer("thing1"), room::when("th1", toFrame(11))})}));
const PropRegistration cabinetCu("l12_cabinetCu",
                                 PropClass{}.add(2, all({room::offer("thing5"), room::when("th5", toFrame(3))})));
const PropRegistration place21("l12_place21",
                               played(56, 55, {.first = room::hotspot("hitstobj21"), .used = room::isSet("use21")}));
const PropRegistration place22("l12_place22", exitDoor());
const PropRegistration place23Prop("l12_place23", place23());
const PropRegistration place27Prop("l12_place27", place27());
const PropRegistration place28("l12_place28", PropClass{}.add(1, place28Entry));
const PropRegistration cupboard("l12_cupboard", PropClass{}.add(1, cupboardEntry));
const PropRegistration cupboardCu("l12_cupboardCu", PropClass{}.add(2, all({room::offer("thing14"), solvedFaces})));
const PropRegistration holder("l12_holder", PropClass{}.add(1, room::when("pan3", childTo("ct", 2))));
const PropRegistration ct(
    "l12_ct",
    PropClass{}.add(1, clickButton("zs1", all({room::setFlag("pan3"), oneFrameOn}))).add(2, room::offer("thing2")));
const PropRegistration itemOne("l12_itemOneContent", itemOneContent());
const PropRegistration panel2("l12_panel2", PropClass{}.add(1, room::hotspot("hitstobj1")));
const PropRegistration itemTwo("l12_itemTwoContent",
                               played(12, 0, {.atRest = all({room::icon(2, 4), room::offer("thing7")})}));
const PropRegistration kl("l12_kl", played(27, 0, {.atRest = room::offer("thing4")}));
const PropRegistration itemFour("l12_itemFourContent",
                                PropClass{}.add(1, clickButton("zs1", oneFrameOn)).add(2, room::icon(4, 2)));
const PropRegistration gridProp("l12_grid", grid());
const PropRegistration boxIconProp("l12_boxIcon", boxIcon());

}  // namespace
