#pragma once
// A small room of the first generation, for the tests of the generation's routines: its own scene
// (tests/fixtures/scenes/first-generation-room.json) and tables, played in the game on that scene
// alone, with a stand-in for the shell at the root. A test plays it as a finger does (a thing
// taken by pressing it, an item selected by pressing it in the bar, pages turned by the arrows)
// and reads it through the driver's field names; what props and puzzles do to their room goes
// through room::Room.
//
// The room: the room view "bg1" with things thing1 to thing33 and hit areas hit1 to hit3, to
// "zoom1" (a cabinet whose hot spot hitstobj1 takes item 1 and opens it, flag use1), "zoom2" (links
// `drawer` to "zoom3", and `latch` to "zoom4" once open2 is set) and "zoom3" (link `shelf` back to
// "zoom2"). Item 5's panel1 holds a chest offering thing6 and drops item 5 once thing6 is taken
// (guard fr1); item 7's panel2 sets open4 and holds a paper whose hot spot hitstobj2 takes item 9
// (use2, the paper and item 7's icon to frame 2); item 8's panel3 holds nothing and sets no flag.
// freefun1 drops item 3 once open1 is set (guard fr2). The bar pages as level 2's does.
#include <string>

#include "levels/room/Room.h"
#include "tests/support/PlayedGame.h"

namespace testsupport {

class FirstGenerationRoom : public PlayedGame {
 public:
  // The room as it is at its first start (10 ms after it is shown), or when `started` is false,
  // the moment it is shown.
  explicit FirstGenerationRoom(bool started = true);

  // ---- as a finger plays (things lie in the room view) ----
  void take(int n) { press("thing" + std::to_string(n)); }
  void takeFirst(int count) {
    for (int n = 1; n <= count; ++n) take(n);
  }
  void select(int n) { press("storagedevice.stobj" + std::to_string(n)); }
  std::string selectRefused(int n) { return refused("press bgClip.storagedevice.stobj" + std::to_string(n)); }
  void next() { press("next_inv"); }
  void prev() { press("prev_inv"); }
  void press(const std::string& path) { run("press bgClip." + path); }
  void click(const std::string& path) { run("click bgClip." + path); }
  void back() { press("back_btn"); }

  // ---- read through the driver ----
  std::string at(const std::string& path) { return get("bgClip." + path); }
  int number(const std::string& path) { return std::stoi(at(path)); }
  double decimal(const std::string& path) { return std::stod(at(path)); }
  bool isTrue(const std::string& path) { return at(path) == "true"; }
  bool shown(const std::string& path) { return isTrue(path + ".visible"); }
  int slotItem(int i) { return number("storagedevice.pos" + std::to_string(i) + ".objectId"); }
  int slotFree(int i) { return number("storagedevice.pos" + std::to_string(i) + ".free"); }
  int itemSlot(int n) { return number("storagedevice.stobj" + std::to_string(n) + ".refid"); }
  std::string item(int n, const std::string& property) {
    return at("storagedevice.stobj" + std::to_string(n) + "." + property);
  }
  double itemX(int n) { return std::stod(item(n, "x")); }
  double itemY(int n) { return std::stod(item(n, "y")); }
  // Slot i's home in the bar.
  double homeX(int i) { return decimal("xpos" + std::to_string(i)); }
  double homeY(int i) { return decimal("ypos" + std::to_string(i)); }
  int page() { return number("scount1"); }
  // The selected item's instance name, "" when none is.
  std::string selected() { return at("dummy.exists") == "true" ? at("dummy.name") : ""; }
  std::string view() { return at("label"); }
  // The shell stand-in's state: its cover over the options button, the clock starts.
  bool ophide() { return get("ophide.visible") == "true"; }
  int clockStarts() { return std::stoi(get("clockStarts")); }

  // ---- what props and puzzles do to their room ----
  room::Room& room();
  void setFlag(const std::string& name) { room().flag(name) = true; }
  void remove(int n) { room().removeItem(n); }
  void freefun(int n) { room().freefun(n); }
  void go(const std::string& view) { room().goView(view); }
};

}  // namespace testsupport
