// The level object: its construction, its start routine and its end routine.
#include "levels/lategeneration/Level.h"

#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/TableCheck.h"
#include "levels/room/Registration.h"
#include "levels/room/ShellContract.h"
#include "levels/room/StartAndEnd.h"
#include "levels/room/ViewsByFrame.h"
#include "levels/room/WhiteGlow.h"

namespace lategeneration {

// Members are initialised in the order Level.h declares them: tables_ before bar_, which reads the
// item count, and bar_ and arrows_ before pages_, which is built on both. Keep that order. The
// parameter is moved from, so use tables_ below.
Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : tr::Clip(symbol),
      tables_(std::move(tables)),
      bar_(room::barIn(*this, kBar), room::SlotBarShape{.items = tables_->items}),
      arrows_(*this, kArrowNames, kArrowInput),
      pages_(bar_, arrows_) {
  markAsOwner();
  bg1array = tables_->bg1array;
  glow = room::selectedItemGlow();
  glow1 = room::selectedSlotGlow();
  for (const auto& f : tables_->flags) progress.declare(f);
  for (const auto& c : tables_->counts) {
    progress.declareCount(c.name);
    progress.count(c.name) = c.initial;
  }
  exposeFields();

  // One entry script per view; a view the tables don't list only shows the back button.
  views_ = room::viewsByFrame(*symbol, tables_->views);
  // `frame` is captured by value, so each script keeps its own number for enter.
  for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this, frame] { enter(frame); });
}

void Level::exposeFields() {
  auto& f = fields();
  room::exposeRoomFields(f, {dummy, num, fix, space, gamestart, panelvar1, backarray, bg1array}, bar_);
  pages_.exposeTo(f);
  progress.exposeTo(f);
}

// The covers are hidden at every call. What follows the gamestart test runs once, so coming back
// doesn't start the clock again or ready the bar a second time.
void Level::startGame() {
  node(kAnimationCover)->visible = false;
  node(kPanelCover)->visible = false;
  room::shellcontract::showOphide(false);
  if (gamestart) return;
  room::shellcontract::startClock(tables_->level);
  pages_.start();
  gamestart = true;
  dummy.reset();
  room::readyBar(bar_, this, &Level::selectfun);
}

void Level::tweeningFunc() { room::endRoutine(*this, tables_->level, kEndDelayMs, tables_->endPage); }

void Level::showCover(bool shown) { node(tables_->animationCover)->visible = shown; }

// Use this to read or change an icon's frame. Hiding and glows go through bar_.itemClip, the item
// as a whole, even where the icon state sits on a child.
tr::Ref<tr::Clip> Level::itemClip(int item) {
  auto clip = bar_.itemClip(item);
  if (!tables_->iconOnChild) return clip;
  // An item without a child of its own has its icon state on itself.
  auto icon = clip->clip(kContentPrefix + std::to_string(item));
  return icon ? icon : clip;
}

void Level::showBack(bool shown) { node(kBackButton)->visible = shown; }

// The tables are moved into one constant object that both closures share. It lives as long as
// either closure or a level made from it, and no level gets a copy of its own.
LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace lategeneration
