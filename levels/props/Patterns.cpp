/*
 * Adds ready-made frame scripts to a prop's rows. Each builder takes the rows by value and returns
 * them extended, so patterns can be stacked on one prop. Nothing touches the level while rows are
 * built; the scripts run later, on their frame, and the exits then look up the room and leave out
 * its steps if there is none.
 */
#include "levels/props/Patterns.h"

#include "levels/props/Scripts.h"
#include "levels/room/PropActions.h"
#include "levels/room/Room.h"
#include "levels/room/ShellContract.h"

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

PropClass savingExit(PropClass rows, const SavingExit& e) {
  for (const auto& c : e.shows) rows.add(e.frame, room::showInLevel(c, true));
  for (const auto& c : e.hides) rows.add(e.frame, room::showInLevel(c, false));
  // The two switches are copied into the script because `e` may be gone by the time the frame
  // runs.
  rows.add(e.frame, [scoresFirst = e.scoresFirst, saves = e.saves](Prop& door) {
    room::shellcontract::hideOptions();
    room::Room* r = room::roomOf(door, "the exit prop");
    if (!r) return;
    if (scoresFirst) room::shellcontract::scoreFunc(r->levelNumber());
    if (saves) room::shellcontract::incFunc();
    if (!scoresFirst) room::shellcontract::scoreFunc(r->levelNumber());
  });
  rows.add(e.frame, later(
                        e.delayMs,
                        [](Prop& door) {
                          // The room is looked up afresh after the delay and not kept from the
                          // earlier script.
                          if (room::Room* r = room::roomOf(door, "the exit prop")) r->endLevel();
                        },
                        e.reach));
  return rows;
}

PropClass exitFrame(PropClass rows, int frame, int delayMs, bool asksInterstitial) {
  // The level ends before it is scored here, so the room has to remain usable after endLevel().
  auto endfnn = [asksInterstitial](Prop& door) {
    room::Room* r = room::roomOf(door, "the exit prop");
    if (!r) return;
    r->endLevel();
    room::shellcontract::scoreFunc(r->levelNumber());
    room::shellcontract::incFunc();
    if (asksInterstitial) r->askInterstitial();
  };
  rows.add(frame, all({room::hideBack(), [](Prop&) { room::shellcontract::hideOptions(); }, later(delayMs, endfnn)}));
  return rows;
}

}  // namespace props
