#pragma once
// Level 8's tables, written in groups: the selection and panel rows and what taking each item
// does (Level8Bar.cpp), the use rules, the steered car and the level's operations (Level8Use.cpp).
#include <map>
#include <string>
#include <vector>

#include "levels/level8framework/Level.h"

namespace level8 {

// The drawer, emptied, can be closed from this long after its view is entered.
inline constexpr int kDrawCloseMs = 100;

std::vector<level8framework::Selection> selections();
std::vector<level8framework::Panel> panels();
std::vector<level8framework::Taking> takings();
std::vector<level8framework::UseRule> useRules();
std::map<std::string, level8framework::Step, std::less<>> operations();

}  // namespace level8
