#pragma once
// The level object of level 8's own room framework: a clip whose frames are the room's views
// ("bg1" and the close-up views "PageN"), with navigation by the hit areas and a back button
// that always returns to the room view, the inventory bar `inventory` (the shared slot bar, and
// the late rooms' paging and next-arrow table), selection flags that the use rules test, six
// item panels, the use dispatcher, the inline item removal, and the start and end of the level.
// Its routines read the level's tables (Tables.h); props and puzzles reach it as their room.
#include <memory>
#include <string>
#include <vector>

#include "levels/level8framework/Tables.h"
#include "levels/room/Operations.h"
#include "levels/room/PageArrows.h"
#include "levels/room/PagedBar.h"
#include "levels/room/Progress.h"
#include "levels/room/Room.h"
#include "levels/room/SlotBar.h"
#include "runtime/Clip.h"

namespace level8framework {

class Level : public tr::Clip, public room::Room, public room::Operations {
 public:
  Level(const tr::Symbol* symbol, std::shared_ptr<const LevelTables> tables);

  const LevelTables& tables() const { return *tables_; }
  room::SlotBar& bar() { return bar_; }

  // ---- fields ----
  int space = 0;  // the slot of the last free-slot search
  tr::Glow glow;  // on the selected item and on its slot
  room::Progress progress;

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
  void armCounterPiece(tr::Node& piece, int counter) override;
  tr::Ref<tr::Clip> itemClip(int item) override { return bar_.itemClip(item); }
  void freefun(int n) override;
  void endLevel() override { tweeningFunc1(); }
  bool runOperation(std::string_view name) override;

  // ---- start, navigation and end ----
  void startFunc();
  void zoomShotInnerFunc(tr::Event& e);
  void backFunc();
  void hjk();
  void tweeningFunc1();

  // ---- inventory bar ----
  void addToInventory(tr::Event& e);
  void addstorage(int item);
  int getfreespace();
  void placeobj(int item);
  void moveInventory();
  void nextInvFunc();
  void prevInvFunc();
  void checkout();
  // The inline removal: the item hidden, its slot freed while it still holds it, the bar packed.
  void removeItem(int item) override;

  // ---- selection, panels and use ----
  void selectfun(tr::Event& e);
  void closFunc(tr::Event& e);
  void hitObject(tr::Event& e);
  void fillnull();

  // Arms a child with an operation's press, by name; an operation's handler is the same on every
  // arming, so arming again adds nothing and removing finds it.
  void armWith(tr::Node& node, const std::string& operation);
  void disarmOf(tr::Node& node, const std::string& operation);

 private:
  void exposeFields();
  void roomEntry(const View& view);
  void closeUpEntry(const View& view);
  void endEntry();
  void sync(const View& view);
  const Panel* panelOf(int item) const;
  const Panel* panelClosedBy(int close) const;
  void openPanel(const Panel& p);
  void closePanel(const Panel& p);
  tr::HandlerKey operationKey(const std::string& operation) const;

  std::shared_ptr<const LevelTables> tables_;
  room::SlotBar bar_;
  room::PageArrows arrows_;
  room::PagedBar paged_;     // compaction and paging, the later rooms' (scount1..3, inVar1..4)
  std::vector<View> views_;  // the view on each frame (index 0 unused)
  std::vector<bool> given_;  // item N has entered the bar (a thing gives its item once)
};

// The bar's shape for the level's tables: its slots, items and the framework's names.
room::SlotBarShape barShape(const LevelTables& t);

// Registers the level class under its name ("level8") with its tables.
struct LevelRegistration {
  LevelRegistration(const std::string& name, LevelTables tables);
};

}  // namespace level8framework
