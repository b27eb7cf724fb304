#include "levels/room/ContentCheck.h"

#include <map>

#include "levels/room/Registration.h"
#include "runtime/ClassRegistry.h"

namespace room {

namespace {
std::map<std::string, TableCheck>& checks() {
  static std::map<std::string, TableCheck> c;
  return c;
}

std::string_view firstSegment(std::string_view path, std::string_view& rest) {
  std::size_t dot = path.find('.');
  rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  return path.substr(0, dot);
}
}  // namespace

const tr::Symbol* SceneView::symbolOf(const tr::Placement& p) const {
  return p.kind == tr::PlacementKind::Clip ? library_.find(p.symbol) : nullptr;
}

bool SceneView::placed(std::string_view path, int frame) const {
  std::string_view rest;
  std::string_view seg = firstSegment(path, rest);
  // Below the level every holder may show its child on any of its frames.
  std::vector<const tr::Symbol*> holders;
  for (const auto& p : level_.placements)
    if (p.name == seg && (frame == 0 || p.covers(frame))) holders.push_back(symbolOf(p));
  if (holders.empty()) return false;
  while (!rest.empty()) {
    seg = firstSegment(rest, rest);
    std::vector<const tr::Symbol*> next;
    for (const tr::Symbol* h : holders) {
      if (!h) continue;
      for (const auto& p : h->placements)
        if (p.name == seg) next.push_back(symbolOf(p));
    }
    if (next.empty()) return false;
    holders = std::move(next);
  }
  return true;
}

void registerTableCheck(const std::string& level, TableCheck check) { checks()[level] = std::move(check); }

std::vector<std::string> checkClasses(const tr::SymbolLibrary& library, const tr::ClassRegistry& registry) {
  std::vector<std::string> faults;
  for (const tr::Symbol* s : library.symbols()) {
    if (!s->className.empty() && !registry.find(s->className))
      faults.push_back(s->file + ": symbol '" + s->name + "' names the class '" + s->className +
                       "', which the game does not have");
    for (const auto& p : s->placements)
      if (!p.className.empty() && !registry.find(p.className))
        faults.push_back(s->file + ": symbol '" + s->name + "', child '" + p.name + "' names the class '" +
                         p.className + "', which the game does not have");
  }
  return faults;
}

std::vector<std::string> checkLevels(const tr::SymbolLibrary& library) {
  std::vector<std::string> faults = registrationFaults();
  for (auto& f : checkClasses(library, tr::ClassRegistry::global())) faults.push_back(std::move(f));
  for (const auto& [level, check] : checks()) {
    for (const tr::Symbol* s : library.symbols()) {
      if (s->className != level) continue;
      for (const auto& f : check(SceneView(library, *s))) faults.push_back(level + ": " + f);
    }
  }
  return faults;
}

}  // namespace room
