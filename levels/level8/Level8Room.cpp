// Level 8's room: its hit areas, each view's ordered sync list, and the level's registration.
#include "levels/level8/Level8Tables.h"

namespace level8 {

namespace {

using namespace level8framework;

// The car can be taken unless it stands placed and has not made its third move.
Test carTakable() {
  // With h8 clear the result is true whatever i12 holds; h8 set gives false until i12 is set too.
  // The list beside the lambda repeats the two flags it reads, so change both together.
  return {[](Level& l) { return !l.flag("h8") || l.flag("i12"); }, {.flags = {"h8", "i12"}}};
}

// Rows run from top to bottom and several can match, so the later state must come later. With i2,
// d3 and i3 all set, firstdraw_mc goes to frames 2, 3 and then 1, and stays on 1. With d14 and d15
// both set, fcubboard_mc passes 4 and 5 before the last row puts it on 6. The remote is armed
// without a condition and then hidden and disarmed when d10 is set; swapping those two rows would
// leave it armed.
const View kRoom{"bg1",
                 {
                     {carTakable(), arm("tak9", "addToInventory")},
                     // the remote control stands on its place only once placed
                     {clear("d10"), hide("firstremote_mc")},
                     {set("d10"), show("firstremote_mc")},
                     {set("i2"), sendTo("firstdraw_mc", 2)},
                     {set("d3"), sendTo("firstdraw_mc", 3)},
                     {set("i3"), sendTo("firstdraw_mc", 1)},
                     {set("d2"), hide("firststick_mc")},
                     {clear("h1"), steps({hide("clock2"), hide("clockhit1"), hide("clockbatt"), hide("hit9")})},
                     {set("h1"), hide("clock1")},
                     {set("d4"), hide("tak9")},
                     {set("i4"), sendTo("firsttoy_mc", 6)},
                     {set("d5"), hide("fremote_mc")},
                     {set("d6"), hide("firstskip_mc")},
                     {set("d9"), hide("clockbatt")},
                     {{}, steps({arm("carPla", "hitObject"), arm("remote", "hitObject")})},
                     {set("d10"), steps({hide("remote"), disarm("remote", "hitObject")})},
                     {allOf({onFrame("tak9", 1), clear("i9")}), arm("firstremote_mc.left_mc", "moveRight")},
                     {set("i9"), sendTo("tak9", 16)},
                     {set("i10"), sendTo("tak9", 39)},
                     {set("i11"), sendTo("tak9", 51)},
                     {set("d13"), hide("tak9")},
                     {set("p1"), sendTo("fcubboard_mc", 2)},
                     {set("i14"), sendTo("fcubboard_mc", 3)},
                     {set("d14"), sendTo("fcubboard_mc", 4)},
                     {set("d15"), sendTo("fcubboard_mc", 5)},
                     {allOf({set("d14"), set("d15")}), sendTo("fcubboard_mc", 6)},
                     {set("h12"), sendTo("firsttank_mc", 22)},
                     {set("d17"), sendTo("firsttank_mc", 23)},
                     {set("h17"), sendTo("firstkey_mc", 2)},
                 }};

// The same last-match rule holds here. On "Page11" the cupboard has an extra frame 3 for i7, so
// from i14 on its frames are one above the room copy's: i14 gives 4 here and 3 there, and both
// things taken give 7 against 6. Change the two lists together. On "Page15" the card leaves the
// bar once p1 is set, as the board it opens is then solved.
const std::vector<View> kCloseUps = {
    {"Page2",
     {{{}, arm("tak1", "addToInventory")},
      {clear("i1"), arm("jug_mc", "jugmoveFun")},
      {set("i1"), sendTo("jug_mc", 6)},
      {set("d2"), hide("tak1")},
      {set("d7"), hide("tak7")}}},
    {"Page3",
     {{clear("i2"), arm("draw_mc", "drawmoveFun")},
      {set("i2"), sendTo("draw_mc", 2)},
      {set("d3"), steps({sendTo("draw_mc", 3), laterWhileShown("draw_mc", kDrawCloseMs, call("drawclose"))})},
      {set("i3"), sendTo("draw_mc", 1)}}},
    {"Page4",
     {{clear("i4"), arm("toy_mc", "toymoveFun")}, {set("i4"), sendTo("toy_mc", 6)}, {set("d5"), hide("tak4")}}},
    {"Page5", {{{}, arm("tak5", "addToInventory")}, {set("d6"), hide("tak5")}}},
    {"Page6", {{{}, arm("clock_mc", "hitObject")}, {set("h1"), hide("clock_mc")}}},
    {"Page7", {{{}, arm("tak8", "addToInventory")}, {set("d9"), hide("tak8")}}},
    {"Page11",
     {{set("p1"), steps({hide("mainclip"), sendTo("cubboard_mc", 2)})},
      {set("i7"), steps({sendTo("cubboard_mc", 3), call("boardcallFun")})},
      {set("i14"), sendTo("cubboard_mc", 4)},
      {set("d14"), sendTo("cubboard_mc", 5)},
      {set("d15"), sendTo("cubboard_mc", 6)},
      {allOf({set("d14"), set("d15")}), sendTo("cubboard_mc", 7)}}},
    {"Page15",
     {{allOf({set("p1"), shown("inventory.obj16")}), removeItem(16)},
      {clear("i14"), arm("book_mc", "bookmoveFun")},
      {set("i14"), sendTo("book_mc", 9)},
      {set("d14"), hide("tak12")},
      {set("d15"), hide("tak13")}}},
    {"Page13",
     {{{}, arm("tank_hit", "hitObject")}, {set("h12"), sendTo("tank_mc", 22)}, {set("d17"), sendTo("tank_mc", 23)}}},
    {"Page12", {{{}, arm("keyHit", "hitObject")}, {set("h17"), sendTo("key_mc", 2)}}},
};

LevelTables tables() {
  LevelTables t;
  t.level = 8;
  // Selections and takings each have a row for items 1 to 16, so a new item concerns both lists as
  // well as this count.
  t.items = 16;
  // The empty entry fills index 0, so numbering starts at 1: "Page12" is 1 and "Page7" is 9.
  // Reordering the names changes which number leads where.
  t.hitAreas = {"", "Page12", "Page2", "Page5", "Page6", "Page11", "Page3", "Page13", "Page4", "Page7"};
  t.endView = "Page14";
  t.startedFlag = "d1";
  t.views = std::vector<View>{kRoom} + kCloseUps;
  t.selections = selections();
  t.panels = panels();
  t.useRules = useRules();
  t.takings = takings();
  // The car in the room can be taken as two different items: as item 9 at first, and as item 16
  // once i12 is set, when d13 is raised along with d4.
  t.secondItem = {.thing = 9, .taken = "d4", .once = "i12", .item = 16, .alsoTaken = "d13"};
  t.operations = operations();
  // Each count matches the highest number this level uses: d17, i14, h17 and tw4. A flag beyond
  // these needs its count raised.
  t.flags = {{"d", 17}, {"i", 14}, {"h", 17}, {"p1"}, {"tw", 4}};
  return t;
}

// Built during static initialisation, when tables() copies kRoom and kCloseUps; both must stay
// defined above this line, or they would be read before they are constructed.
const LevelRegistration registration("level8", tables());

}  // namespace

}  // namespace level8
