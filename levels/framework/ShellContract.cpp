/*
 * Each function passes one request on to the object theShell() returns, fetched anew on every
 * call, so nothing is held here between calls and callers need not include the shell's headers.
 */
#include "levels/framework/ShellContract.h"

#include "shell/Mainclass.h"
#include "shell/ShellAccess.h"

namespace framework::shellcontract {

void showOphide(bool shown) { shell::theShell().node("ophide")->visible = shown; }

void hideOptions() { shell::theShell().node("options")->visible = false; }

void startClock(int level) { shell::theShell().startLevelClock(level); }

void stopClock(int level) { shell::theShell().stopLevelClock(level); }

void scoreFunc(int level) { shell::theShell().scoreFunc(level); }

void incFunc() { shell::theShell().incFunc(); }

void interAdFun() { shell::theShell().interAdFun(); }

void showResultPage() { shell::theShell().gotoAndStop(shell::kResultPage); }

}  // namespace framework::shellcontract
