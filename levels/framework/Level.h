#pragma once
// The level object of the first generation of the room framework: a clip whose frames are the
// views of one room ("bg1", then the close-up views "zoomN"), with the views and navigation, the
// inventory bar, selection, use rules and item removal, the item panels, and the level's start
// and end. Every level of the generation is this class with its own tables (RoomTables); props
// and puzzles read and write its public fields and call its routines by name.
#include <memory>
#include <string>
#include <vector>

#include "levels/framework/Progress.h"
#include "levels/framework/SlotBar.h"
#include "levels/framework/Tables.h"
#include "runtime/Clip.h"

namespace framework {

class Level : public tr::Clip {
 public:
  Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables);

  const RoomTables& tables() const { return *tables_; }
  SlotBar& bar() { return bar_; }

  // ---- fields ----
  std::shared_ptr<tr::Clip> dummy;                      // the selected item, none when empty
  int num = 0;                                          // the item pressed last in the bar
  bool fix = false;                                     // the hot-spot press consumed an item
  int space = 0;                                        // the slot of the last free-slot search
  int scount1 = 0, scount2 = 0, scount3 = 0;            // bar page shown; slot offsets of the last page move
  bool inVar1 = false, inVar2 = false, inVar3 = false;  // slots 6, 11, 16 held an item
  bool gamestart = false;                               // the once-only part of the start has run
  bool panelvar1 = false;                               // an item panel is open
  std::vector<std::string> backarray;
  std::vector<std::string> bg1array;
  tr::Glow glow, glow1;  // on the selected item, on its slot
  Progress progress;

  bool& flag(std::string_view name) { return progress.flag(name); }
  int& count(std::string_view name) { return progress.count(name); }

  // ---- start and end ----
  void startGame();
  void tweeningFunc();

  // ---- views and navigation ----
  void goView(const std::string& label) { gotoAndStop(label); }
  void currentbg(const std::string& label);
  void hitfun(tr::Event& e);
  void backfun();
  void linkfun(tr::Event& e);  // zsfun, zs1fun, ...: the press of a view link

  // ---- inventory bar ----
  void addstoragefunction(tr::Event& e);
  void addstorage(int item);
  int getfreespace();
  void placeobj(int item);
  void move_inv();
  void movenext_inv();
  void moveprev_inv();
  void checkout();

  // ---- selection, use rules and item removal ----
  void selectfun(tr::Event& e);
  void hitobject(tr::Event& e);
  void stobjfixed(bool fixed);
  void removeItem(int item);
  void freefun(int n);  // freefun1, freefun2, ...: the drops that puzzles call

  // ---- counter items ----
  void addfun1(tr::Event& e) { takePiece(1, e); }  // a piece of the first counter taken
  void addfun2(tr::Event& e) { takePiece(2, e); }  // of the second
  void addfun1() { countPiece(1); }                // counted by a prop, with no piece pressed
  void takePiece(int counter, tr::Event& e);
  void countPiece(int counter);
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
  void arrowTests(bool withConditions);
  void setNextArrow(bool enabled, double disabledAlpha);
  void setPrevArrow(bool enabled, double disabledAlpha);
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
  std::vector<View> views_;  // the view on each frame (index 0 unused)
};

// The level a prop or puzzle belongs to (also once its view was left); null outside a level.
Level* levelOf(const tr::Node& node);

// Registers a level class under its name ("level2"): this class made with the level's tables.
struct LevelRegistration {
  LevelRegistration(const std::string& name, RoomTables tables);
};

}  // namespace framework
