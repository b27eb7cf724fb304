#include "tests/support/TestLevel.h"

#include <vector>

#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace testsupport {

namespace {

// What a level's exit asks of the shell, in the order of its row.
enum class Call { HideOptions, Score, Inc, InterAd, EndRoutine };

// The two delays add up: at level 8 the page changes 300 + 500 = 800 ms after the exit, at level 1
// after 400 + 1000 = 1400 ms.
struct EndRow {
  std::vector<Call> atExit;
  int delayMs;
  std::vector<Call> afterDelay;
  int pageDelayMs;  // from the end routine to the page change
};

// The tests run from low to high, so `level <= 6` means 2 to 6 and `level <= 11` means 8 to 11.
EndRow endRow(int level) {
  using C = Call;
  // Up to level 6 the end routine comes before Score, so the clock has stopped when the score is
  // asked for. From level 7 on, Score comes at the exit, while the clock still runs.
  if (level == 1) return {{C::HideOptions}, 400, {C::EndRoutine, C::Score, C::Inc, C::InterAd}, 1000};
  if (level <= 6) return {{C::HideOptions}, 400, {C::EndRoutine, C::Score, C::Inc}, 1000};
  if (level == 7) return {{C::HideOptions, C::Score, C::Inc}, 400, {C::EndRoutine}, 1000};
  if (level <= 11) return {{C::HideOptions, C::Inc, C::Score}, 300, {C::EndRoutine}, 500};
  // The last level makes no Inc call.
  return {{C::HideOptions, C::Score}, 300, {C::EndRoutine}, 500};
}

// The schematic look of the stand-in room, so that pictures of the level page read as a room.
tr::Symbol makeSymbol(const std::string& name, double w, double h, const char* caption, tr::Color fill) {
  tr::Symbol s;
  s.name = name;
  s.width = w;
  s.height = h;
  tr::FrameDef frame;
  frame.look.fill = fill;
  frame.look.outline = tr::Color{40, 28, 16, 255};
  frame.look.corner = 10;
  frame.look.caption = caption;
  frame.look.captionSize = 26;
  // A single frame and no placements: the children are added in code by the level's constructor.
  s.frames.push_back(frame);
  return s;
}

const tr::Symbol& roomSymbol() {
  // Static, because clips are given the symbol's address and it has to stay valid for all of them.
  static const tr::Symbol s = makeSymbol("testRoom", 1280, 720, "", tr::Color{58, 66, 82, 255});
  return s;
}
const tr::Symbol& exitDoorSymbol() {
  static const tr::Symbol s = makeSymbol("testExitDoor", 200, 320, "exit door", tr::Color{122, 74, 36, 255});
  return s;
}
const tr::Symbol& panelButtonSymbol() {
  static const tr::Symbol s = makeSymbol("testPanelButton", 220, 80, "item panel", tr::Color{232, 176, 74, 255});
  return s;
}

void call(Call c, TestLevel& level) {
  // Handled before the shell is looked up, since endRoutine() does that itself; its case in the
  // switch only completes the enum.
  if (c == Call::EndRoutine) return level.endRoutine();
  shell::Mainclass* shell = shell::shellOf(level);
  if (!shell) return;
  switch (c) {
    case Call::HideOptions: shell->node("options")->visible = false; break;
    case Call::Score: shell->scoreFunc(level.number); break;
    case Call::Inc: shell->incFunc(); break;
    case Call::InterAd: shell->interAdFun(); break;
    case Call::EndRoutine: break;
  }
}

}  // namespace

