// Level clocks and scores, the result page and the totals page.
#include "runtime/Runtime.h"
#include "shell/Mainclass.h"
#include "shell/Score.h"

namespace shell {

namespace {
// The level arrays have 13 slots with slot 0 unused, so this check guards each index taken from a
// caller.
bool validLevel(int level) { return level >= 1 && level <= kLevelCount; }
}  // namespace

void Mainclass::timerFunc(int level) {
  if (validLevel(level)) ++timeCount[level];
}

void Mainclass::startLevelClock(int level) {
  if (!validLevel(level)) return;
  auto& rt = tr::Runtime::current();
  // Cancelling comes before the id is overwritten; otherwise the old call would keep running with
  // no id to stop it, and the level would count two seconds per second.
  rt.cancel(tId[level]);
  // The shell owns the clocks: the call outlives whichever level or page started it.
  tr::OwnerScope shellScope(rt, nullptr);
  tId[level] = rt.every(this, 1000, [this, level] { timerFunc(level); });
}

void Mainclass::stopLevelClock(int level) {
  if (validLevel(level)) tr::Runtime::current().cancel(tId[level]);
}

bool Mainclass::clockRunning(int level) const {
  // Stopping a clock leaves its id in place, so a nonzero id alone proves nothing and the runtime
  // is asked too.
  return validLevel(level) && tId[level] != 0 && tr::Runtime::current().repeating(tId[level]);
}

void Mainclass::scoreFunc(int level) {
  if (!validLevel(level)) return;
  // The clock stops first so that the score and the stored time agree.
  stopLevelClock(level);
  gameScore[level] = scoreForSeconds(timeCount[level]);
}

void Mainclass::resultPage() {
  enterPage();
  referstring();
  // The count starts at 1, so the first result page makes it 2, and videoAdFun acts on even
  // counts.
  ++videoCnt;
  videoAdFun();
  node("nextbtnn")->buttonMode = true;
  node("nextbtnn")->on(tr::Ev::Press, this, &Mainclass::toLevelSelect);
  // A tile can set the level to 13 or 14, which have no score slot; those show 0.
  textField("levelscore_txt")->text = std::to_string(validLevel(lev) ? gameScore[lev] : 0);
  armRateAndMore();
}

void Mainclass::toLevelSelect() { gotoAndStop(kLevelSelectPage); }

void Mainclass::totalScrCalculation() {
  // The sums restart from zero because the page can be entered again in the same run.
  overallScore = 0;
  overallTime = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    overallScore += gameScore[n];
    overallTime += timeCount[n];
  }
}

void Mainclass::totalsPage() {
  enterPage();
  referstring();
  totalScrCalculation();
  // A total of 754 seconds splits into 12 minutes and 34 seconds.
  mint = twoDigits(overallTime / 60);
  sec = twoDigits(overallTime % 60);
  textField("totaltime_mc")->text = mint + ":" + sec;
  textField("totalscore_mc")->text = std::to_string(overallScore);
  node("Again_btn")->buttonMode = true;
  node("Again_btn")->on(tr::Ev::Press, this, &Mainclass::againfunc);
  after(10, [this] { armRateAndMore(); });
  // Focus changes leave the music alone here; the menu listens again.
  auto& app = tr::Runtime::current().app();
  app.off(tr::Ev::Activate, this, &Mainclass::onActivate);
  app.off(tr::Ev::Deactivate, this, &Mainclass::onDeactivate);
}

void Mainclass::againfunc() {
  final_refresh();
  stopAllSound();
  gotoAndStop(kMenuPage);
}

}  // namespace shell
