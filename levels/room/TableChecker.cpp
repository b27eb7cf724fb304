/*
 * Checks a room's tables against its scene and its declared flags and counts, recording a fault
 * for each mismatch. Derived checkers open a row with row(), then run the name, label, path and
 * item checks; the grouped checks here do the same for the bar, hit areas and drops.
 */
#include "levels/room/TableChecker.h"

namespace room {

// Keeps a reference to `scene`, which must outlive the checker.
TableChecker::TableChecker(const SceneView& scene, const std::vector<FlagFamily>& flags,
                           const std::vector<std::string>& counts, int items, SlotBarShape shape)
    : scene_(scene), items_(items), shape_(std::move(shape)) {
  for (const auto& f : flags) progress_.declare(f);
  for (const auto& c : counts) progress_.declareCount(c);
}

void TableChecker::flag(const std::string& name) {
  if (!name.empty() && !progress_.find(name)) fault("the flag '" + name + "' is not declared");
}

void TableChecker::flags(const FlagNames& names) {
  for (const auto& n : names) flag(n);
}

void TableChecker::count(const std::string& name) {
  if (!progress_.hasCount(name)) fault("the count '" + name + "' is not declared");
}

void TableChecker::label(const std::string& l) { view(l); }

int TableChecker::view(const std::string& l) {
  int f = scene_.frameOf(l);
  // The 0 returned after this fault makes path() accept a placement on any frame, so one bad label
  // doesn't also fault every prop of its view.
  if (!f) fault("the level has no view labelled \"" + l + "\"");
  return f;
}

void TableChecker::path(const std::string& p, int frame) {
  if (scene_.placed(p, frame)) return;
  if (frame)
    fault("'" + p + "' is not placed on frame " + std::to_string(frame) + " (\"" + scene_.level().labelAt(frame) +
          "\")");
  else
    fault("'" + p + "' is not placed on any frame");
}

void TableChecker::item(int n) {
  if (n < 1 || n > items_) fault("item " + std::to_string(n) + " is not one of the level's items");
}

void TableChecker::barItems(const std::string& bar, int roomFrame) {
  row("items");
  path(bar, roomFrame);
  for (int n = 1; n <= items_; ++n) path(bar + "." + shape_.itemPrefix + std::to_string(n), roomFrame);
}

void TableChecker::hitAreas(const std::vector<std::string>& bg1array, const std::string& hit, const std::string& table,
                            int roomFrame) {
  // Entry 0 is skipped: a table of size 4 checks entries 1 to 3, and an empty table checks
  // nothing.
  for (std::size_t n = 1; n < bg1array.size(); ++n) {
    row(table + "[" + std::to_string(n) + "]");
    label(bg1array[n]);
    path(hit + std::to_string(n), roomFrame);
  }
}

void TableChecker::drops(const std::vector<FreeFun>& freefuns) {
  for (const auto& d : freefuns) {
    row("freefuns[" + std::to_string(d.n) + "]");
    flag(d.flag);
    flag(d.guard);
    item(d.item);
  }
}

}  // namespace room
