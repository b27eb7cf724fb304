// The level object: its construction, its start routine and its end routine.
#include "levels/generation1/Level.h"

#include "levels/generation1/Generation.h"
#include "levels/generation1/TableCheck.h"
#include "levels/room/ShellContract.h"
#include "levels/room/StartAndEnd.h"
#include "levels/room/ViewsByFrame.h"
#include "levels/room/WhiteGlow.h"
#include "runtime/Runtime.h"

namespace generation1 {

namespace {
constexpr int kStartHighlightSlots = 28;  // the first start clears the highlight of slots 1 to 28

}  // namespace

// Members are built in the order the header declares them, whatever the order written here:
// tables_ must precede bar_, which needs its item count, and bar_ and arrows_ must precede pages_,
// which takes both.
Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : tr::Clip(symbol),
      tables_(std::move(tables)),
      bar_(room::barIn(*this, kBar), room::SlotBarShape{.items = tables_->items}),
      arrows_(*this, {kNextArrow, kPrevArrow, kNextCover, kPrevCover}, tr::Ev::Press),
      pages_(bar_, arrows_, tables_->paging) {
  markAsOwner();
  bg1array = tables_->bg1array;
  glow = room::selectedItemGlow();
  glow1 = room::selectedSlotGlow();
  for (const auto& f : tables_->flags) progress.declare(f);
  for (const auto& c : tables_->counts) progress.declareCount(c);
  exposeFields();

  // One entry script per view; a view the tables don't list only shows the back button.
  views_ = room::viewsByFrame(*symbol, tables_->views);
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    // The frame script keeps a reference to this element, so views_ must not be resized or
    // reassigned once the loop has run. Frames count from 1 and index the vector directly, so it
    // needs totalFrames() + 1 entries.
    const View& view = views_[static_cast<std::size_t>(frame)];
    if (frame == 1)
      addFrameScript(frame, [this, &view] { roomEntry(view); });
    else
      addFrameScript(frame, [this, &view] { closeUpEntry(view); });
  }
}

void Level::exposeFields() {
  auto& f = fields();
  room::exposeRoomFields(f, {selected, lastPressed, consumed, freeSlot, gamestart, panelvar1, backarray, bg1array},
                         bar_);
  pages_.exposeTo(f);
  progress.exposeTo(f);
}

void Level::startGame() {
  if (kStartHidesCovers) {
    node("panel_stop_mc")->visible = false;
    node("stop_mc")->visible = false;
  }
  room::shellcontract::showOphide(false);
  // Only the hiding of the covers and of ophide repeats on every start. Past this point the first
  // call alone runs, so a later start leaves the clock, the bar pages and the current selection as
  // they are.
  if (gamestart) return;
  for (int i = 1; i <= kStartHighlightSlots; ++i) bar_.slotClip(i)->clearGlow();
  room::shellcontract::startClock(tables_->level);
  pages_.start();
  gamestart = true;
  selected.reset();
  room::readyBar(bar_, this, &Level::selectfun);
}

void Level::tweeningFunc() { room::endRoutine(*this, tables_->level, kEndDelayMs, kEndPage); }

void Level::showCover(bool shown) { node("stop_mc")->visible = shown; }

void Level::showBack(bool shown) { node("back_btn")->visible = shown; }

// The tables move into one const copy held by both lambdas and by every Level made from them, so
// it lives as long as any of these and levels of the same name can't alter each other's tables.
LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace generation1
