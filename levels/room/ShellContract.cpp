#include "levels/room/ShellContract.h"

#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace room::shellcontract {

void showOphide(bool shown) { shell::theShell().node("ophide")->visible = shown; }

void hideOptions() { shell::theShell().node("options")->visible = false; }

void startClock(int level) { shell::theShell().startLevelClock(level); }

void stopClock(int level) { shell::theShell().stopLevelClock(level); }

void scoreFunc(int level) { shell::theShell().scoreFunc(level); }

void incFunc() { shell::theShell().incFunc(); }

void interAdFun() { shell::theShell().interAdFun(); }

void showEndPage(EndPage page) {
  shell::theShell().gotoAndStop(page == EndPage::Totals ? shell::kTotalsPage : shell::kResultPage);
}

}  // namespace room::shellcontract
