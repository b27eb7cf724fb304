#pragma once
// A runtime playing symbols written in C++, for the runtime's tests and benchmarks. Every symbol
// is bound to TestClip, whose frame scripts write "path@frame" to a journal, so a test can tell
// which scripts ran, how often and in which order.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassRegistry.h"
#include "runtime/Runtime.h"

namespace tr::test {

// Symbols by name (a std::map keeps their addresses while more are added).
class SymbolBook {
 public:
  Symbol& add(const std::string& name, int frames = 1, double width = 0, double height = 0) {
    Symbol& s = symbols_[name];
    s.name = name;
    s.className = "TestClip";
    s.width = width;
    s.height = height;
    s.frames.assign(static_cast<std::size_t>(frames), FrameDef{});
    return s;
  }
  const Symbol* find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Symbol> symbols_;
};

// Places an instance of `symbol` on frames from..to of `on`, above the placements before it.
inline Placement& place(Symbol& on, const std::string& name, const std::string& symbol, int from, int to, double x = 0,
                        double y = 0) {
  Placement p;
  p.name = name;
  p.symbol = symbol;
  p.from = from;
  p.to = to;
  p.x = x;
  p.y = y;
  p.depth = static_cast<int>(on.placements.size());
  p.order = on.placements.size();
  on.placements.push_back(p);
  return on.placements.back();
}

// The instance path below the root clip ("cont.level.lock"); the root itself is "root".
inline std::string pathOf(const Node& n) {
  const Node* root = Runtime::current().root();
  const Node* stage = &Runtime::current().stage();
  if (&n == root) return "root";
  std::string path = n.name;
  for (const Node* p = n.parent(); p && p != root && p != stage; p = p->parent()) path = p->name + "." + path;
  return path;
}

// A clip class standing in for the game's classes: journals each frame it enters and runs the
// set-up registered for its symbol at construction, as a game class constructor would.
class TestClip : public Clip {
 public:
  using Setup = std::function<void(TestClip&)>;

  explicit TestClip(const Symbol* symbol) : Clip(symbol) {
    for (int f = 1; f <= totalFrames(); ++f)
      addFrameScript(f, [this, f] {
        journal().push_back(pathOf(*this) + "@" + std::to_string(f));
        if (auto it = actions_.find(f); it != actions_.end()) it->second();
      });
    if (symbol)
      if (auto it = setups().find(symbol->name); it != setups().end()) it->second(*this);
  }

  // What the frame script of `frame` does after journaling.
  void onFrame(int frame, std::function<void()> action) { actions_[frame] = std::move(action); }

  static std::map<std::string, Setup>& setups() {
    static std::map<std::string, Setup> s;
    return s;
  }
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }

 private:
  std::map<int, std::function<void()>> actions_;
};

inline const ClassRegistration<TestClip> testClipRegistration("TestClip");

// A runtime on a symbol book, with a clean journal and no set-ups left from an earlier test.
struct World {
  SymbolBook book;
  Runtime rt;

  World() {
    TestClip::journal().clear();
    TestClip::setups().clear();
    rt.setSymbolLookup([this](const std::string& name) { return book.find(name); });
  }
  ~World() {
    TestClip::journal().clear();
    TestClip::setups().clear();
  }

  // Makes an instance of the symbol the root clip on stage; its frame-1 scripts run.
  std::shared_ptr<Clip> showRoot(const std::string& symbol) {
    auto root = rt.instantiate(symbol);
    root->name = "root";
    rt.setRoot(root);
    return root;
  }
  // Takes what the journal holds and empties it.
  std::vector<std::string> takeJournal() {
    std::vector<std::string> j;
    j.swap(TestClip::journal());
    return j;
  }
  static int ran(const std::string& entry) {
    const auto& j = TestClip::journal();
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
  }
};

}  // namespace tr::test
