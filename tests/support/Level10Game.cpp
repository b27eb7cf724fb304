/*
 * Plays one room from its first hot spot to its last door in seven steps of presses, clicks, held
 * arrows and waits. The steps run in the order written: a step may begin in the view where the one
 * before ended, and it uses items whose things were pressed earlier. A refused command fails the
 * test without ending the step, so the first failure reported is the one to read.
 */
#include "tests/levels/level10_game.h"

namespace level10test {

namespace {
// The maze's arrows on the stage: the maze stands at (600, 320) in its view.
struct ArrowAt {
  double x, y;
};
// Entry 0 is a filler so that arrows count from 1. The four stand 60 from the centre (1000, 320):
// 1 above, 2 to the right, 3 below, 4 to the left.
constexpr ArrowAt kArrows[] = {{0, 0}, {1000, 260}, {1060, 320}, {1000, 380}, {940, 320}};
}  // namespace

// Down and up are separate commands so that frames can pass while the arrow is held. `arrow` must
// be 1 to 4, as nothing checks it.
void Level10Game::hold(int arrow, int frames) {
  const auto& a = kArrows[arrow];
  run("down " + std::to_string(a.x) + " " + std::to_string(a.y));
  run("frames " + std::to_string(frames));
  run("up " + std::to_string(a.x) + " " + std::to_string(a.y));
}

void Level10Game::suitcaseSofaAndLocker() {
  press("hit1");
  for (const char* b : {"cpp", "cpp1", "cpp2", "cpp3", "cpp4", "cpp5"}) click(std::string("suitcase.") + b);
  press("suitcase.thing1");
  press("back_btn");
  press("hit3");
  use(1, "hitstobj1");
  click("sofa.clk");
  press("sofa.thing2");
  press("back_btn");
  press("hit2");
  click("ccc");
  use(2, "hitstobj2");
  wait(900);
  press("lock1.thing3");
  press("lock1.thing4");
  press("back_btn");
}

void Level10Game::firstLockAndTables() {
  press("hit5");
  click("ccc1");
  wait(10);
  // The counts are presses, not positions, so an extra press on a piece beforehand would spoil the
  // combination.
  turn("boy1.s1", 6);
  turn("boy1.s2", 2);
  turn("boy1.s3", 5);
  turn("boy1.s4", 7);
  wait(100);
  press("table1.thing5");
  click("table4.cupp");
  press("table4.thing8");
  press("back_btn");
  press("hit6");
  press("thing6");
  press("back_btn");
}

void Level10Game::panelsOfItemsFiveThreeFour() {
  open(5);
  use(6, "panel5.hitstobj3");
  wait(1800);
  press("panel5.obj5.thing7");
  close(5);
  open(3);
  click("panel3.obj3.cr");
  use(7, "panel3.obj3.hitstobj4");
  click("panel3.obj3.rr");
  click("panel3.obj3.cr1");
  close(3);
  open(4);
  click("panel4.obj4.vg");
  wait(10);
  turn("panel4.obj4.boy2.s1", 2);
  turn("panel4.obj4.boy2.s2", 3);
  turn("panel4.obj4.boy2.s3", 1);
  wait(100);
  for (int n = 11; n <= 14; ++n) press("panel4.obj4.thing" + std::to_string(n));
  close(4);
}

void Level10Game::socketsAndMaze() {
  press("hit5");
  click("ccc2");
  // Items 11 to 14 go to hitstobj5 to hitstobj8 in turn; their things are pressed in panel 4 one
  // step earlier.
  for (int k = 0; k < 4; ++k) use(11 + k, "hitstobj" + std::to_string(5 + k));
  wait(10);
  hold(2, 30);
  hold(3, 20);
  hold(2, 25);
  hold(3, 20);
  wait(100);
  press("table2.thing10");
}

void Level10Game::clockwork() {
  press("back_btn");
  press("hit2");
  click("lock1.hen");
  // Item 10 serves all four spots, hitstobj9 to hitstobj12, and panel 9 later. The waits add up to
  // 4500 + 3 * 3600 = 15300 ms.
  for (int k = 1; k <= 4; ++k) {
    use(10, "hitstobj" + std::to_string(8 + k));
    wait(k == 1 ? 4500 : 3600);
  }
  press("back_btn");
}

void Level10Game::lastLockAndPanels() {
  press("hit5");
  click("ccc3");
  wait(10);
  turn("boy4.s1", 3);
  turn("boy4.s2", 2);
  turn("boy4.s3", 1);
  wait(100);
  press("table3.thing9");
  open(9);
  use(10, "panel9.hitstobj13");
  wait(3400);
  press("panel9.obj9.thing15");
  close(9);
  open(8);
  // Item 15's thing lies in panel 9, so that panel has to be played before this one.
  use(15, "panel8.hitstobj14");
  click("panel8.obj8.gpo");
  press("panel8.obj8.thing16");
  close(8);
  press("back_btn");
}

void Level10Game::chairAndDoor() {
  press("hit4");
  use(16, "hitstobj15");
  wait(3600);
  press("chair.thing17");
  press("back_btn");
  press("hit7");
  click("ccc4");
  use(17, "hitstobj16");
}

}  // namespace level10test
