/*
 * Fills a prop's frame-script table on top of the rows passed in.
 */
#include "levels/props/PlayedAnimation.h"

namespace props {

PropClass playedAnimation(PropClass rows, Played p, PlayedScripts s) {
  rows.add(1, [s](Prop& prop) {
    prop.stop();
    if (s.first) s.first(prop);
  });
  // Added after the frame 1 entry above, since scripts sharing a frame run in the order they were
  // added.
  if (s.used)
    rows.add(1, [used = s.used, rest = p.rest](Prop& prop) {
      if (used(prop)) prop.gotoAndStop(rest);
    });
  if (p.coverFrom > 0 && s.cover) rows.add(p.coverFrom, s.cover);
  if (p.coverUntil > 0 && s.uncover) rows.add(p.coverUntil, s.uncover);
  rows.add(p.rest, [atRest = s.atRest](Prop& prop) {
    prop.stop();
    if (atRest) atRest(prop);
  });
  return rows;
}

}  // namespace props
