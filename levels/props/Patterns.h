#pragma once
// The prop patterns of the first generation that act on the level: the solved display of a
// lock, the icon state that a panel content gives its item, and the exit prop.
#include <string>
#include <vector>

#include "levels/props/Prop.h"
#include "levels/puzzles/Protocol.h"

namespace props {

// Solved display: frame 1 arms the view link to the lock's view; frame 2 (open), once the
// lock's solved flag is set, shows the lock's pieces (inside `holder`, "" for the prop) at its
// targets, and offers the things inside.
struct SolvedDisplay {
  std::string link{};
  std::string view{};
  std::string solved{};
  std::string holder{};
  std::vector<int> targets{};
  std::vector<std::string> things{};
};
PropClass solvedDisplay(PropClass rows, const SolvedDisplay& d);

// Icon state: on each of these frames the panel content sends item N's clip in the bar to the
// same frame, so the item shows in the bar what the panel showed.
PropClass iconStates(PropClass rows, int item, const std::vector<int>& frames);

// Exit prop: on `frame` the back button and the shell's options button are hidden, and
// `delayMs` later (endfnn) the level's end routine runs, then the level is scored and saved, and
// where `asksInterstitial` an interstitial advert is asked for.
PropClass exitFrame(PropClass rows, int frame, int delayMs, bool asksInterstitial = false);

// Exit prop of the later rooms: on `frame` the level's children `shows` are shown and `hides`
// hidden, the shell's options button hidden, the game saved (incFunc) and then the level scored
// (or scored first, then saved, where `scoresFirst`; or only scored, where not `saves`: the last
// level's exit), and `delayMs` later the level's end routine runs.
struct SavingExit {
  int frame = 0;
  std::vector<std::string> shows{};
  std::vector<std::string> hides{};
  int delayMs = 0;
  puzzles::StepReach reach = puzzles::StepReach::OnlyWhileShown;
  bool scoresFirst = false;
  bool saves = true;
};
PropClass savingExit(PropClass rows, const SavingExit& e);

}  // namespace props
