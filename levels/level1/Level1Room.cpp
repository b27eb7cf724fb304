// Level 1: construction, the start, navigation between the views and the end routine.
#include "levels/level1/Level1Room.h"

#include <stdexcept>

#include "levels/level1/Level1TableCheck.h"
#include "levels/level1framework/Framework.h"
#include "levels/level1framework/Strip.h"
#include "levels/room/Names.h"
#include "levels/room/Registration.h"
#include "levels/room/StartAndEnd.h"
#include "levels/room/WhiteGlow.h"

namespace level1 {

namespace {
// The shell creates the level by its name.
const bool registered = [] {
  // Runs while the static constant is initialised, so the factory and the table check are both
  // registered under "level1" without any call from elsewhere. The two names must stay the same as
  // the one the shell asks for.
  room::registerClass("level1", [](const tr::Symbol* s) { return std::make_shared<Level>(s); });
  room::registerTableCheck("level1", checkTables);
  return true;
}();
}  // namespace

namespace sc = room::shellcontract;
using level1framework::kInput;

namespace {
constexpr int kLevel = 1;
}  // namespace

// The strip is built in the initialiser list because exposeFields() calls it through strip_. The
// scripts are attached per view: kRoom gets roomView(), and labels "s2" to "s15" share
// closeUpView(), each lambda holding its own view number.
Level::Level(const tr::Symbol* symbol)
    : tr::Clip(symbol),
      glow(room::selectedItemGlow()),
      glow1(room::selectedSlotGlow()),
      strip_(std::make_shared<level1framework::Strip>(*this, kItems)) {
  markAsOwner();
  exposeFields();
  // Frame 1 is only a way in: the level goes on to the room view in the same event.
  addFrameScript(1, [this] { gotoAndStop(kRoom); });
  addFrameScript(kRoom, [this] { roomView(); });
  for (int view = 2; view <= 15; ++view) addFrameScript(viewLabel(view), [this, view] { closeUpView(view); });
}

void Level::exposeFields() {
  auto& f = fields();
  f.expose("game", game);
  f.expose("p3", p3);
  f.exposeFamily("temp", temp);
  // An optional goes out through a function, which gives an empty field value until selectFun()
  // has stored an item number.
  f.expose("dummy", [this]() -> tr::FieldValue {
    if (dummy) return *dummy;
    return {};
  });
  f.expose("dummyObjMc", dummyObjMc);
  f.exposeFamily("a", a);
  f.expose("p1", p1);
  f.expose("p2", p2);
  f.expose("p4", p4);
  f.expose("c2", c2);
  f.expose("myvar1", myvar1);
  f.expose("myvar2", myvar2);
  f.expose("vrj1", vrj1);
  f.expose("vrj2", vrj2);
  f.expose("vrj3", vrj3);
  f.expose("vrj4", vrj4);
  strip_->exposeFields(f);
}

// ---- the start ---------------------------------------------------------------------------------

void Level::startFunc() {
  // Comes before the guard, so it happens on each entry to the room view; what follows the guard
  // happens once, on the first entry.
  sc::showOphide(false);
  if (game) return;
  sc::startClock(kLevel);
  strip_->start();
  node("stop_mc")->visible = false;
  game = true;
  for (int n = 1; n <= kItems; ++n) item(n).on(kInput, this, &Level::selectFun);
}

void Level::hitFunC() {
  for (int n = 1; n <= kHitAreas; ++n) {
    auto area = node("hit" + std::to_string(n));
    area->buttonMode = true;
    area->on(kInput, this, &Level::hitfun);
  }
}

void Level::hitfun(tr::Event& e) {
  auto n = room::numberAfter(e.currentTarget->name, "hit");
  if (!n || *n < 1 || *n > kHitAreas) return;
  // Hit area 1 leads to the colour lock's clue.
  if (*n == 1) a[17] = true;
  // The range test above keeps the label within the scripted close-ups: hit1 gives "s2" and hit14
  // gives "s15".
  gotoAndStop(viewLabel(*n + 1));
}

void Level::btn_fun() { gotoAndStop(kRoom); }

// Runs again whenever the room view is entered, for instance after btn_fun(). The hit areas and
// arrows are therefore armed on each entry, while startFunc() protects its one-time part with
// game.
void Level::roomView() {
  stop();
  startFunc();
  hitFunC();
  strip_->arrows().arm(this, &Level::Next_fun, &Level::prav_fun);
  syncRoom();
}

// ---- the room that props and locks see -------------------------------------------------------

int Level::levelNumber() const { return kLevel; }

// Returns a reference, so callers can set a flag as well as read it. Names are tried as single
// flags first, then as "a" plus a number, then as the strip's taken prefix plus a number; a name
// that fits none of them throws.
bool& Level::flag(std::string_view name) {
  struct Single {
    const char* name;
    bool Level::*flag;
  };
  static constexpr Single kSingles[] = {
      {"game", &Level::game}, {"p1", &Level::p1},     {"p2", &Level::p2},         {"p3", &Level::p3},
      {"p4", &Level::p4},     {"c2", &Level::c2},     {"myvar1", &Level::myvar1}, {"myvar2", &Level::myvar2},
      {"vrj1", &Level::vrj1}, {"vrj2", &Level::vrj2}, {"vrj3", &Level::vrj3},     {"vrj4", &Level::vrj4},
  };
  for (const auto& s : kSingles)
    if (name == s.name) return this->*s.flag;
  // Element 0 is unused and a has 18 elements, so "a16" gives a[16], while "a0" and "a18" are not
  // accepted here.
  if (auto n = room::numberAfter(name, "a"); n && *n >= 1 && *n < static_cast<int>(a.size()))
    return a[static_cast<std::size_t>(*n)];
  if (auto n = room::numberAfter(name, strip_->bar().shape().takenPrefix); n && *n >= 1 && *n <= kItems)
    return temp[static_cast<std::size_t>(*n)];
  throw std::logic_error("level 1 has no flag named '" + std::string(name) + "'");
}

// Throws because there is no counter a reference could be returned to.
int& Level::count(std::string_view name) {
  throw std::logic_error("level 1 has no count named '" + std::string(name) + "'");
}

void Level::showCover(bool shown) { node("stop_mc")->visible = shown; }

void Level::showBack(bool shown) { node(kBackButton)->visible = shown; }

tr::Ref<tr::Clip> Level::itemClip(int n) { return strip_->bar().itemClip(n); }

// Required by the room interface; a call here means the content uses a piece this level does not
// support, so it is reported as a content fault.
void Level::armCounterPiece(tr::Node& piece, int) {
  room::contentFault("'" + piece.name + "': level 1 has no counter items");
}

void Level::freefun(int n) { room::contentFault("level 1 has no freefun" + std::to_string(n)); }

// ---- the end -----------------------------------------------------------------------------------

void Level::tweeningFunc() { room::endRoutine(*this, kLevel, level1framework::kEndDelayMs, level1framework::kEndPage); }

}  // namespace level1
