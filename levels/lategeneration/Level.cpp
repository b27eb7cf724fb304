// The level object: its construction, its start routine and its end routine.
#include "levels/lategeneration/Level.h"

#include <stdexcept>

#include "levels/lategeneration/Generation.h"
#include "levels/lategeneration/TableCheck.h"
#include "levels/room/Names.h"
#include "levels/room/Registration.h"
#include "levels/room/ShellContract.h"
#include "levels/room/WhiteGlow.h"

namespace lategeneration {

namespace {

tr::Clip& barOf(tr::Clip& level) {
  auto bar = level.clip(kBar);
  if (!bar) throw std::logic_error(std::string("the level's artwork has no inventory bar '") + kBar + "'");
  return *bar.get();
}

}  // namespace

Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : tr::Clip(symbol),
      tables_(std::move(tables)),
      bar_(barOf(*this), room::SlotBarShape{.items = tables_->items}),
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
  views_.resize(static_cast<std::size_t>(totalFrames()) + 1);
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    View& view = views_[static_cast<std::size_t>(frame)];
    view.label = symbol->frames[static_cast<std::size_t>(frame - 1)].label;
    for (const auto& v : tables_->views)
      if (v.label == view.label) view = v;
    addFrameScript(frame, [this, frame] { enter(frame); });
  }
}

void Level::exposeFields() {
  auto& f = fields();
  f.expose("dummy", dummy);
  f.expose("num", num);
  f.expose("fix", fix);
  f.expose("space", space);
  f.expose("gamestart", gamestart);
  f.expose("panelvar1", panelvar1);
  f.expose("backarray", [this]() -> tr::FieldValue { return room::joinedLabels(backarray); });
  f.exposeFamily("bg1array", bg1array);
  f.exposeFamily("xpos", bar_.xpos());
  f.exposeFamily("ypos", bar_.ypos());
  pages_.exposeTo(f);
  progress.exposeTo(f);
}

void Level::startGame() {
  node(kAnimationCover)->visible = false;
  node(kPanelCover)->visible = false;
  room::shellcontract::showOphide(false);
  if (gamestart) return;
  room::shellcontract::startClock(tables_->level);
  pages_.start();
  gamestart = true;
  dummy.reset();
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
  after(kEndDelayMs, [page = tables_->endPage] { room::shellcontract::showEndPage(page); });
}

void Level::showCover(bool shown) { node(tables_->animationCover)->visible = shown; }

tr::Ref<tr::Clip> Level::itemClip(int item) {
  auto clip = bar_.itemClip(item);
  if (!tables_->iconOnChild) return clip;
  // An item without a child of its own has its icon state on itself.
  auto icon = clip->clip(kContentPrefix + std::to_string(item));
  return icon ? icon : clip;
}

void Level::showBack(bool shown) { node(kBackButton)->visible = shown; }

LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace lategeneration
