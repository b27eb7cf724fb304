#pragma once
// The level object of the second generation of the room framework: the first generation's level
// (its views and navigation, bar, paging, counters and end, kept as they are) with the changes
// of this generation. One routine clears every highlight (`fillnull`), one removes the selected
// item (`freeobject`); use rules may be bound to the view shown; the start runs on the next turn
// and hides `stop_mc` only the first time; panel N belongs to item N and closes with its
// `close1`; taking a thing shows its item; the puzzle drops test only their guard; and the views
// do no sync: props read the flags and wire their hot spots themselves. For props, the cover of
// an animation is `panel_stop_mc` and an item's icon state is its child `objN`.
#include <memory>

#include "levels/generation1/Level.h"
#include "levels/generation2/Tables.h"

namespace generation2 {

class Level : public generation1::Level {
 public:
  Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables);

  const RoomTables& rooms() const { return *rooms_; }

  // ---- the room that props and puzzles see ----
  void showCover(bool shown) override;
  void offer(tr::Node& thing) override;
  void armHotspot(tr::Node& spot) override;
  tr::Ref<tr::Clip> itemClip(int item) override;
  void freefun(int n) override;

  // ---- this generation's routines ----
  void startGame();
  void fillnull();
  void selectfun(tr::Event& e);
  void hitobject(tr::Event& e);
  void stobjfixed(bool fixed);
  void freeobject();
  void addstoragefunction(tr::Event& e);
  void linkfun(tr::Event& e);    // zsssfunkk1, ...: the click of a view link
  void closefunc(tr::Event& e);  // the click of an open panel's close1

 private:
  void roomEntry(const View& view);
  void closeUpEntry(const View& view);
  void runRule(const UseRule& rule);
  void placePiece(const CounterPlacement& p);
  bool inView(const std::string& label) const { return label.empty() || currentLabel() == label; }
  const Panel* panelOf(int item) const;
  void openPanel(const Panel& p);
  void closePanel(const Panel& p);

  std::shared_ptr<const RoomTables> rooms_;
  std::vector<View> entries_;  // the view on each frame (index 0 unused)
};

// Registers a level class of the generation under its name ("level6") with its tables.
struct LevelRegistration {
  LevelRegistration(const std::string& name, RoomTables tables);
};

}  // namespace generation2
