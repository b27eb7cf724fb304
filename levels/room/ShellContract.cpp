#include "levels/room/ShellContract.h"

#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace room::shellcontract {

namespace {

// The shell of the game that is running.
class GameShell final : public Shell {
 public:
  void showOphide(bool shown) override { shell::theShell().node("ophide")->visible = shown; }
  void hideOptions() override { shell::theShell().node("options")->visible = false; }
  void startClock(int level) override { shell::theShell().startLevelClock(level); }
  void stopClock(int level) override { shell::theShell().stopLevelClock(level); }
  void scoreFunc(int level) override { shell::theShell().scoreFunc(level); }
  void incFunc() override { shell::theShell().incFunc(); }
  void interAdFun() override { shell::theShell().interAdFun(); }
  void showEndPage(EndPage page) override {
    shell::theShell().gotoAndStop(page == EndPage::Totals ? shell::kTotalsPage : shell::kResultPage);
  }
};

Shell* standIn = nullptr;

Shell& answering() {
  static GameShell game;
  return standIn ? *standIn : game;
}

}  // namespace

void answerWith(Shell* shell) { standIn = shell; }

void showOphide(bool shown) { answering().showOphide(shown); }

void hideOptions() { answering().hideOptions(); }

void startClock(int level) { answering().startClock(level); }

void stopClock(int level) { answering().stopClock(level); }

void scoreFunc(int level) { answering().scoreFunc(level); }

void incFunc() { answering().incFunc(); }

void interAdFun() { answering().interAdFun(); }

void showEndPage(EndPage page) { answering().showEndPage(page); }

}  // namespace room::shellcontract
