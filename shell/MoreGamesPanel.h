#pragma once
// The more-games panel (`gamesPanel_mc`): a list of seventeen links to the developer's other
// games, scrolled a row at a time by two pulsing arrows, and a close button that slides it away.
// Nothing in the game opens it; it is seen only where a page lays it out.
#include <array>
#include <string>

#include "runtime/Clip.h"

namespace shell {

class MoreGamesPanel : public tr::Clip {
 public:
  explicit MoreGamesPanel(const tr::Symbol* symbol);

  bool movePanVar = false;                // a scroll move is under way
  std::array<std::string, 18> linkArray;  // index 1 to 17, in the order of link1 to link17
  int lk = 0;

  void scrollUp();
  void scrollDown();
  void linkPressed(tr::Event& e);
  void closePanel();

 private:
  void setUp();
  void scrollTo(double y);
};

// The link number of a button's instance name: "link9" gives 9, "link17" gives 17.
int linkNumber(const std::string& name);

}  // namespace shell
