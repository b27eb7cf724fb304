/*
 * Builds the small scripts that props run, each from a few names and numbers. A function here only
 * captures its arguments; the work happens when the returned script is called with a prop. Most
 * scripts go through onLevel to reach the level, then change its flags, nodes and clips or hook up
 * its press handlers. What the player has done is kept in the level's flags and counts, so a
 * script run again can bring a prop back to the state they record.
 */
#include "levels/framework/PropActions.h"

#include "levels/framework/Level.h"

namespace framework {

namespace {
// A script that acts on the prop's level, skipped outside one.
template <class F>
props::Script onLevel(F f) {
  // The level is looked up at each run, not when the script is built, so scripts can be made
  // before any level exists.
  return [f = std::move(f)](props::Prop& p) {
    if (Level* level = levelOf(p)) f(p, *level);
  };
}
}  // namespace

props::Script showCover() {
  return onLevel([](props::Prop&, Level& l) { l.node("stop_mc")->visible = true; });
}

props::Script hideCover() {
  return onLevel([](props::Prop&, Level& l) { l.node("stop_mc")->visible = false; });
}

props::Script hideBack() {
  return onLevel([](props::Prop&, Level& l) { l.node("back_btn")->visible = false; });
}

props::Script setFlag(std::string flag) {
  return onLevel([flag = std::move(flag)](props::Prop&, Level& l) { l.flag(flag) = true; });
}

props::Script when(std::string flag, props::Script then) {
  return onLevel([flag = std::move(flag), then = std::move(then)](props::Prop& p, Level& l) {
    if (l.flag(flag)) then(p);
  });
}

namespace {
// The number follows the first five characters, so "thing7" tests flag "th7", the one
// addstoragefunction sets. A name without a number counts as not taken.
bool taken(Level& l, const std::string& thing) {
  auto n = tr::numberAfterPrefix(thing, 5);
  return n && l.flag("th" + std::to_string(*n));
}
}  // namespace

// The child's own name must carry the item number, since addstoragefunction reads it from the
// pressed node.
props::Script offer(std::string thing) {
  return onLevel([thing = std::move(thing)](props::Prop& p, Level& l) {
    auto t = p.node(thing);
    t->buttonMode = true;
    t->on(tr::Ev::Press, &l, &Level::addstoragefunction);
    if (taken(l, thing)) t->visible = false;
  });
}

props::Script counterPiece(std::string child, int counter) {
  return onLevel([child = std::move(child), counter](props::Prop& p, Level& l) { l.armPiece(*p.node(child), counter); });
}

props::Script hideTaken(std::string thing) {
  return onLevel([thing = std::move(thing)](props::Prop& p, Level& l) {
    if (taken(l, thing)) p.node(thing)->visible = false;
  });
}

props::Script hotspot(std::string child) {
  return onLevel([child = std::move(child)](props::Prop& p, Level& l) {
    auto spot = p.node(child);
    spot->buttonMode = true;
    spot->on(tr::Ev::Press, &l, &Level::hitobject);
  });
}

// Running this only arms the child; the level is looked up when the child is pressed.
props::Script viewLink(std::string child, std::string view) {
  return [child = std::move(child), view = std::move(view)](props::Prop& p) {
    p.arm(child, onLevel([view](props::Prop&, Level& l) { l.goView(view); }));
  };
}

props::Script jump(std::string view) {
  return onLevel([view = std::move(view)](props::Prop&, Level& l) { l.goView(view); });
}

// The name is looked up from the level, not from the prop that runs the script.
props::Script send(std::string prop, int frame) {
  return onLevel([prop = std::move(prop), frame](props::Prop&, Level& l) { l.clip(prop)->gotoAndStop(frame); });
}

props::Script icon(int item, int frame) {
  return onLevel([item, frame](props::Prop&, Level& l) { l.bar().itemClip(item)->gotoAndStop(frame); });
}

// Frames are matched to pieces by position, counting from 1: prefix "p" with frames 3 and 1 sends
// p1 to frame 3 and p2 to frame 1. An empty holder means the pieces lie directly in the prop.
props::Script pieces(std::string holder, std::vector<int> frames, std::string prefix) {
  return [holder = std::move(holder), frames = std::move(frames), prefix = std::move(prefix)](props::Prop& p) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      std::string piece = prefix + std::to_string(i + 1);
      p.clip(holder.empty() ? piece : holder + "." + piece)->gotoAndStop(frames[i]);
    }
  };
}

props::Script countPiece(int counter) {
  return onLevel([counter](props::Prop&, Level& l) { l.countPiece(counter); });
}

props::Script showItem(int item) {
  return onLevel([item](props::Prop&, Level& l) { l.bar().itemClip(item)->visible = true; });
}

props::Script unlessCount(std::string count, int value, props::Script then) {
  return onLevel([count = std::move(count), value, then = std::move(then)](props::Prop& p, Level& l) {
    if (l.count(count) != value) then(p);
  });
}

// The highest flag set decides the final frame, as each later step overrides the one before: with
// n = 3 and flags 1 and 2 set, the child goes to frame 2, then 3. With none set it stays where it
// is.
props::Script replaySteps(std::string child, std::string flagPrefix, int n) {
  return onLevel([child = std::move(child), flagPrefix = std::move(flagPrefix), n](props::Prop& p, Level& l) {
    for (int k = 1; k <= n; ++k)
      if (l.flag(flagPrefix + std::to_string(k))) p.clip(child)->gotoAndStop(k + 1);
  });
}

}  // namespace framework
