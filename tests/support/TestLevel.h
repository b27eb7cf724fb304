#pragma once
// Stand-in levels for testing the shell: each follows the shell's contract the way a real level
// does. Its start (10 ms after it is shown) hides `ophide` and, the first time, starts its clock;
// its exit runs that level's row of the end sequence. They exist only while a ScopedTestLevels
// is alive, under the names "level1" to "level12".
#include <map>
#include <memory>
#include <string>

#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"

namespace testsupport {

class TestLevel : public tr::Clip {
 public:
  TestLevel(const tr::Symbol* symbol, int number);

  const int number;
  int starts = 0;        // level starts seen (the clock starts at the first)
  bool exiting = false;  // the exit has begun
  bool panelOpen = false;

  // The exit door: the level's row of the end sequence (scores, saves, the end routine).
  void finish();
  // The end routine alone: stops the clock and, after the level's delay, leaves for the result
  // page (the totals page after level 12).
  void endRoutine();
  // An item panel opening or closing covers or uncovers the options button.
  void togglePanel();

 private:
  void startGame();
};

// Registers the test levels for as long as it lives; the classes registered before come back.
class ScopedTestLevels {
 public:
  ScopedTestLevels();
  ~ScopedTestLevels();
  ScopedTestLevels(const ScopedTestLevels&) = delete;
  ScopedTestLevels& operator=(const ScopedTestLevels&) = delete;

 private:
  std::map<std::string, tr::ClipFactory> saved_;
};

// Registers a class under a name for as long as it lives (to stand in for a game class).
class ScopedClass {
 public:
  ScopedClass(std::string name, tr::ClipFactory factory);
  ~ScopedClass();
  ScopedClass(const ScopedClass&) = delete;
  ScopedClass& operator=(const ScopedClass&) = delete;

 private:
  std::string name_;
  tr::ClipFactory saved_;
};

}  // namespace testsupport
