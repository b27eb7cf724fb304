#include "tests/support/ShellGame.h"

#include <gtest/gtest.h>

namespace testsupport {

TestLevel* ShellGame::playLevel(int n) {
  pressTile(n);
  // The level is created 10 ms after the page and starts 10 ms after it is shown: its clock
  // starts now, so waiting N seconds from here counts exactly N.
  wait(20);
  TestLevel* l = level();
  if (!l || l->number != n) {
    ADD_FAILURE() << "level " << n << " did not start";
    return nullptr;
  }
  return l;
}

TestLevel* ShellGame::level() {
  auto* l = dynamic_cast<TestLevel*>(shell().bgClip.get());
  return l && l->onStage() ? l : nullptr;
}

void ShellGame::finishLevel() {
  run("click bgClip.exitDoor");
  wait(2000);
}

bool ShellGame::complete(int n, int seconds) {
  if (shell().currentLabel() == shell::kResultPage) run("press nextbtnn");
  if (!playLevel(n)) return false;
  wait(seconds * 1000LL);
  finishLevel();
  return true;
}

}  // namespace testsupport
