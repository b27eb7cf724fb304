/*
 * Publishes a room's live fields to the driver and ends its level by stopping the clock before the
 * delayed page change.
 */
#include "levels/room/StartAndEnd.h"

#include "levels/room/Names.h"

namespace room {

void exposeRoomFields(tr::FieldTable& f, const RoomFields& room, const SlotBar& bar) {
  f.expose("dummy", room.dummy);
  f.expose("num", room.num);
  f.expose("fix", room.fix);
  f.expose("space", room.space);
  f.expose("gamestart", room.gamestart);
  f.expose("panelvar1", room.panelvar1);
  // Captures the room's own vector, not `room`, so the labels are joined afresh whenever the
  // callback runs.
  f.expose("backarray", [&backarray = room.backarray]() -> tr::FieldValue { return joinedLabels(backarray); });
  f.exposeFamily("bg1array", room.bg1array);
  f.exposeFamily("xpos", bar.xpos());
  f.exposeFamily("ypos", bar.ypos());
}

void endRoutine(tr::Clip& level, int number, int delayMs, shellcontract::EndPage page) {
  shellcontract::stopClock(number);
  level.after(delayMs, [page] { shellcontract::showEndPage(page); });
}

}  // namespace room
