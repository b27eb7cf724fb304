#include "levels/room/EarlyPagedBar.h"

namespace room {

namespace {
// What a page move sets, by the page it arrives on (next) or leaves (previous); a row that
// does not set the arrows leaves them as they are.
enum class NextArrow { FromState, Disabled };
struct NextPageRow {
  int scount2;
  bool setsArrows;
  NextArrow next;  // FromState: the state of the page after the new one
  double disabledAlpha;
};
struct PrevPageRow {
  int scount2;
  int scount3;
  bool setsArrows;
  bool prevEnabled;  // the next arrow follows the state of the page left
};
// By the page a next move arrives on (index 1 to 5).
constexpr std::array<NextPageRow, 6> kNextPage{{
    {0, false, NextArrow::Disabled, 0},
    {5, true, NextArrow::FromState, EarlyPagedBar::kDisabledAlpha},
    {10, true, NextArrow::FromState, EarlyPagedBar::kStartAlpha},
    {15, true, NextArrow::Disabled, EarlyPagedBar::kStartAlpha},
    {20, false, NextArrow::Disabled, 0},
    {25, false, NextArrow::Disabled, 0},
}};
// By the page a previous move leaves (index 1 to 5); from page 0 nothing is set.
constexpr std::array<PrevPageRow, 6> kPrevPage{{
    {0, 0, false, false},
    {1, 0, true, false},
    {6, 5, true, true},
    {11, 10, true, true},
    {16, 15, false, false},
    {21, 20, false, false},
}};
}  // namespace

void EarlyPagedBar::exposeTo(tr::FieldTable& fields) {
  fields.expose("scount1", scount1);
  fields.expose("scount2", scount2);
  fields.expose("scount3", scount3);
  for (std::size_t i = 1; i < inVar.size(); ++i) fields.expose("inVar" + std::to_string(i), inVar[i]);
}

void EarlyPagedBar::move_inv() {
  const int slots = bar_.shape().slots;
  for (int pass = 0; pass < kPasses; ++pass)
    bar_.compactPass([this, slots](int e) {
      if (e < slots) arrowTests(true);
    });
}

void EarlyPagedBar::arrowTests(bool withConditions) {
  for (const auto& t : kEarlyArrowTests) {
    bool& state = inVar[static_cast<std::size_t>(t.state)];
    if (bar_.occupied(t.slot) != t.held) continue;
    bool pageHolds = !withConditions || t.page == EarlyArrowTest::kAnyPage || t.page == scount1;
    bool stateHolds = (!withConditions && t.held) || state == t.stateWas;
    if (!pageHolds || !stateHolds) continue;
    state = t.held;
    arrows_.setNext(t.held, kDisabledAlpha);
  }
}

void EarlyPagedBar::movenext_inv() {
  checkout();
  if (scount1 < kLastPage) ++scount1;
  const NextPageRow& row = kNextPage[static_cast<std::size_t>(scount1)];
  scount2 = row.scount2;
  if (row.setsArrows) {
    arrows_.setPrev(true, kDisabledAlpha);
    std::size_t after = static_cast<std::size_t>(scount1) + 1;
    bool enabled = row.next == NextArrow::FromState && after < inVar.size() && inVar[after];
    arrows_.setNext(enabled, row.disabledAlpha);
  }
  for (int i = 1; i <= bounds_.nextLast; ++i) {
    if (i <= scount2)
      bar_.park(i);
    else
      bar_.moveToHome(i, i - scount2);
  }
}

void EarlyPagedBar::moveprev_inv() {
  checkout();
  if (scount1 >= 1 && scount1 <= kLastPage) {
    const PrevPageRow& row = kPrevPage[static_cast<std::size_t>(scount1)];
    scount2 = row.scount2;
    scount3 = row.scount3;
    if (row.setsArrows) {
      arrows_.setPrev(row.prevEnabled, kDisabledAlpha);
      arrows_.setNext(inVar[static_cast<std::size_t>(scount1)], kDisabledAlpha);
    }
  }
  // From page 0 the offsets of the last move stand.
  for (int i = bounds_.prevFirst; i >= scount2; --i) bar_.moveToHome(i, i - scount3);
  if (scount1 > 0) --scount1;
}

}  // namespace room
