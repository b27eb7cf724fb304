#pragma once
// What levels, props and puzzles use of the shell, and nothing else of it: the contract of the
// game shell, reached through the shell that is running.
namespace room::shellcontract {

// The page a level ends on: the result page "escapepage", or the totals page "scorepage" that
// follows the last level.
enum class EndPage { Result, Totals };

// The shell's cover `ophide` over its options button, shown while an item panel is open.
void showOphide(bool shown);
// The options button, hidden when the exit starts.
void hideOptions();
// Level N's clock: tIdN gets a repeating call of timerFuncN every 1000 ms; stopping cancels it.
void startClock(int level);
void stopClock(int level);
// scoreFuncN: stops the clock and scores the level.
void scoreFunc(int level);
// Unlocks the next level and saves scores and times.
void incFunc();
// An interstitial advert if one is ready, else a request for one.
void interAdFun();
// The main timeline to that page.
void showEndPage(EndPage page);

// What answers the contract: the running game's shell, or a stand-in for a room played without
// it (a test's room on a scene of its own).
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void showOphide(bool shown) = 0;
  virtual void hideOptions() = 0;
  virtual void startClock(int level) = 0;
  virtual void stopClock(int level) = 0;
  virtual void scoreFunc(int level) = 0;
  virtual void incFunc() = 0;
  virtual void interAdFun() = 0;
  virtual void showEndPage(EndPage page) = 0;
};

// Has `standIn` answer the contract in the shell's place; null gives it back to the shell.
void answerWith(Shell* standIn);

}  // namespace room::shellcontract
