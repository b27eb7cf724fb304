// The level object: construction, the room that props and puzzles see, the once-only start and
// the end.
#include "levels/level8framework/Level.h"

#include "levels/level8framework/Framework.h"
#include "levels/level8framework/TableCheck.h"
#include "levels/room/Registration.h"
#include "levels/room/ShellContract.h"
#include "levels/room/StartAndEnd.h"
#include "levels/room/ViewsByFrame.h"
#include "levels/room/WhiteGlow.h"

namespace level8framework {

room::SlotBarShape barShape(const LevelTables& t) {
  room::SlotBarShape s;
  s.slots = t.slots;
  s.usable = t.slots;
  s.items = t.items;
  s.itemPrefix = kItemPrefix;
  s.thingPrefix = kThingPrefix;
  s.slotItemField = kSlotItemField;
  return s;
}

// Members are built in the order Level.h declares them, which matters here: bar_ reads tables_,
// and paged_ is given bar_ and arrows_. given_ is indexed by item number from 1, so 15 items need
// 16 entries.
Level::Level(const tr::Symbol* symbol, std::shared_ptr<const LevelTables> tables)
    : tr::Clip(symbol),
      tables_(std::move(tables)),
      bar_(room::barIn(*this, kBar), barShape(*tables_)),
      arrows_(*this, {kNextArrow, kPrevArrow, kNextCover, kPrevCover}, tr::Ev::Click),
      paged_(bar_, arrows_),
      given_(static_cast<std::size_t>(tables_->items) + 1, false) {
  markAsOwner();
  glow = room::selectedItemGlow();
  for (const auto& f : tables_->flags) progress.declare(f);
  exposeFields();

  // Entry N belongs to frame N. The frame scripts below keep references into this vector, so it
  // must not be resized or reassigned once they are added.
  views_ = room::viewsByFrame(*symbol, tables_->views);
  for (int frame = 1; frame <= totalFrames(); ++frame) {
    const View& view = views_[static_cast<std::size_t>(frame)];
    if (view.label == kRoomView)
      addFrameScript(frame, [this, &view] { roomEntry(view); });
    else if (view.label == tables_->endView)
      addFrameScript(frame, [this] { endEntry(); });
    else
      addFrameScript(frame, [this, &view] { closeUpEntry(view); });
  }
}

void Level::exposeFields() {
  auto& f = fields();
  paged_.exposeTo(f);
  f.expose("space", space);
  f.exposeFamily("xpos", bar_.xpos());
  f.exposeFamily("ypos", bar_.ypos());
  progress.exposeTo(f);
}

// Raises the started flag without testing it, so a caller that wants a single start has to look at
// the flag first.
void Level::startFunc() {
  flag(tables_->startedFlag) = true;
  paged_.start();
  room::shellcontract::showOphide(false);
  room::shellcontract::startClock(tables_->level);
  room::readyBar(bar_, this, &Level::selectfun);
}

// The exit view: the store is written before the score is worked out.
void Level::endEntry() {
  stop();
  room::shellcontract::hideOptions();
  room::shellcontract::incFunc();
  room::shellcontract::scoreFunc(tables_->level);
  after(kEndCallMs, [this] { hjk(); });
}

void Level::hjk() { tweeningFunc1(); }

// The exit view gets here through hjk, 300 ms after its entry, and endRoutine is given a further
// 500 ms. endLevel() comes straight here, without that first wait and without endEntry's store and
// score calls.
void Level::tweeningFunc1() { room::endRoutine(*this, tables_->level, kEndDelayMs, kEndPage); }

void Level::showCover(bool shown) { node(kCover)->visible = shown; }

void Level::showBack(bool shown) { node(kBack)->visible = shown; }

void Level::offer(tr::Node& thing) {
  thing.buttonMode = true;
  thing.on(tr::Ev::Press, this, &Level::addToInventory);
  if (taken(thing.name)) thing.visible = false;
}

// Goes by the thing's own number: when addToInventory swaps in the second item, given_ is marked
// for that item instead. A name that yields no number, or one past the item table, counts as not
// taken.
bool Level::taken(std::string_view thing) {
  auto n = bar_.thingNumber(thing);
  return n && bar_.hasItem(*n) && given_[static_cast<std::size_t>(*n)];
}

void Level::armHotspot(tr::Node& spot) {
  spot.buttonMode = true;
  spot.on(tr::Ev::Press, this, &Level::hitObject);
}

void Level::armCounterPiece(tr::Node& piece, int) {
  room::contentFault("'" + piece.name + "': this level has no counter items");
}

void Level::freefun(int n) { room::contentFault("this level has no freefun" + std::to_string(n)); }

// ---- operations by name ----

tr::HandlerKey Level::operationKey(const std::string& operation) const {
  // The serial comes from the name alone, so armWith and disarmOf arrive at the same key without
  // either having to store it.
  tr::HandlerKey key;
  key.object = this;
  key.serial = std::hash<std::string>{}(operation) | (std::uint64_t{1} << 62);
  return key;
}

bool Level::runOperation(std::string_view name) {
  auto op = tables_->operations.find(name);
  if (op == tables_->operations.end()) return false;
  op->second(*this);
  return true;
}

// The framework's two operations are matched before the table, so a table row under either name
// would not be armed. For a table operation the handler keeps its own copy of the name and looks
// it up at each press.
void Level::armWith(tr::Node& node, const std::string& operation) {
  node.buttonMode = true;
  if (operation == kTakeOperation) {
    node.on(tr::Ev::Press, this, &Level::addToInventory);
  } else if (operation == kUseOperation) {
    node.on(tr::Ev::Press, this, &Level::hitObject);
  } else if (tables_->operations.count(operation)) {
    node.on(tr::Ev::Press, operationKey(operation), [this, operation](tr::Event&) { runOperation(operation); });
  } else {
    room::contentFault("'" + node.name + "' armed with '" + operation + "', which the level does not have");
  }
}

// Has to split the names as armWith does, because the framework's two handlers are removed by
// method and the table's by key. buttonMode is left as it was.
void Level::disarmOf(tr::Node& node, const std::string& operation) {
  if (operation == kTakeOperation)
    node.off(tr::Ev::Press, this, &Level::addToInventory);
  else if (operation == kUseOperation)
    node.off(tr::Ev::Press, this, &Level::hitObject);
  else
    node.off(tr::Ev::Press, operationKey(operation));
}

// Both callbacks share ownership of one constant copy of the tables, so it outlives this object
// and serves each Level made from it.
LevelRegistration::LevelRegistration(const std::string& name, LevelTables tables) {
  auto shared = std::make_shared<const LevelTables>(std::move(tables));
  room::registerClass(name, [shared](const tr::Symbol* s) { return std::make_shared<Level>(s, shared); });
  room::registerTableCheck(name, [shared](const room::SceneView& scene) { return checkTables(*shared, scene); });
}

}  // namespace level8framework
