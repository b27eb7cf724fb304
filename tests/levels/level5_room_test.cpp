// Level 5's room: its hit areas and view links, the way back, the room view's copies, item 8's
// panel, the props' animations and the exit.
#include "tests/levels/level5_game.h"

namespace {

using level5test::Level5Game;

// One game runs through all twenty areas. Each pass presses its area from the room, so the way
// back has to work before the next pass can start, and one broken return also fails the areas
// after it.
TEST(Level5Room, RoomViewHitAreasLeadToTheirViews) {
  Level5Game g;
  // Indexed by the hit area's number minus one: hit10 leads to views[9], "zoom12". The views don't
  // simply ascend, since hit18 leads to "zoom28" and hit19 to "zoom27", so a new entry must keep
  // its area's position.
  const char* views[] = {"zoom1",  "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom7",  "zoom8",
                         "zoom9",  "zoom10", "zoom12", "zoom13", "zoom14", "zoom16", "zoom17",
                         "zoom21", "zoom22", "zoom25", "zoom28", "zoom27", "zoom30"};
  for (int n = 1; n <= 20; ++n) {
    g.run("press bgClip.hit" + std::to_string(n));
    EXPECT_EQ(g.label(), views[n - 1]) << "hit" << n;
    g.run("press bgClip.back_btn");
    EXPECT_EQ(g.label(), "bg1") << "back from hit" << n;
  }
}

struct LinkCase {
  const char* from;
  const char* press;
  const char* to;
  // Set before the view is entered. The chair link is tested with "open1" and the green box link
  // with "open11", both in their own views and from the room.
  std::vector<const char*> flags;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.from << " " << c.press; }

class Level5ViewLink : public ::testing::TestWithParam<LinkCase> {};

// Every link leads to its view, and back from there always leads to the room.
TEST_P(Level5ViewLink, LeadsToItsViewAndBackToTheRoom) {
  const LinkCase& c = GetParam();
  Level5Game g;
  for (const char* f : c.flags) g.flag(f) = true;
  // The game already stands in the room when the flags are set. The detour makes a case that
  // starts from "bg1" enter it anew, with its flags in place.
  g.go("zoom11");
  g.go(c.from);
  g.run(std::string("press bgClip.") + c.press);
  EXPECT_EQ(g.label(), c.to);
  g.run("press bgClip.back_btn");
  EXPECT_EQ(g.label(), "bg1");
}

INSTANTIATE_TEST_SUITE_P(Level5, Level5ViewLink,
                         ::testing::Values(LinkCase{"zoom22", "vd", "zoom25", {}}, LinkCase{"zoom22", "ve", "zoom21", {}},
                                           LinkCase{"zoom22", "jump.al", "zoom23", {}},
                                           LinkCase{"zoom25", "bag.vb", "zoom24", {}},
                                           LinkCase{"zoom30", "door.vj", "zoom29", {}},
                                           LinkCase{"zoom17", "greenbox.fg", "zoom18", {"open11"}},
                                           LinkCase{"zoom1", "chair.zs", "zoom2", {"open1"}},
                                           LinkCase{"bg1", "chair.zs", "zoom2", {"open1"}},
                                           LinkCase{"bg1", "greenbox.fg", "zoom18", {"open11"}}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "zoom17"
                           // with "greenbox.fg" becomes "zoom17_greenbox_fg". The leading view
                           // keeps the names apart where two cases press the same link, as
                           // "chair.zs" does from "zoom1" and "bg1".
                           std::string n = std::string(info.param.from) + "_" + info.param.press;
                           for (char& ch : n)
                             if (ch == '.') ch = '_';
                           return n;
                         });

// A refused press returns a non-empty text, an accepted one an empty string. The chair's other
// part, "ag", is pressed as well and must leave both the flag and the chair's frame as they were.
TEST(Level5Room, TheRoomsChairTakesNoPressUntilTheChairIsMoved) {
  Level5Game g;
  EXPECT_NE(g.refused("press bgClip.chair.zs"), "");
  g.run("press bgClip.chair.ag");
  EXPECT_FALSE(g.flag("open1"));
  EXPECT_EQ(g.frameOf("chair"), "1");
}

TEST(Level5Room, TheRoomHidesTheKeysAndThingsAlreadyTaken) {
  Level5Game g;
  for (const char* f : {"use3", "use8", "th1", "th4", "th8"}) g.flag(f) = true;
  // Leaving and coming back makes the room read the flags set above, which were changed while it
  // was already shown.
  g.go("zoom1");
  g.go("bg1");
  for (const char* shown : {"key1", "key2", "key4", "key5", "key6", "key7"})
    EXPECT_EQ(g.get(std::string("bgClip.") + shown + ".visible"), "true") << shown;
  for (const char* hidden : {"key3", "key8", "thing1", "thing4", "thing8"})
    EXPECT_EQ(g.get(std::string("bgClip.") + hidden + ".visible"), "false") << hidden;
  // The close view has its own copy of thing 8, which has to follow the same flag as the room's
  // copy.
  g.go("zoom7");
  EXPECT_EQ(g.get("bgClip.thing8.visible"), "false");
}

struct SyncCase {
  const char* view;
  std::vector<const char*> flags;
  const char* prop;
  const char* frame;
};
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.view << " " << c.prop; }

