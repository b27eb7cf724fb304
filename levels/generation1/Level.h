#pragma once
// The level object of the first generation of the room framework: a clip whose frames are the
// views of one room ("bg1", then the close-up views "zoomN"), with the views and navigation, the
// inventory bar, selection, use rules and item removal, the item panels, and the level's start
// and end. Every level of the generation is this class with its own tables (RoomTables); props
// and puzzles reach it as their room (room::Room).
#include <memory>
#include <string>
#include <vector>

#include "levels/generation1/Tables.h"
#include "levels/room/EarlyPagedBar.h"
#include "levels/room/PageArrows.h"
#include "levels/room/Progress.h"
#include "levels/room/Registration.h"
#include "levels/room/Room.h"
#include "levels/room/SlotBar.h"
#include "runtime/Clip.h"

namespace generation1 {

using room::Progress;
using room::SlotBar;

class Level : public tr::Clip, public room::Room {
 public:
  Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables);

  const RoomTables& tables() const { return *tables_; }
  SlotBar& bar() { return bar_; }
  room::PageArrows& arrows() { return arrows_; }
  room::EarlyPagedBar& pages() { return pages_; }

  // ---- fields ----
  // Named for what they hold; the driver reads them as `dummy`, `num`, `fix` and `space`.
  std::shared_ptr<tr::Clip> selected;  // the selected item, none when empty
  int lastPressed = 0;                 // the item pressed last in the bar
  bool consumed = false;               // the hot-spot press consumed an item
  int freeSlot = 0;                    // the slot of the last free-slot search
  bool gamestart = false;              // the once-only part of the start has run
  bool panelvar1 = false;              // an item panel is open
  std::vector<std::string> backarray;
  std::vector<std::string> bg1array;
  tr::Glow glow, glow1;  // on the selected item, on its slot
  Progress progress;

  // ---- the room that props and puzzles see ----
  tr::Clip& levelClip() override { return *this; }
  int levelNumber() const override { return tables_->level; }
  bool& flag(std::string_view name) override { return progress.flag(name); }
  int& count(std::string_view name) override { return progress.count(name); }
  void goView(const std::string& label) override { gotoAndStop(label); }
  void showCover(bool shown) override;
  void showBack(bool shown) override;
  void offer(tr::Node& thing) override;
  bool taken(std::string_view thing) override;
  void armHotspot(tr::Node& spot) override;
  void armCounterPiece(tr::Node& piece, int counter) override { armPiece(piece, counter); }
  void countPiece(int counter) override;
  tr::Ref<tr::Clip> itemClip(int item) override { return bar_.itemClip(item); }
  void freefun(int n) override;  // freefun1, freefun2, ...: the drops that puzzles call
  void endLevel() override { tweeningFunc(); }

  // ---- start and end ----
  void startGame();
  void tweeningFunc();

  // ---- views and navigation ----
  void currentbg(const std::string& label);
  void hitfun(tr::Event& e);
  void backfun();
  void linkfun(tr::Event& e);  // zsfun, zs1fun, ...: the press of a view link

  // ---- inventory bar ----
  void addstoragefunction(tr::Event& e);
  void addstorage(int item);
  int getfreespace();
  void placeobj(int item);
  void move_inv() { pages_.move_inv(); }
  void movenext_inv() { pages_.movenext_inv(); }
  void moveprev_inv() { pages_.moveprev_inv(); }
  void checkout() { pages_.checkout(); }

  // ---- selection, use rules and item removal ----
  void selectfun(tr::Event& e);
  void hitobject(tr::Event& e);
  void stobjfixed(bool fixed);
  void removeItem(int item) override;

  // ---- counter items ----
  void addfun1(tr::Event& e) { takePiece(1, e); }  // a piece of the first counter taken
  void addfun2(tr::Event& e) { takePiece(2, e); }  // of the second
  void addfun1() { countPiece(1); }                // counted by a prop, with no piece pressed
  void takePiece(int counter, tr::Event& e);
  // A piece lying in a view or a prop: armed with its counter's addfunN, hidden once taken.
  void armPiece(tr::Node& piece, int counter);

  // ---- item panels ----
  void closefunc(tr::Event& e);  // close1func, close2func, ...: the click of closeK

 private:
  void exposeFields();
  void roomEntry(const View& view);
  void closeUpEntry(const View& view);
  void wire(const View& view);
  void sync(const View& view);
  void clearHighlights();
  bool holds(const UseRule& rule);
  void runRule(const UseRule& rule, int item);
  const Counter* counter(int n) const;
  void useCounter(const Counter& c);
  void spendPiece(const Counter& c);
  void showCount(const Counter& c);
  void completionTest(const Completion& c);
  const Panel* panelOfItem(int item) const;
  const Panel* panelNumbered(int panel) const;
  void openPanel(const Panel& p);
  void closePanel(const Panel& p);

  std::shared_ptr<const RoomTables> tables_;
  SlotBar bar_;
  room::PageArrows arrows_;
  room::EarlyPagedBar pages_;
  std::vector<View> views_;  // the view on each frame (index 0 unused)
};

// Registers a level class under its name ("level2"): this class made with the level's tables,
// which are checked against the level's scene when the game loads.
struct LevelRegistration {
  LevelRegistration(const std::string& name, RoomTables tables);
};

}  // namespace generation1
