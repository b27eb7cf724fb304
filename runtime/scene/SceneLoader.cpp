/*
 * Gathers the symbols of several scene files into one map by name, then checks them as a whole.
 * `loadFile` reads the bytes under a size limit and hands them to `loadText`, which parses them
 * and adds the symbols. Call `validate` after the last file, because references may cross files
 * and name clashes are merely noted while loading. It works in stages, each relying on the one
 * before: names, then loops, then the size of what an instance builds.
 */
#include "runtime/scene/SceneLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "runtime/scene/JsonField.h"
#include "runtime/scene/SceneLimits.h"
#include "runtime/scene/StrictJson.h"
#include "runtime/scene/SymbolReader.h"

namespace tr {

void SymbolLibrary::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(path + ": cannot be read: " + std::strerror(errno));
  // Read no further than the bound, so an endless file (a device, a pipe) ends the start too.
  std::string text;
  char buffer[1 << 16];
  // The last, short read fails yet still delivers bytes, which `gcount` reveals. A file of 70000
  // bytes arrives as 65536, then 4464, and the next round gets 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMostSceneFileBytes)
      throw SceneError(path + ": larger than " + std::to_string(kMostSceneFileBytes >> 20) +
                       " MiB, the most a scene file may be");
  }
  // Tells a real read error from the normal end of the file, which ends the loop too.
  if (in.bad()) throw SceneError(path + ": cannot be read: " + std::strerror(errno));
  loadText(text, path);
}

void SymbolLibrary::loadText(const std::string& text, const std::string& file) {
  nlohmann::json json = parseSceneJson(text, file);
  JsonField root(json, file);
  root.allowKeys({"symbols"}, "a scene file");
  auto symbols = root.get("symbols");
  if (!symbols) root.fail("a scene file has a \"symbols\" object");
  symbols->requireObject();

  // Read the whole file before adding anything, so a fault leaves the library as it was.
  std::vector<Symbol> read;
  for (const auto& [name, value] : symbols->json().items()) {
    // Going through `get` gives the field its path, such as "symbols.bg1", for messages.
    JsonField symbol = *symbols->get(name);
    if (name.empty()) symbol.fail("a symbol name is not empty");
    read.push_back(readSymbol(symbol, name, file));
  }
  for (Symbol& symbol : read) {
    // If the name is taken, `try_emplace` adds nothing and the first definition stays. The clash
    // is kept for `validate` to report with both files.
    auto [at, added] = symbols_.try_emplace(symbol.name, std::move(symbol));
    if (!added) duplicates_.push_back({at->first, at->second.file, file});
  }
}

void SymbolLibrary::validate() const {
  std::string problems;
  auto report = [&](const std::string& line) { problems += (problems.empty() ? "" : "\n") + line; };
  for (const Duplicate& d : duplicates_)
    report(d.laterFile + ": symbols." + d.name + ": symbol \"" + d.name + "\" is defined in " + d.firstFile +
           " already");
  for (const auto& [name, symbol] : symbols_) {
    for (const Placement& p : symbol.placements) {
      if (p.kind != PlacementKind::Clip || find(p.symbol)) continue;
      // Uses `order`, not the position in `placements`: that list is sorted by depth, and the
      // message must match the file.
      report(symbol.file + ": symbols." + name + ".children[" + std::to_string(p.order) +
             "].symbol: no symbol named \"" + p.symbol + "\" in the loaded scene files");
    }
  }
  // A symbol that holds itself, directly or through others, would be built for ever.
  std::map<std::string, int> state;  // 1: being visited, 2: done
  // The symbols being visited, outermost first; a loop is printed from here.
  std::vector<std::string> trail;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    const Symbol* symbol = find(name);
    if (!symbol || state[name] == 2) return;
    state[name] = 1;
    trail.push_back(name);
    for (const Placement& p : symbol->placements) {
      if (p.kind != PlacementKind::Clip) continue;
      // State 1 means the symbol is still on the trail, so this child closes a loop. If a holds b
      // and b holds a, the trail is a, b and the message shows "a > b > a". Visiting it again
      // would recurse without end.
      if (state[p.symbol] == 1) {
        std::string loop;
        auto from = std::find(trail.begin(), trail.end(), p.symbol);
        for (auto it = from; it != trail.end(); ++it) loop += *it + " > ";
        report(symbol->file + ": symbols." + name + ": symbol \"" + p.symbol + "\" holds itself (" + loop + p.symbol +
               ")");
        continue;
      }
      visit(p.symbol);
    }
    trail.pop_back();
    // A finished symbol is not walked again, however many others place it.
    state[name] = 2;
  };
  for (const auto& entry : symbols_) visit(entry.first);
  // The count below dereferences `find` and recurses with no guard against loops, so missing
  // symbols and loops must stop here.
  if (!problems.empty()) throw SceneError(problems);

  // How many clips and texts one instance of each symbol builds at once, at most: itself and,
  // on its fullest frame, what its children build. Counts stop just past the bound.
  std::map<std::string, long long> built;
  std::function<long long(const Symbol&)> count = [&](const Symbol& symbol) -> long long {
    if (auto it = built.find(symbol.name); it != built.end()) return it->second;
    std::vector<std::pair<int, long long>> changes;  // (frame, instances starting or ending there)
    for (const Placement& p : symbol.placements) {
      long long n = p.kind == PlacementKind::Clip ? count(*find(p.symbol)) : 1;
      changes.push_back({p.from, n});
      // The child is gone on the frame after its last. Say one child builds 3 on frames 1 to 2 and
      // another 1 on frames 2 to 4: the running sum goes 3, 4, 1, 0, so the most is 4 and the
      // symbol counts 5 with itself.
      changes.push_back({p.to + 1, -n});
    }
    // On equal frames the negative entries sort first, so a child that ends just before another
    // starts is not counted together with it.
    std::sort(changes.begin(), changes.end());
    long long most = 0, now = 0;
    for (const auto& [frame, n] : changes) {
      now += n;
      most = std::max(most, now);
    }
    // The cap keeps nested counts, which can multiply at every level, from overflowing, and still
    // lies above the limit so that the symbol is reported.
    return built[symbol.name] = std::min(1 + most, kMostInstances + 1);
  };
  for (const auto& [name, symbol] : symbols_)
    if (count(symbol) > kMostInstances)
      report(symbol.file + ": symbols." + name + ": an instance would build more than " +
             std::to_string(kMostInstances) + " clips and texts, the most a scene may");
  if (!problems.empty()) throw SceneError(problems);
}

std::vector<const Symbol*> SymbolLibrary::symbols() const {
  std::vector<const Symbol*> all;
  // Pointers into a std::map stay good when more symbols are added; they last as long as the
  // library's entries.
  for (const auto& entry : symbols_) all.push_back(&entry.second);
  return all;
}

const Symbol* SymbolLibrary::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

}  // namespace tr
