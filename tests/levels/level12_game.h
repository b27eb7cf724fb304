#pragma once
// Level 12 played in the whole game from its tile on the last strip page, with helpers that press
// what a player presses, through hit testing: items past the fifth slot are reached by paging the
// bar, and the memory board is read from its tiles' faces.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LateRoomGame.h"

namespace level12test {

class Level12Game : public testsupport::LateRoomGame {
 public:
  Level12Game() : LateRoomGame(12, CloseNames::Shared) {}

  int& count(const std::string& name) { return level().count(name); }
  // Item N pressed in the bar, the bar paged to it first.
  void pick(int item);
  // Item N selected and a hot spot pressed, as a player uses an item.
  void use(int item, const std::string& spot) {
    pick(item);
    press(spot);
  }
  void open(int item) {
    pick(item);
    wait(500);
  }
  void back() { press("back_btn"); }
  // Item N put into the bar as its thing would, for cases that start later in the chain.
  void give(int item) {
    flag("th" + std::to_string(item)) = true;
    level().addstorage(item);
    level().move_inv();
  }
  // Item N holds a slot of the bar.
  bool inBar(int item) { return level().bar().holdsItsSlot(item); }
  // The memory board solved pair by pair, read from the tiles' faces.
  void solveBoard();
  // The tiles of the board holding `face`.
  std::vector<int> tilesOf(int face);

  // The chain of play, in stages; each starts where the one before ended, in the room view.
  void firstThings();          // items 2, 3 and 13 taken, the tin opened
  void socketBoxAndCrank();    // item 13 used, jo played, item 12 taken
  void cabinetTiles();         // item 12 used; items 16 to 21 taken
  void boardAndCupboard();     // the six tiles placed, the board solved, item 14 taken (ends in "zoom6")
  void toolboxAndRadio();      // item 14 used; panels 1 and 2 worked; items 6 and 7 taken
  void musicBoxAndLocks();     // item 7 used; shr2 and shr3 solved; item 5 taken
  void gridPieces();           // the sixteen pieces taken
  void grid();                 // the grid filled; items 8 to 11 taken
  void socketsAndStrongbox();  // the four plugs in; item 15 taken
};

inline void Level12Game::pick(int item) {
  std::string stobj = "storagedevice.stobj" + std::to_string(item);
  int slot = std::stoi(get("bgClip." + stobj + ".refid"));
  int page = (slot - 1) / 5;
  while (std::stoi(get("bgClip.scount1")) < page) press("next_inv");
  while (std::stoi(get("bgClip.scount1")) > page) press("prev_inv");
  press(stobj);
}

inline std::vector<int> Level12Game::tilesOf(int face) {
  std::vector<int> tiles;
  for (int k = 1; k <= 12; ++k)
    if (get("bgClip.place28.shr1.s" + std::to_string(k) + ".prob") == std::to_string(face)) tiles.push_back(k);
  return tiles;
}

inline void Level12Game::solveBoard() {
  for (int face = 2; face <= 7; ++face)
    for (int tile : tilesOf(face)) press("place28.shr1.s" + std::to_string(tile));
}

inline void Level12Game::firstThings() {
  press("hit8");
  press("thing3");
  click("holder.ct.zs1");
  press("holder.ct.thing2");
  back();
  press("hit1");
  press("thing13");
  back();
}

inline void Level12Game::socketBoxAndCrank() {
  press("hit2");
  use(13, "place18.hitstobj18");
  for (int i = 0; i < 5; ++i) click("place18.zs1");
  wait(1000);
  press("place18.jo.thing12");
  back();
}

inline void Level12Game::cabinetTiles() {
  press("hit3");
  use(12, "place19.hitstobj19");
  wait(200);
  for (int k = 16; k <= 21; ++k) press("place19.cup1.thing" + std::to_string(k));
  back();
}

inline void Level12Game::boardAndCupboard() {
  press("hit4");
  click("zss1");
  const int items[] = {18, 16, 21, 17, 20, 19};
  for (int k = 0; k < 6; ++k) use(items[k], "place28.hitstobj" + std::to_string(28 + k));
  solveBoard();
  wait(300);
  press("cupboard.cu.thing14");
}

inline void Level12Game::toolboxAndRadio() {
  press("hit5");
  use(14, "place20.hitstobj20");
  wait(300);
  press("place20.cup2.thing1");
  back();
  open(1);
  for (int i = 0; i < 3; ++i) click("panel1.objj.zs1");
  press("panel1.objj.thing6");
  close(1);
  open(2);
  use(6, "panel2.hitstobj1");
  wait(400);
  press("panel2.objj.thing7");
  close(2);
}

inline void Level12Game::musicBoxAndLocks() {
  press("hit7");
  use(7, "place21.hitstobj21");
  wait(1900);
  back();
  open(3);
  turn("panel3.objj.shr2.s1", 3);
  turn("panel3.objj.shr2.s2", 4);
  turn("panel3.objj.shr2.s3", 2);
  turn("panel3.objj.shr2.s4", 1);
  wait(300 + 900);
  press("panel3.objj.kl.thing4");
  close(3);
  open(4);
  click("panel4.objj.zs1");
  close(4);
  press("hit9");
  click("zss1");
  wait(100);
  turn("shr3.s1", 5);
  turn("shr3.s2", 7);
  turn("shr3.s3", 2);
  turn("shr3.s4", 9);
  wait(300);
  back();
  press("hit3");
  press("place19.cu.thing5");
  back();
}

inline void Level12Game::gridPieces() {
  const std::vector<std::pair<std::string, std::vector<int>>> places{{"hit10", {26, 28, 29, 30}},
                                                                     {"hit11", {22, 25, 32}},
                                                                     {"hit12", {31, 34, 36}},
                                                                     {"hit13", {23, 24, 27}},
                                                                     {"hit14", {33, 35, 37}}};
  for (const auto& [hit, things] : places) {
    press(hit);
    for (int t : things) press("thing" + std::to_string(t));
    back();
  }
}

inline void Level12Game::grid() {
  open(5);
  click("panel5.objj.zs1");
  const int pieces[] = {22, 31, 33, 37, 24, 25, 34, 35, 23, 27, 32, 36, 26, 29, 28, 30};
  for (int c = 0; c < 16; ++c) use(pieces[c], "panel5.objj.hitstobj" + std::to_string(c + 2));
  wait(300);
  for (int k = 8; k <= 11; ++k) press("panel5.objj.thing" + std::to_string(k));
  close(5);
}

inline void Level12Game::socketsAndStrongbox() {
  press("hit15");
  click("zss1");
  use(10, "place23.hitstobj23");
  use(8, "place23.hitstobj24");
  use(9, "place23.hitstobj25");
  use(11, "place23.hitstobj26");
  wait(300);
  click("place27.zs1");
  click("place27.zs1");
  use(6, "place27.hitstobj27");
  wait(300);
  press("place27.thing15");
  back();
}

}  // namespace level12test