class Level5ViewSync : public ::testing::TestWithParam<SyncCase> {};

// The frame is read straight after entry with no wait, so each case pins what the entry itself
// shows, not what a later timed step brings.
TEST_P(Level5ViewSync, ShowsThePropInTheStateOfTheFlags) {
  const SyncCase& c = GetParam();
  Level5Game g;
  for (const char* f : c.flags) g.flag(f) = true;
  g.go("zoom11");
  g.go(c.view);
  EXPECT_EQ(g.frameOf(c.prop), c.frame);
}

// A prop's frame can depend on the view as well as the flag. In "zoom30" the colour locker shows
// frame 2 for "use23" but stays on frame 1 for "open20" alone. Locker 1 with its three locks
// turned is on frame 2, while locker 2 with its drawer flag "open3" set is on frame 3.
INSTANTIATE_TEST_SUITE_P(
    Level5, Level5ViewSync,
    ::testing::Values(SyncCase{"zoom12", {"dr1", "dr2", "dr3"}, "locker1", "2"},
                      SyncCase{"zoom12", {"dr4", "dr5", "open3"}, "locker2", "3"},
                      SyncCase{"bg1", {"dr8", "open5"}, "draw4", "2"},
                      SyncCase{"zoom12", {"use20"}, "draw5.lock9", "3"},
                      SyncCase{"bg1", {"open13"}, "draw5", "2"},
                      SyncCase{"zoom16", {"use18", "open10"}, "box", "3"},
                      SyncCase{"zoom28", {"open18"}, "colorlocker", "2"},
                      SyncCase{"zoom30", {"use23"}, "colorlocker", "2"},
                      SyncCase{"zoom30", {"open20"}, "colorlocker", "1"},
                      SyncCase{"bg1", {"open15"}, "paintclue", "7"},
                      SyncCase{"zoom22", {"open16"}, "bag", "2"},
                      SyncCase{"zoom18", {"open12"}, "cot", "2"}),
    [](const auto& info) {
      // The frame is part of the name because two cases share the view "zoom30" and the prop
      // "colorlocker"; without it their names would collide, and test names within a suite must be
      // unique.
      std::string n = std::string(info.param.view) + "_" + info.param.prop + "_frame" + info.param.frame;
      for (char& ch : n)
        if (ch == '.') ch = '_';
      return n;
    });

// A lock used before its view was left finishes on the next entry: "zoom12" shows lock 9 turned
// and opens the fifth drawer 400 ms later.
TEST(Level5Room, TheFifthDrawerOpensOnEntryOnceItsLockWasUsed) {
  Level5Game g;
  g.flag("use20") = true;
  g.go("zoom12");
  EXPECT_EQ(g.frameOf("draw5"), "1");
  g.wait(400);
  EXPECT_EQ(g.frameOf("draw5"), "2");
  EXPECT_TRUE(g.flag("open13"));
}

// Item 8's panel: it opens without selecting, gives item 8 back while thing 11 is still in it,
// keeps the painting as it was left, and drops item 8 at the first close after thing 11 is taken.
TEST(Level5Panel, ThePaintingsPanelKeepsItsStateAndDropsItsItemAfterThingEleven) {
  Level5Game g;
  g.take(7);
  g.take(8);
  g.run("press bgClip.storagedevice.stobj8");
  EXPECT_TRUE(g.level().panelvar1);
  EXPECT_FALSE(g.level().selected);
  g.wait(500);
  g.use(7, "panel1.paint.hitstobj21");
  EXPECT_TRUE(g.covered());
  g.wait(1200);
  EXPECT_EQ(g.frameOf("panel1.paint"), "5");
  // The item's picture in the bar reaches the same frame as the painting in the panel, so the two
  // must be kept in step.
  EXPECT_EQ(g.frameOf("storagedevice.stobj8"), "5");
  EXPECT_FALSE(g.covered());
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.bar().holdsItsSlot(8));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj8.visible"), "true");
  g.wait(1000);
  // Changing the view between the two openings shows that the painting's state outlives the view
  // it was changed in.
  g.go("zoom5");
  g.run("press bgClip.storagedevice.stobj8");
  g.wait(500);
  EXPECT_EQ(g.frameOf("panel1.paint"), "5");
  g.run("press bgClip.panel1.paint.thing11");
  EXPECT_TRUE(g.flag("th11"));
  g.run("click bgClip.panel1.close1");
  EXPECT_TRUE(g.flag("fr11"));
  EXPECT_FALSE(g.bar().holdsItsSlot(8));
  EXPECT_EQ(g.get("bgClip.storagedevice.stobj8.visible"), "false");
  // Items 7 and 8 were taken first, so item 11 can stand in slot 1 only once both have left the
  // bar and the rest has closed up.
  EXPECT_EQ(g.bar().slot(1).objectId, 11);
}

