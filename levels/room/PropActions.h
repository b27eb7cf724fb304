#pragma once
// What props do to their room, as frame-script pieces. Each finds the prop's room when it runs
// (also for an instance whose view was left) and the room's children by name in the view shown
// then; a child that view doesn't hold is skipped. A prop that stands in no room is a fault
// (see roomOf).
#include <string>
#include <vector>

#include "levels/props/Prop.h"

namespace room {

// The room's input cover stop_mc.
props::Script showCover();
props::Script hideCover();
// The room's back button.
props::Script hideBack();
props::Script setFlag(std::string flag);
// Whether the flag is set.
props::Test isSet(std::string flag);
// `then` only while the flag is set.
props::Script when(std::string flag, props::Script then);
// `then` only while every flag is set.
props::Script whenAll(std::vector<std::string> flags, props::Script then);
// The level's child (a path in the view shown) shown or hidden.
props::Script showInLevel(std::string path, bool shown);
// A thing of the prop: pressed, it takes its item; hidden once taken.
props::Script offer(std::string thing);
// A piece of counter item `counter` (1, 2): pressed, it is counted by the room; hidden once its
// piece flag is set.
props::Script counterPiece(std::string child, int counter);
// A thing's picture in a passive copy: hidden once taken.
props::Script hideTaken(std::string thing);
// `offer` and `hideTaken` for each of several things.
props::Script offerAll(const std::vector<std::string>& things);
props::Script hideAllTaken(const std::vector<std::string>& things);
// A hot spot of the prop, armed with the room's use rules.
props::Script hotspot(std::string child);
// A view link: its press sends the level to the view.
props::Script viewLink(std::string child, std::string view);
// The level to a view.
props::Script jump(std::string view);
// The level's child (a path in the view shown) to a frame.
props::Script send(std::string prop, int frame);
// Item N's clip in the bar to a frame (its icon state).
props::Script icon(int item, int frame);
// The pieces g1 .. gn (or prefix1 ..) of `holder` (a child path, or "" for the prop itself) to
// these frames.
props::Script pieces(std::string holder, std::vector<int> frames, std::string prefix = "g");
// One piece counted into counter item `counter` by the prop itself (addfun1() and the like).
props::Script countPiece(int counter);
// Item N's clip in the bar shown again (a reusable item given back).
props::Script showItem(int item);
// `then` only while the level's count `count` is not `value`.
props::Script unlessCount(std::string count, int value, props::Script then);
// For K = 1 .. n in turn, once flag prefixK is set, the child steps to frame K + 1, running that
// frame's script again: a prop rebuilt on entry shows the steps recorded in the flags.
props::Script replaySteps(std::string child, std::string flagPrefix, int n);

}  // namespace room
