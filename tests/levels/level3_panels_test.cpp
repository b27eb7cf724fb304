// Level 3's item panels: the note, the purse, the colour card and the jar label slide in when
// their item is selected; closing puts the item back, except the purse once it gave up the matches.
#include "tests/levels/room_game.h"

namespace {

struct PanelCase {
  const char* name;
  int item, panel;
  std::vector<std::string> inside;  // pressed in the open panel
  bool dropped;                     // the close removes the item for good
  std::string iconFrame;            // the item's look in the bar afterwards
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

const PanelCase kPanels[] = {
    {"note", 3, 1, {}, false, "1"},
    {"purseLeftShut", 4, 2, {}, false, "1"},
    {"purseOpenedMatchesLeft", 4, 2, {"obj.ac"}, false, "2"},
    {"purseEmptied", 4, 2, {"obj.ac", "obj.thing5"}, true, "2"},
    {"cardTurned", 7, 3, {"card.sa"}, false, "2"},
    {"cardTurnedBack", 7, 3, {"card.sa", "card.sa1"}, false, "1"},
    {"jarLabel", 12, 4, {}, false, "1"},
};

class Level3Panel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(Level3Panel, ClosingPutsTheItemBackUnlessItGaveUpItsThing) {
  const PanelCase& c = GetParam();
  roomtest::RoomGame g(1, 3);
  g.take(c.item);
  g.take(17);
  std::string k = std::to_string(c.panel), item = "bgClip.storagedevice.stobj" + std::to_string(c.item);
  g.run("press " + item);
  EXPECT_TRUE(g.level().panelvar1);
  EXPECT_EQ(g.get("ophide.visible"), "true");
  EXPECT_EQ(g.get(item + ".visible"), "false");
  g.wait(500);
  for (const auto& child : c.inside) g.run("press bgClip.panel" + k + "." + child);
  g.run("click bgClip.panel" + k + ".close" + k);
  EXPECT_FALSE(g.level().panelvar1);
  EXPECT_EQ(g.get("ophide.visible"), "false");
  EXPECT_EQ(g.get(item + ".visible"), c.dropped ? "false" : "true");
  EXPECT_EQ(g.get(item + ".frame"), c.iconFrame);
  // The gap closes behind a dropped item.
  EXPECT_EQ(g.bar().item(17).refid, c.dropped ? 1 : 2);
  if (c.dropped) {
    EXPECT_EQ(g.bar().item(5).refid, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3Panel, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
