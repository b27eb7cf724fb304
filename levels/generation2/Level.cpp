// The level object of the second generation: its construction, start and view entries, and what
// it answers its props as their room.
#include "levels/generation2/Level.h"

#include "levels/generation2/Generation.h"
#include "levels/generation2/TableCheck.h"
#include "levels/room/ShellContract.h"
#include "levels/room/StartAndEnd.h"
#include "levels/room/ViewsByFrame.h"

namespace generation2 {

namespace {

// The first generation's tables that the routines this generation keeps read.
std::shared_ptr<const generation1::RoomTables> kept(const RoomTables& t) {
  // Views, use rules, freefuns and the other fields not copied here keep their defaults; the
  // second generation has row types of its own for those three and reads them from its own tables.
  generation1::RoomTables k;
  k.level = t.level;
  k.items = t.items;
  k.bg1array = t.bg1array;
  k.paging = {.nextLast = kSlots, .prevFirst = kSlots};
  k.counters = t.counters;
  // The item number fills both fields, so a row for item 7 becomes panel 7 of item 7.
  for (const auto& p : t.panels)
    k.panels.push_back({.panel = p.item, .item = p.item, .drop = p.drop, .dropGuard = p.dropGuard});
  k.flags = t.flags;
  k.counts = t.counts;
  return std::make_shared<const generation1::RoomTables>(std::move(k));
}
}  // namespace

// The base is built before rooms_, so kept() reads the tables while the pointer still holds them;
// only then is it moved into rooms_.
Level::Level(const tr::Symbol* symbol, std::shared_ptr<const RoomTables> tables)
    : generation1::Level(symbol, kept(*tables)), rooms_(std::move(tables)) {
  // This generation's entry scripts take the place of the first generation's.
  entries_ = room::viewsByFrame(*symbol, rooms_->views);
  // Each script keeps a reference into entries_, so that vector must not be resized or reassigned
  // once the scripts are added. Frames count from 1, as do its used indexes.
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    const View& view = entries_[static_cast<std::size_t>(frame)];
    if (frame == 1)
      addFrameScript(frame, [this, &view] { roomEntry(view); });
    else
      addFrameScript(frame, [this, &view] { closeUpEntry(view); });
  }
}

void Level::roomEntry(const View& view) {
  stop();
  currentbg("bg1");
  after(kStartDelayMs, [this] { startGame(); });
  generation1::Level* kept = this;  // the routines this generation keeps as they are
  node("back_btn")->on(tr::Ev::Press, kept, &generation1::Level::backfun);
  arrows().arm(kept, &generation1::Level::movenext_inv, &generation1::Level::moveprev_inv);
  // Index 0 leads nowhere, so four entries wire hit1 to hit3, and hitfun turns the number in the
  // name back into the index.
  for (std::size_t n = 1; n < bg1array.size(); ++n) {
    auto hit = node("hit" + std::to_string(n));
    hit->mouseEnabled = true;
    hit->mouseChildren = true;
    hit->buttonMode = true;
    hit->on(tr::Ev::Press, kept, &generation1::Level::hitfun);
  }
  // The room view only shows what lies elsewhere: what is taken is hidden.
  for (int n : view.things)
    if (flag(bar().takenFlag(n))) node(bar().shape().thingPrefix + std::to_string(n))->visible = false;
  for (const auto& path : view.pieces)
    for (const auto& c : rooms_->counters) {
      // Only the length of the prefix is passed: with the prefix "coin", the path "coin3" gives 3,
      // and the piece flag ending in 3 decides whether it is hidden.
      auto k = tr::numberAfterPrefix(path, c.piecePrefix.size());
      if (k && flag(c.pieceFlag + std::to_string(*k))) node(path)->visible = false;
    }
}

// Each entry pushes one label, which backfun pops to leave the view. The view's flags are set
// before its links are read, so a link whose hiddenOnce is among them is already hidden on this
// entry.
void Level::closeUpEntry(const View& view) {
  stop();
  currentbg(view.label);
  backarray.push_back(view.back);
  for (const auto& f : view.sets) flag(f) = true;
  for (const auto& path : view.pieces) armPiece(*node(path), 1);
  for (int n : view.things) offer(*node(bar().shape().thingPrefix + std::to_string(n)));
  for (const auto& link : view.links) {
    auto child = node(link.child);
    if (!link.hiddenOnce.empty() && flag(link.hiddenOnce)) {
      child->visible = false;
      // This has to follow currentbg, which shows the back button for every label but "bg1" and
      // would undo the hiding.
      if (link.withBack) showBack(false);
      continue;
    }
    child->buttonMode = true;
    child->on(tr::Ev::Click, this, &Level::linkfun);
  }
}

// The links searched are those of the frame now shown, and the first whose child equals the
// pressed node's name wins, so a row must give the child's own name. The range check covers index
// 0, which holds no view.
void Level::linkfun(tr::Event& e) {
  int frame = currentFrame();
  if (frame < 1 || static_cast<std::size_t>(frame) >= entries_.size()) return;
  for (const auto& link : entries_[static_cast<std::size_t>(frame)].links)
    if (link.child == e.currentTarget->name) return goView(link.view);
}

// Runs after every entry to the room view. The panel cover and the shell's ophide are reset each
// time; the clock, paging, selection and bar are set up only until gamestart is set, so coming
// back from a close-up keeps the game's state.
void Level::startGame() {
  node(kPanelCover)->visible = false;
  room::shellcontract::showOphide(false);
  if (gamestart) return;
  node(kAnimationCover)->visible = false;
  room::shellcontract::startClock(rooms_->level);
  pages().start();
  gamestart = true;
  selected.reset();
  room::readyBar(bar(), this, &Level::selectfun);
}

// The thing is hidden before its number is tested, so one that matches no item still disappears
// but changes nothing in the bar. Otherwise the taken flag is set before the item is stored and
// the bar laid out again.
void Level::addstoragefunction(tr::Event& e) {
  tr::Node& thing = *e.currentTarget;
  thing.visible = false;
  auto n = bar().thingNumber(thing.name);
  if (!n || !bar().hasItem(*n)) return;
  bar().itemClip(*n)->visible = true;
  flag(bar().takenFlag(*n)) = true;
  addstorage(*n);
  move_inv();
}

void Level::showCover(bool shown) { node(kPanelCover)->visible = shown; }

// A taken thing is wired all the same and then hidden; nothing here makes a hidden thing visible
// again.
void Level::offer(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(tr::Ev::Press, this, &Level::addstoragefunction);
  if (taken(thing.name)) thing.visible = false;
}

void Level::armHotspot(tr::Node& spot) {
  spot.buttonMode = true;
  spot.on(tr::Ev::Press, this, &Level::hitobject);
}

// Item 4 answers with its child obj4, or with its whole clip when it is listed in ownIcons or has
// no such child.
tr::Ref<tr::Clip> Level::itemClip(int item) {
  auto clip = bar().itemClip(item);
  for (int own : rooms_->ownIcons)
    if (own == item) return clip;
  auto icon = clip->clip(kIconPrefix + std::to_string(item));
  return icon ? icon : clip;
}

// Both callbacks share ownership of one constant copy of the tables, so they outlive this object,
// and every level made under the name reads the same rows.
LevelRegistration::LevelRegistration(const std::string& name, RoomTables tables) {
  auto shared = std::make_shared<const RoomTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace generation2
