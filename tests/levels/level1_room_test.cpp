// Level 1 as the room its props and locks see: its flags by name are its own members, a name it
// does not have is a fault, and its panel contents are armed with their use handlers.
#include <stdexcept>

#include "tests/levels/level1_game.h"

namespace {

using level1::Level;
using level1test::Level1Game;

struct NamedFlag {
  const char* name;
  bool& (*member)(Level&);
};

TEST(Level1Room, FlagsByNameAreTheLevelsOwn) {
  Level1Game g;
  const NamedFlag flags[] = {
      {"a1", [](Level& l) -> bool& { return l.a[1]; }},       {"a17", [](Level& l) -> bool& { return l.a[17]; }},
      {"temp1", [](Level& l) -> bool& { return l.temp[1]; }}, {"temp20", [](Level& l) -> bool& { return l.temp[20]; }},
      {"p1", [](Level& l) -> bool& { return l.p1; }},         {"p4", [](Level& l) -> bool& { return l.p4; }},
      {"c2", [](Level& l) -> bool& { return l.c2; }},         {"vrj4", [](Level& l) -> bool& { return l.vrj4; }},
  };
  room::Room& room = g.level();
  for (const auto& f : flags) EXPECT_EQ(&room.flag(f.name), &f.member(g.level())) << f.name;
}

TEST(Level1Room, ANameItDoesNotHaveIsAFault) {
  Level1Game g;
  room::Room& room = g.level();
  for (const char* name : {"a0", "a18", "temp0", "temp21", "th3", "open1", "p5"})
    EXPECT_THROW(room.flag(name), std::logic_error) << name;
  EXPECT_THROW(room.count("gcout"), std::logic_error);
  auto stray = std::make_shared<tr::Node>();
  stray->name = "hitstobj3";
  EXPECT_THROW(room.armHotspot(*stray), std::logic_error);
  EXPECT_THROW(room.freefun(1), std::logic_error);
}

TEST(Level1Room, ATakenThingOfferedAgainIsHiddenAndAnswersNoClick) {
  Level1Game g;
  g.give(19);
  auto thing = std::make_shared<tr::Node>();
  thing->name = "thinks19";
  room::Room& room = g.level();
  room.offer(*thing);
  EXPECT_FALSE(thing->visible);
  EXPECT_FALSE(thing->hasListener(tr::Ev::Click));
  EXPECT_TRUE(room.taken("thinks19"));
  EXPECT_TRUE(room.taken("sobj19_mc"));
  EXPECT_FALSE(room.taken("thinks18"));
}

}  // namespace
