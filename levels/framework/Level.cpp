// The level object: its construction, its start routine and its end routine.
#include "levels/framework/Level.h"

#include <stdexcept>

#include "levels/framework/Glow.h"
#include "levels/framework/ShellContract.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Runtime.h"

namespace framework {

namespace {
constexpr int kStartHighlightSlots = 28;  // the first start clears the highlight of slots 1 to 28
constexpr double kArrowStartAlpha = 0.58;
constexpr int kEndDelayMs = 1000;  // from the end routine to the result page

// The constructor calls this from its initializer list, so the artwork's children must already
// exist once the Clip base is built; a missing bar throws out of construction.
tr::Clip& barOf(tr::Clip& level) {
  auto bar = level.clip("storagedevice");
  if (!bar) throw std::logic_error("the level's artwork has no inventory bar 'storagedevice'");
  return *bar.get();
}

}  // namespace

Level* levelOf(const tr::Node& node) { return dynamic_cast<Level*>(node.owner()); }

// The order of the members matters: tables_ is declared before bar_, so it is already filled when
// the bar's shape reads the item count from it. The parameter has been moved from by then.
Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : tr::Clip(symbol), tables_(std::move(tables)), bar_(barOf(*this), SlotBarShape{.items = tables_->items}) {
  markAsOwner();
  bg1array = tables_->bg1array;
  glow = whiteGlow(5, 4, 4);
  glow1 = whiteGlow(7, 5, 5);
  for (const auto& f : tables_->flags) progress.declare(f);
  for (const auto& c : tables_->counts) progress.declareCount(c);
  exposeFields();

  // One entry script per view; a view the tables don't list only shows the back button.
  views_.resize(static_cast<std::size_t>(totalFrames()) + 1);
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    // The entry scripts keep a reference to this element, so views_ gets its full size before the
    // loop and must not be resized afterwards.
    View& view = views_[static_cast<std::size_t>(frame)];
    view.label = symbol->frames[static_cast<std::size_t>(frame - 1)].label;
    // The search doesn't stop at a match, so of two table entries with the same label the later
    // one wins.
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
  f.expose("dummy", dummy);
  f.expose("num", num);
  f.expose("fix", fix);
  f.expose("space", space);
  f.expose("scount1", scount1);
  f.expose("scount2", scount2);
  f.expose("scount3", scount3);
  f.expose("inVar1", inVar1);
  f.expose("inVar2", inVar2);
  f.expose("inVar3", inVar3);
  f.expose("gamestart", gamestart);
  f.expose("panelvar1", panelvar1);
  // Joined afresh at each read, with commas only between labels: "bg1" and "zoom2" read as
  // "bg1,zoom2", and an empty list as an empty string.
  f.expose("backarray", [this]() -> tr::FieldValue {
    std::string labels;
    for (const auto& l : backarray) labels += (labels.empty() ? "" : ",") + l;
    return labels;
  });
  f.exposeFamily("bg1array", bg1array);
  f.exposeFamily("xpos", bar_.xpos());
  f.exposeFamily("ypos", bar_.ypos());
  progress.exposeTo(f);
}

// Every call hides the two covers and the ophide; what follows the gamestart test runs on the
// first call only, so a later call keeps the bar's contents and the selection.
void Level::startGame() {
  node("panel_stop_mc")->visible = false;
  node("stop_mc")->visible = false;
  shellcontract::showOphide(false);
  if (gamestart) return;
  for (int i = 1; i <= kStartHighlightSlots; ++i) bar_.slotClip(i)->clearGlow();
  shellcontract::startClock(tables_->level);
  // Both arrows start out disabled, dimmed to 0.58 rather than the 0.5 that arrowTests uses later.
  node("nhit")->visible = true;
  node("phit")->visible = true;
  node("next_inv")->setAlpha(kArrowStartAlpha);
  node("prev_inv")->setAlpha(kArrowStartAlpha);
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

// The clock stops at once, so the second's wait before the result page isn't counted.
void Level::tweeningFunc() {
  shellcontract::stopClock(tables_->level);
  after(kEndDelayMs, [] { shellcontract::showResultPage(); });
}

// The tables are moved into one shared constant copy, which the factory keeps and hands to each
// level it makes.
LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  tr::ClassRegistry::global().add(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
}

}  // namespace framework
