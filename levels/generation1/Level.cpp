// The level object: its construction, its start routine and its end routine.
#include "levels/generation1/Level.h"

#include <stdexcept>

#include "levels/generation1/Generation.h"
#include "levels/generation1/TableCheck.h"
#include "levels/room/Names.h"
#include "levels/room/ShellContract.h"
#include "levels/room/WhiteGlow.h"
#include "runtime/Runtime.h"

namespace generation1 {

namespace {
constexpr int kStartHighlightSlots = 28;  // the first start clears the highlight of slots 1 to 28

tr::Clip& barOf(tr::Clip& level) {
  auto bar = level.clip("storagedevice");
  if (!bar) throw std::logic_error("the level's artwork has no inventory bar 'storagedevice'");
  return *bar.get();
}

}  // namespace

Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : tr::Clip(symbol),
      tables_(std::move(tables)),
      bar_(barOf(*this), room::SlotBarShape{.items = tables_->items}),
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
  views_.resize(static_cast<std::size_t>(totalFrames()) + 1);
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    View& view = views_[static_cast<std::size_t>(frame)];
    view.label = symbol->frames[static_cast<std::size_t>(frame - 1)].label;
    for (const auto& v : tables_->views)
      if (v.label == view.label) view = v;
    if (frame == 1)
      addFrameScript(frame, [this, &view] { roomEntry(view); });
    else
      addFrameScript(frame, [this, &view] { closeUpEntry(view); });
  }
}

void Level::exposeFields() {
  auto& f = fields();
  f.expose("dummy", selected);
  f.expose("num", lastPressed);
  f.expose("fix", consumed);
  f.expose("space", freeSlot);
  pages_.exposeTo(f);
  f.expose("gamestart", gamestart);
  f.expose("panelvar1", panelvar1);
  f.expose("backarray", [this]() -> tr::FieldValue { return room::joinedLabels(backarray); });
  f.exposeFamily("bg1array", bg1array);
  f.exposeFamily("xpos", bar_.xpos());
  f.exposeFamily("ypos", bar_.ypos());
  progress.exposeTo(f);
}

void Level::startGame() {
  if (kStartHidesCovers) {
    node("panel_stop_mc")->visible = false;
    node("stop_mc")->visible = false;
  }
  room::shellcontract::showOphide(false);
  if (gamestart) return;
  for (int i = 1; i <= kStartHighlightSlots; ++i) bar_.slotClip(i)->clearGlow();
  room::shellcontract::startClock(tables_->level);
  pages_.start();
  gamestart = true;
  selected.reset();
  bar_.recordHomes();
  bar_.clear();
  for (int n = 1; n <= tables_->items; ++n) {
    auto item = bar_.itemClip(n);
    item->buttonMode = true;
    item->on(tr::Ev::Press, this, &Level::selectfun);
  }
}

void Level::tweeningFunc() {
  room::shellcontract::stopClock(tables_->level);
  after(kEndDelayMs, [] { room::shellcontract::showEndPage(kEndPage); });
}

void Level::showCover(bool shown) { node("stop_mc")->visible = shown; }

void Level::showBack(bool shown) { node("back_btn")->visible = shown; }

LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace generation1
