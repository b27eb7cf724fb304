#include "levels/room/PagedBar.h"

namespace room {

void PagedBar::exposeTo(tr::FieldTable& fields) {
  fields.expose("scount1", scount1);
  fields.expose("scount2", scount2);
  fields.expose("scount3", scount3);
  for (std::size_t i = 1; i < inVar.size(); ++i) fields.expose("inVar" + std::to_string(i), inVar[i]);
}

void PagedBar::move_inv() {
  const int last = bar_.shape().usable;
  for (int pass = 0; pass < kPasses; ++pass)
    bar_.compactPass([this, last](int e) {
      // With no empty slot, or only the last one, the pass leaves the arrows alone.
      if (e < last) checkout();
    });
}

void PagedBar::checkout() {
  for (const auto& t : kNextArrowTable) {
    if (t.page != scount1 || bar_.occupied(t.slot) != t.held) continue;
    arrows_.setNext(t.enable, kDisabledAlpha);
    inVar[static_cast<std::size_t>(t.page) + 1] = t.enable;
  }
}

void PagedBar::movenext_inv() {
  if (scount1 < kLastPage) ++scount1;
  scount2 = kSlotsAPage * scount1;
  for (int i = 1; i <= bar_.shape().slots; ++i) {
    if (i <= scount2)
      bar_.park(i);
    else
      bar_.moveToHome(i, i - scount2);
  }
  arrows_.setPrev(true, kDisabledAlpha);
  checkout();
}

void PagedBar::moveprev_inv() {
  // On page 0 the previous arrow lies behind its cover: there is no page to go back to.
  if (scount1 < 1) return;
  scount3 = kSlotsAPage * (scount1 - 1);
  if (scount1 == 1) arrows_.setPrev(false, kDisabledAlpha);
  for (int i = bar_.shape().slots; i > scount3; --i) bar_.moveToHome(i, i - scount3);
  --scount1;
  checkout();
}

}  // namespace room
