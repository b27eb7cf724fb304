#include "levels/props/Patterns.h"

#include "levels/room/PropActions.h"
#include "levels/room/Room.h"
#include "levels/room/ShellContract.h"
#include "levels/props/Scripts.h"

namespace props {

PropClass solvedDisplay(PropClass rows, const SolvedDisplay& d) {
  rows.add(1, room::viewLink(d.link, d.view));
  rows.add(2, room::when(d.solved, room::pieces(d.holder, d.targets)));
  for (const auto& t : d.things) rows.add(2, room::offer(t));
  return rows;
}

PropClass iconStates(PropClass rows, int item, const std::vector<int>& frames) {
  for (int f : frames) rows.add(f, room::icon(item, f));
  return rows;
}

namespace {
void endfnn(Prop& door) {
  room::Room* r = room::roomOf(door, "the exit prop");
  if (!r) return;
  r->endLevel();
  room::shellcontract::scoreFunc(r->levelNumber());
  room::shellcontract::incFunc();
}

void scoreAndSave(Prop& door) {
  if (room::Room* r = room::roomOf(door, "the exit prop")) {
    room::shellcontract::scoreFunc(r->levelNumber());
    room::shellcontract::incFunc();
  }
}

void endRoutine(Prop& door) {
  if (room::Room* r = room::roomOf(door, "the exit prop")) r->endLevel();
}

}  // namespace

PropClass exitFrame(PropClass rows, int frame, int delayMs, ExitOrder order) {
  Script hideOptions = [](Prop&) { room::shellcontract::hideOptions(); };
  if (order == ExitOrder::EndThenScore)
    rows.add(frame, all({room::hideBack(), hideOptions, later(delayMs, endfnn)}));
  else
    rows.add(frame, all({room::hideBack(), hideOptions, scoreAndSave, later(delayMs, endRoutine)}));
  return rows;
}

}  // namespace props
