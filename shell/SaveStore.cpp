// The save store "Vorrik": restored at start-up, written at level exits and language picks.
#include <tuple>

#include "shell/Mainclass.h"
#include "shell/StoredValues.h"

namespace shell {

namespace {
void write(tr::KeyValueStore* store, const std::string& key, tr::StoreValue value) {
  if (store) store->set(key, std::move(value));
}

void flush(tr::KeyValueStore* store) {
  if (store) store->flush();  // a failed flush is not retried; the game goes on
}

// Keep-first: a positive value is pulled back to the one stored for its level, if any, and
// written; a 0 is neither written nor replaced.
template <class Stored>
void keepFirst(std::array<int, kLevelCount + 1>& values, const std::string& key, Stored stored,
               tr::KeyValueStore* store) {
  for (int n = 1; n <= kLevelCount; ++n) {
    if (values[n] <= 0) continue;
    if (auto v = stored(n)) values[n] = *v;
    write(store, key + std::to_string(n), values[n]);
  }
}
}  // namespace

void Mainclass::restoreSaved() {
  StoredValues stored(sharedObj);
  if (auto v = stored.strloc()) strloc = *v;
  if (auto v = stored.pickedLanguage(strloc)) std::tie(loc1, loc2) = *v;
  if (auto v = stored.selectCnt()) selectCnt = *v;
  final_refresh();
}

void Mainclass::incFunc() {
  StoredValues stored(sharedObj);
  if (selectCnt < 13) {
    if (auto v = stored.selectCnt()) selectCnt = *v;
    if (selectCnt < lev + 1) selectCnt = lev + 1;
    write(sharedObj, "selectCnt", selectCnt);
  }
  keepFirst(
      gameScore, "gameScore", [&](int n) { return stored.gameScore(n); }, sharedObj);
  keepFirst(
      timeCount, "timeCount", [&](int n) { return stored.timeCount(n); }, sharedObj);
  flush(sharedObj);
}

void Mainclass::loadcook() {
  write(sharedObj, "strloc", strloc);
  write(sharedObj, "loc1", loc1);
  write(sharedObj, "loc2", loc2);
  flush(sharedObj);
}

void Mainclass::final_refresh() {
  StoredValues stored(sharedObj);
  for (int n = 1; n <= kLevelCount; ++n)
    if (auto v = stored.gameScore(n)) gameScore[n] = *v;
  for (int n = 1; n <= kLevelCount; ++n)
    if (auto v = stored.timeCount(n)) timeCount[n] = *v;
}

}  // namespace shell
