#include "levels/room/PageArrows.h"

namespace room {

void PageArrows::start(double alpha) {
  level_.node(names_.nextCover)->visible = true;
  level_.node(names_.prevCover)->visible = true;
  level_.node(names_.next)->setAlpha(alpha);
  level_.node(names_.prev)->setAlpha(alpha);
}

void PageArrows::setNext(bool enabled, double disabledAlpha) {
  level_.node(names_.next)->setAlpha(enabled ? 1 : disabledAlpha);
  level_.node(names_.nextCover)->visible = !enabled;
}

void PageArrows::setPrev(bool enabled, double disabledAlpha) {
  level_.node(names_.prev)->setAlpha(enabled ? 1 : disabledAlpha);
  level_.node(names_.prevCover)->visible = !enabled;
}

}  // namespace room
