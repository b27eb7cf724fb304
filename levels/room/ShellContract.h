#pragma once
// What levels, props and puzzles use of the shell, and nothing else of it: the contract of the
// game shell, reached through the shell that is running.
namespace room::shellcontract {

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
// The page a level ends on: the result page "escapepage", or the totals page "scorepage" that
// follows the last level.
enum class EndPage { Result, Totals };
// The main timeline to that page.
void showEndPage(EndPage page);

}  // namespace room::shellcontract