struct StepCase {
  const char* name;
  const char* view;
  std::vector<const char*> flags;
  int item;
  const char* spot;
  // Counted from the item's use to the moment the flag is set, in steps of 400 ms: 1200 is three
  // steps, 2000 is five.
  int lastFrameMs;
  const char* animated;
  const char* flag;
  int thenMs;  // the next step after the last frame
  const char* opened;
  const char* openedFrame;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Level5PropAnimation : public ::testing::TestWithParam<StepCase> {};

// Each animation runs behind the cover, one frame every 400 ms; its last frame sets its flag and
// 400 ms later opens what it holds.
TEST_P(Level5PropAnimation, EndsOnTimeAndOpensItsHolder) {
  const StepCase& c = GetParam();
  Level5Game g;
  for (const char* f : c.flags) g.flag(f) = true;
  g.take(c.item);
  g.go(c.view);
  g.use(c.item, c.spot);
  EXPECT_FALSE(g.bar().holdsItsSlot(c.item));
  EXPECT_TRUE(g.covered());
  // With the back button refused, the player can't leave the view while the animation is running.
  EXPECT_NE(g.refused("press bgClip.back_btn"), "");
  // Stopping one millisecond short and then adding it pins the exact moment: for the handle the
  // flag is still false at 1199 ms and true at 1200 ms.
  g.wait(c.lastFrameMs - 1);
  EXPECT_FALSE(g.flag(c.flag));
  g.wait(1);
  EXPECT_TRUE(g.flag(c.flag));
  // With 0 here the holder must already show its frame at the moment the flag is set, as the
  // drawer does at 800 ms. The handle sets "open11" at 1200 ms, and its box is checked at 1600 ms.
  g.wait(c.thenMs);
  EXPECT_EQ(g.frameOf(c.opened), c.openedFrame);
  EXPECT_FALSE(g.covered());
}

INSTANTIATE_TEST_SUITE_P(
    Level5, Level5PropAnimation,
    ::testing::Values(
        StepCase{"handle", "zoom17", {}, 5, "greenbox.handle.hitstobj19", 1200, "greenbox.handle", "open11", 400, "greenbox", "2"},
        StepCase{"drawerLock", "zoom12", {}, 6, "draw5.lock9.hitstobj20", 800, "draw5.lock9", "open13", 0, "draw5", "2"},
        StepCase{"paintClue", "zoom23", {}, 11, "paintclue.hitstobj22", 2000, "paintclue", "open15", 0, "paintclue", "7"},
        StepCase{"colourKey", "zoom28", {}, 9, "colorlocker.colorlockey.hitstobj23", 800, "colorlocker.colorlockey",
                 "open20", 0, "colorlocker", "2"},
        StepCase{"colourKeyAtTheDoor", "zoom30", {}, 9, "colorlocker.colorlockey.hitstobj23", 800,
                 "colorlocker.colorlockey", "open20", 0, "colorlocker", "2"}),
    [](const auto& info) { return std::string(info.param.name); });

// From the door key's use: "zoom30" at 1600 ms without the back and options buttons, the level
// scored and saved at 2000 ms, the result page at 3000 ms.
TEST(Level5Exit, TheDoorKeyLeadsToTheResultPageInThreeSeconds) {
  Level5Game g;
  g.take(10);
  g.go("zoom29");
  // Reading the count also resets it, so this drops requests made before the key's use and the
  // next read counts only the key's own.
  g.interstitials();
  g.use(10, "door.doorkey.hitstobj24");
  EXPECT_EQ(g.interstitials(), 1);
  EXPECT_FALSE(g.bar().holdsItsSlot(10));
  g.wait(1599);
  EXPECT_EQ(g.label(), "zoom29");
  g.wait(1);
  EXPECT_EQ(g.label(), "zoom30");
  EXPECT_EQ(g.frameOf("door"), "2");
  EXPECT_EQ(g.get("bgClip.back_btn.visible"), "false");
  EXPECT_EQ(g.get("options.visible"), "false");
  EXPECT_TRUE(g.covered());
  g.wait(400);
  int seconds = g.shell().timeCount[5];
  EXPECT_EQ(g.get("store.timeCount5"), std::to_string(seconds));
  // The division comes first and drops its remainder: 3 seconds would give 16666 * 100 = 1666600.
  // Multiplying first would give a different score.
  EXPECT_EQ(g.shell().gameScore[5], 50000 / seconds * 100);
  // 1600 + 400 + 999 = 2999 ms since the key's use, the last moment before the result page.
  g.wait(999);
  EXPECT_EQ(g.get("root.label"), "addlevel");
  g.wait(1);
  EXPECT_EQ(g.get("root.label"), "escapepage");
}

// A level played in under a second scores 0 rather than dividing by zero.
TEST(Level5Exit, ATimeOfZeroScoresZero) {
  Level5Game g;
  // With this flag set, entering "zoom30" starts the scoring step by itself, so the door key's
  // animation isn't needed. The 400 ms wait matches the gap from 1600 to 2000 ms in the test
  // above.
  g.flag("open26") = true;
  g.go("zoom30");
  // Cleared after the entry but before the step is due, so the scoring finds a time of zero.
  g.shell().timeCount[5] = 0;
  g.wait(400);
  EXPECT_EQ(g.shell().gameScore[5], 0);
}

}  // namespace
