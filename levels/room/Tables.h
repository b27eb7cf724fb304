#pragma once
// The table rows that every room framework reads the same way: view syncs, view links, use
// rules with their completion tests, the freefunN drops. Each framework's own rows (its views,
// panels, counters) build on these.
#include <optional>
#include <string>
#include <vector>

namespace room {

using FlagNames = std::vector<std::string>;

// View sync: `prop` (a path in the view shown) goes to `frame` once every flag of `when` is set;
// a consuming entry clears those flags first, so it acts on one entry only.
struct Sync {
  std::string prop{};
  int frame = 1;
  FlagNames when{};
  bool consumes = false;
};

// A view link of a close-up view: its press sends the level to `view`. It is armed on the
// entries made while `when` is set (on every entry when empty).
struct ViewLink {
  std::string child{};
  std::string view{};
  std::string when{};
};

// A socket set's completion test: once every flag is set, the prop opens and an interstitial
// is asked for. Made at once, or in a one-shot delay of its own for each use.
struct Completion {
  FlagNames all{};
  std::string prop{};
  int frame = 2;
  int delayMs = 0;
  // The test acts only where the view shown then holds the prop: elsewhere it does nothing, not
  // even the advert, and the view sync opens the prop on a later entry.
  bool onlyWhereShown = false;
};

// A reusable item counted by its uses: each use may hide it (the prop gives it back), and the
// use that brings `count` to `uses` takes it out of the bar.
struct Reuse {
  std::string count{};
  int uses = 0;
  bool hides = false;
};

// Use rule: one of `items` selected and hot spot `hotspot` pressed. The item is removed, then
// the flags are set, the prop goes to its frame, the completion test runs, the advert is asked.
struct UseRule {
  std::vector<int> items{};
  int hotspot = 0;
  FlagNames flags{};
  std::string prop{};
  int frame = 0;
  std::optional<Completion> completion{};
  bool interAdFun = false;
  // A reusable item: it stays in the bar until every one of these flags is set.
  FlagNames removeOnceAll{};
  std::optional<Reuse> reuse{};
  // A counter item's piece spent (the counter's number, 1 for the first): the rule holds only once
  // that counter is complete, and the item leaves the bar with its last piece.
  int spends = 0;
};

// freefunN: once `flag` is set (where a room allows none: at once), drops `item` (guarded by
// `guard`). Called by puzzles.
struct FreeFun {
  int n = 0;
  std::string flag{};
  std::string guard{};
  int item = 0;
};

// Rows written in groups are joined in order: kClock + kLocker.
template <class Row>
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace room
