#pragma once
// Level 11 played in the whole game from its tile on the last strip page, with helpers that press
// what a player presses, through hit testing, and the chain of play in stages.
#include <string>

#include "tests/support/LateRoomGame.h"

namespace level11test {

class Level11Game : public testsupport::LateRoomGame {
 public:
  Level11Game() : LateRoomGame(11) {}

  std::string slot(int n) { return get("bgClip.storagedevice.pos" + std::to_string(n) + ".objectId"); }
  // A player takes longer than the room view's start (10 ms) to press again.
  void back() {
    press("back_btn");
    wait(20);
  }
  // A dial lock's pieces s1..s4 turned from frame 1 to these frames.
  void dial(const std::string& lock, const std::vector<int>& frames, int states) {
    for (int k = 1; k <= 4; ++k) turn(lock + ".s" + std::to_string(k), (frames[k - 1] - 1 + states) % states);
  }
  void takeLoose(int hit, int thing) {
    press("hit" + std::to_string(hit));
    press("thing" + std::to_string(thing));
    back();
  }

  // The chain of play, in stages; each starts and ends in the room view unless it says otherwise.
  // Items 1 to 3: the tea caddy and the pouch; the bird fed and tapped three times: "zoom4".
  void caddyPouchAndBird() {
    takeLoose(1, 1);
    press("hit2");
    use(1, "hitstobj1");
    wait(600);
    press("cup.thing2");
    back();
    open(2);
    click("panel2.obj2.pk");
    press("panel2.obj2.thing3");
    close(2);
    press("hit3");
    click("ccp");
    use(3, "hitstobj2");
    for (int i = 0; i < 3; ++i) click("agbird.bd");
  }
  // Item 4 taken in "zoom4"; the drawer lock solved: item 5; its card read.
  void drawerLockAndCard() {
    press("cup1.thing4");
    back();
    press("hit5");
    click("ccc1");
    wait(10);
    dial("puv1", {1, 4, 3, 2}, 4);
    wait(100);
    press("draw1.thing5");
    back();
    open(5);
    click("panel5.obj5.dk1");
    close(5);
  }
  // Items 6 to 9 taken: the sixth item in the bar stands on the bar's second page.
  void fourPlugs() {
    takeLoose(11, 6);
    takeLoose(12, 7);
    takeLoose(13, 8);
    takeLoose(14, 9);
  }
  // The plugs in the sockets of "zoom14", item 9 from the bar's second page; `black` opens.
  void sockets() {
    press("hit3");
    click("ccc");
    press("next_inv");
    use(9, "hitstobj3");
    press("prev_inv");
    for (int k = 4; k <= 6; ++k) {
      wait(150);
      use(k + 2, "hitstobj" + std::to_string(k));
    }
    wait(110);
  }
  // The socket lock solved: "zoom4", item 10 taken and opened for item 11; back in the room.
  void socketLockAndTin() {
    dial("black.puv2", {6, 5, 5, 4}, 6);
    wait(100);
    press("cup2.thing10");
    open(10);
    click("panel10.obj10.mdm");
    press("panel10.obj10.thing11");
    close(10);
    back();
  }
  // Items 11, 12, 14 used on the drawer, the drum and the chest; items 13 and 16 taken.
  void drawerDrumAndChest() {
    press("hit5");
    use(11, "hitstobj7");
    wait(900);
    press("draw2.thing12");
    back();
    press("hit7");
    use(12, "hitstobj8");
    wait(1800);
    press("drum.thing13");
    press("drum.thing14");
    back();
    press("hit8");
    use(14, "hitstobj9");
    wait(900);
    press("box.thing16");
    back();
  }
  // The puzzle box gives the postcard, the postcard its clue, the radio's switches item 18.
  void puzzleBoxPostcardAndRadio() {
    open(16);
    click("panel16.obj16.ket");
    wait(1200);
    press("panel16.obj16.thing17");
    close(16);
    open(17);
    click("panel17.obj17.dk");
    close(17);
    open(4);
    click("panel4.obj4.car");
    wait(300);
    for (int k = 1; k <= 6; ++k) press("panel4.obj4.puv4.s" + std::to_string(k));
    wait(200);
    click("panel4.obj4.car1");
    press("panel4.obj4.thing18");
    close(4);
  }
  // The battery in the tablet, its clue read; the cupboard lock solved: item 19 in "zoom23".
  void tabletAndCupboard() {
    takeLoose(6, 15);
    open(13);
    use(15, "panel13.hitstobj10");
    click("panel13.obj13.nk");
    click("panel13.obj13.nk1");
    close(13);
    press("hit4");
    click("ccc2");
    wait(10);
    dial("puv3", {3, 2, 4, 1}, 4);
    wait(100);
    press("bero.thing19");
  }
  // The fuse in the lamp gives the gear; the gear in the clock shows the way to the exit key.
  void lampClockAndKey() {
    open(19);
    use(18, "panel19.hitstobj11");
    press("panel19.obj19.thing21");
    close(19);
    back();
    use(21, "hitstobj13");
    wait(5800);
    click("hep.ky");
    press("pep.thing20");
    back();
  }
  // To the exit lock through "zoom30"; item 20 used on it: the end begins.
  void exitLock() {
    press("hit10");
    click("dd");
    use(20, "hitstobj12");
  }
};

}  // namespace level11test