TestLevel::TestLevel(const tr::Symbol*, int n) : tr::Clip(&roomSymbol()), number(n) {
  markAsOwner();
  name = "level" + std::to_string(n);
  auto button = [this](const tr::Symbol& symbol, const char* instance, double x, double y, void (TestLevel::*click)()) {
    auto b = std::make_shared<tr::Clip>(&symbol);
    b->name = instance;
    b->x = x;
    b->y = y;
    b->buttonMode = true;
    b->on(tr::Ev::Click, this, click);
    addChild(b);
  };
  button(exitDoorSymbol(), "exitDoor", 540, 200, &TestLevel::finish);
  button(panelButtonSymbol(), "itemPanel", 80, 300, &TestLevel::togglePanel);
  fields().expose("starts", starts);
  fields().expose("exiting", exiting);
  addFrameScript(1, [this] { after(10, [this] { startGame(); }); });
}

void TestLevel::startGame() {
  shell::Mainclass* shell = shell::shellOf(*this);
  if (!shell) return;
  shell->node("ophide")->visible = false;
  // A later start still hides `ophide` but leaves the running clock alone.
  if (starts++ == 0) shell->startLevelClock(number);
}

void TestLevel::togglePanel() {
  shell::Mainclass* shell = shell::shellOf(*this);
  // After the exit has begun, a panel press changes nothing.
  if (!shell || exiting) return;
  panelOpen = !panelOpen;
  shell->node("ophide")->visible = panelOpen;
}

void TestLevel::finish() {
  // A second click on the door must not score or count the level twice; `exiting` is never reset.
  if (exiting) return;
  exiting = true;
  EndRow row = endRow(number);
  for (Call c : row.atExit) call(c, *this);
  // `row` is captured by copy, as it is a local that is gone when the timer fires.
  after(row.delayMs, [this, row] {
    for (Call c : row.afterDelay) call(c, *this);
  });
}

void TestLevel::endRoutine() {
  shell::Mainclass* shell = shell::shellOf(*this);
  if (!shell) return;
  // The clock stops at once and only the page waits, so the page delay adds nothing to the level's
  // time.
  shell->stopLevelClock(number);
  int delay = endRow(number).pageDelayMs;
  const char* page = number == shell::kLevelCount ? shell::kTotalsPage : shell::kResultPage;
  after(delay, [this, page] {
    // Looked up again because the level may have left the shell during the delay.
    if (auto* s = shell::shellOf(*this)) s->gotoAndStop(page);
  });
}

ScopedTestLevels::ScopedTestLevels() {
  auto& registry = tr::ClassRegistry::global();
  for (int n = 1; n <= shell::kLevelCount; ++n) {
    std::string name = "level" + std::to_string(n);
    // Copied before add() replaces the entry. Scopes that overlap must end in reverse order, or an
    // older one's classes come back too early.
    if (const tr::ClipFactory* f = registry.find(name)) saved_[name] = *f;
    registry.add(name, [n](const tr::Symbol* s) { return std::make_shared<TestLevel>(s, n); });
  }
}

ScopedTestLevels::~ScopedTestLevels() {
  auto& registry = tr::ClassRegistry::global();
  for (int n = 1; n <= shell::kLevelCount; ++n) {
    std::string name = "level" + std::to_string(n);
    auto it = saved_.find(name);
    // A name that had no class before gets one that makes nothing.
    registry.add(name, it != saved_.end() ? it->second : tr::ClipFactory([](const tr::Symbol*) {
                   return std::shared_ptr<tr::Clip>();
                 }));
  }
}

ScopedClass::ScopedClass(std::string name, tr::ClipFactory factory) : name_(std::move(name)) {
  auto& registry = tr::ClassRegistry::global();
  if (const tr::ClipFactory* f = registry.find(name_)) saved_ = *f;
  // Uses `name_`, since `name` was moved from above.
  registry.add(name_, std::move(factory));
}

ScopedClass::~ScopedClass() {
  // An empty `saved_` means the name had no class before; it then gets a factory that returns
  // null.
  tr::ClassRegistry::global().add(
      name_, saved_ ? saved_ : tr::ClipFactory([](const tr::Symbol*) { return std::shared_ptr<tr::Clip>(); }));
}

}  // namespace testsupport
