#include "tests/support/FirstGenerationRoom.h"

#include "levels/generation1/Level.h"
#include "levels/props/Prop.h"
#include "levels/room/PropActions.h"
#include "levels/room/Registration.h"
#include "levels/room/ShellContract.h"

namespace testsupport {

namespace {

using generation1::RoomTables;

RoomTables tables() {
  RoomTables t;
  t.level = 99;
  t.items = 33;
  // Entry n is the view that hit area n leads to; the empty entry 0 keeps the numbering from 1.
  t.bg1array = {"", "zoom1", "zoom2", "zoom3"};
  std::vector<int> things;
  for (int n = 1; n <= t.items; ++n) things.push_back(n);
  t.views = {
      {.label = "bg1", .things = things},
      {.label = "zoom1", .hotspots = {"cabinet.hitstobj1"}},
      {.label = "zoom2", .links = {{"drawer", "zoom3"}, {"latch", "zoom4", "open2"}}},
      {.label = "zoom3", .links = {{"shelf", "zoom2"}}},
  };
  t.paging = {.nextLast = 19, .prevFirst = 21};
  t.panels = {{.panel = 1, .item = 5, .gate = "open3", .drop = "th6", .dropGuard = "fr1"},
              {.panel = 2, .item = 7, .gate = "open4"},
              {.panel = 3, .item = 8}};
  t.useRules = {{.items = {1}, .hotspot = 1, .flags = {"use1"}, .prop = "cabinet", .frame = 2},
                {.items = {9}, .hotspot = 2, .flags = {"use2"}, .prop = "panel2.paper", .frame = 2}};
  t.freefuns = {{.n = 1, .flag = "open1", .guard = "fr2", .item = 3}};
  // Each name stands for a numbered family, th1 to th33 for instance. The flags named in the rows
  // above all fall within these counts.
  t.flags = {{"th", 33}, {"open", 5}, {"use", 2}, {"fr", 2}};
  return t;
}

const generation1::LevelRegistration level("fixture_firstGeneration", tables());
// The contents of panels 1 and 2.
const props::PropRegistration chest("fixture_chest", props::PropClass{}.add(1, room::offer("thing6")));
// Frame 1 waits for item 9 on hitstobj2; the use rule then moves the paper to frame 2, whose
// action turns item 7's icon to its frame 2.
const props::PropRegistration paper("fixture_paper",
                                    props::PropClass{}.add(1, room::hotspot("hitstobj2")).add(2, room::icon(7, 2)));

// The shell's part in the room's life, at the root of the scene: its cover `ophide` over its
// options button, and the clock's starts and stops, which the driver reads as fields.
class ShellStandIn : public tr::Clip, public room::shellcontract::Shell {
 public:
  explicit ShellStandIn(const tr::Symbol* symbol) : tr::Clip(symbol) {
    fields().expose("clockStarts", clockStarts_);
    fields().expose("clockRunning", clockRunning_);
    fields().expose("interstitials", interstitials_);
    room::shellcontract::answerWith(this);
  }
  // Withdraws the pointer given in the constructor, so that no shell call reaches a destroyed
  // clip.
  ~ShellStandIn() override { room::shellcontract::answerWith(nullptr); }

  void showOphide(bool shown) override { node("ophide")->visible = shown; }
  void hideOptions() override { node("options")->visible = false; }
  void startClock(int) override {
    ++clockStarts_;
    clockRunning_ = true;
  }
  void stopClock(int) override { clockRunning_ = false; }
  // Scoring ends the clock just as stopClock does; neither lowers the count of starts.
  void scoreFunc(int) override { clockRunning_ = false; }
  void incFunc() override {}
  void interAdFun() override { ++interstitials_; }
  void showEndPage(room::shellcontract::EndPage) override {}

 private:
  int clockStarts_ = 0;
  bool clockRunning_ = false;
  int interstitials_ = 0;
};

// The value is unused; initialising it is what runs the registration.
const bool standInRegistered = [] {
  room::registerClass("FixtureShell", [](const tr::Symbol* s) { return std::make_shared<ShellStandIn>(s); });
  return true;
}();

}  // namespace

FirstGenerationRoom::FirstGenerationRoom(bool started)
    : PlayedGame(1, {}, std::string(TR_TESTS_DIR) + "/fixtures/scenes/first-generation-room.json") {
  if (started) wait(10);
}

// The cast is to a reference, so a bgClip that is not a room throws std::bad_cast instead of
// giving null.
room::Room& FirstGenerationRoom::room() { return dynamic_cast<room::Room&>(*game().root()->node("bgClip")); }

}  // namespace testsupport
