#pragma once
// The level object of the late generation of the room framework: a clip whose frames are the
// views of one room ("bg1", then the close-up views "zoomN"), with the views and navigation, the
// paged inventory bar, selection, use rules with their delayed checks, item removal, the sliding
// item panels, and the level's start and end. Every level of the generation is this class with
// its own tables (RoomTables); props and puzzles reach it as their room (room::Room).
#include <memory>
#include <string>
#include <vector>

#include "levels/lategeneration/Tables.h"
#include "levels/room/PageArrows.h"
#include "levels/room/PagedBar.h"
#include "levels/room/Progress.h"
#include "levels/room/Room.h"
#include "levels/room/SlotBar.h"
#include "runtime/Clip.h"

namespace lategeneration {

class Level : public tr::Clip, public room::Room {
 public:
  Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables);

  const RoomTables& tables() const { return *tables_; }
  room::SlotBar& bar() { return bar_; }
  room::PagedBar& pages() { return pages_; }

  // ---- fields ----
  std::shared_ptr<tr::Clip> dummy;  // the selected item, none when empty
  int num = 0;                      // the item pressed last in the bar
  bool fix = false;                 // the hot-spot press removed an item
  int space = 0;                    // the slot of the last free-slot search
  bool gamestart = false;           // the once-only part of the start has run
  bool panelvar1 = false;           // an item panel is open
  std::vector<std::string> backarray;
  std::vector<std::string> bg1array;
  tr::Glow glow, glow1;  // on the selected item, on its slot
  room::Progress progress;

  // ---- the room that props and puzzles see ----
  tr::Clip& levelClip() override { return *this; }
  int levelNumber() const override { return tables_->level; }
  bool& flag(std::string_view name) override { return progress.flag(name); }
  int& count(std::string_view name) override { return progress.count(name); }
  // A jump to the view shown runs its entry again.
  void goView(const std::string& label) override;
  void showCover(bool shown) override;
  void showBack(bool shown) override;
  void offer(tr::Node& thing) override;
  bool taken(std::string_view thing) override;
  void armHotspot(tr::Node& spot) override;
  void armCounterPiece(tr::Node&, int) override {}  // the late rooms have no counter items
  // The item's icon state: the item itself, or its child objN where the tables say so.
  tr::Ref<tr::Clip> itemClip(int item) override;
  void freefun(int n) override;  // freefun2, ...: the drops that puzzles call
  void endLevel() override { tweeningFunc(); }

  // ---- start and end ----
  void startGame();
  void tweeningFunc();  // the end routine (tweeningFunc3 in level 10, tweeningFunc2 in level 9)

  // ---- views and navigation ----
  void currentbg(const std::string& label);
  void hitfun(tr::Event& e);
  void backfun();
  void linkfun(tr::Event& e);  // wsw4, wswt, ...: the click of a view link

  // ---- inventory bar ----
  void addstoragefunction(tr::Event& e);
  void addstorage(int item);
  int getfreespace() { return bar_.getfreespace(); }
  void placeobj(int item) { bar_.placeobj(item); }
  void move_inv() { pages_.move_inv(); }
  void movenext_inv() { pages_.movenext_inv(); }
  void moveprev_inv() { pages_.moveprev_inv(); }
  void checkout() { pages_.checkout(); }

  // ---- selection, use rules and item removal ----
  void selectfun(tr::Event& e);
  void fillnull();
  void hitobject(tr::Event& e);
  void stobjfixed(bool fixed);
  void freeobject();
  // Item N leaves the bar: hidden, its slot freed, the bar compacted.
  void removeItem(int item) override;

  // ---- item panels ----
  void closePanel(int item);  // close3func, close4func, ...: the click of closeN

 private:
  void exposeFields();
  void enter(int frame);
  void roomEntry(const View& view);
  void closeUpEntry(const View& view);
  void sync(const View& view);
  void runRule(const UseRule& rule, tr::Node& spot);
  bool holds(const UseRule& rule, int item, int spot);
  bool passes(const Check& c);
  void runCheck(const Check& c);
  void actOn(const Check& c);
  std::string panelChild(const std::string& name, const char* prefix, int item) const;
  void applySend(const Send& s);
  const Panel* panelOf(int item) const;
  void openPanel(const Panel& p);
  void showItemAgain(int item);

  std::shared_ptr<const RoomTables> tables_;
  room::SlotBar bar_;
  room::PageArrows arrows_;
  room::PagedBar pages_;
  std::vector<View> views_;  // the view on each frame (index 0 unused)
};

// Registers a level class under its name ("level10"): this class made with the level's tables.
struct LevelRegistration {
  LevelRegistration(const std::string& name, RoomTables tables);
};

}  // namespace lategeneration
