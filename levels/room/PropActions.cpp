/*
 * Builds small scripts and tests that props run from their frames. Each factory captures its names
 * and numbers by value and does nothing else until the script runs; only then is the room looked
 * up and the flag, view or clip reached through it. Most go through onRoom, which supplies the
 * room, while scripts that take another script as `then` decide whether to pass the prop on to it.
 * Flag and count names are therefore checked when the script runs, not when it is built.
 */
#include "levels/room/PropActions.h"

#include "levels/props/Scripts.h"
#include "levels/room/Room.h"

namespace room {

namespace {
// A script that acts on the prop's room.
template <class F>
props::Script onRoom(F f) {
  // Outside strict mode roomOf traces and answers null when the prop stands in no room, and the
  // script then does nothing.
  return [f = std::move(f)](props::Prop& p) {
    if (Room* r = roomOf(p, "a prop's frame script")) f(p, *r);
  };
}
}  // namespace

props::Script showCover() {
  return onRoom([](props::Prop&, Room& r) { r.showCover(true); });
}

props::Script hideCover() {
  return onRoom([](props::Prop&, Room& r) { r.showCover(false); });
}

props::Script hideBack() {
  return onRoom([](props::Prop&, Room& r) { r.showBack(false); });
}

props::Script setFlag(std::string flag) {
  return onRoom([flag = std::move(flag)](props::Prop&, Room& r) { r.flag(flag) = true; });
}

props::Test isSet(std::string flag) {
  return [flag = std::move(flag)](props::Prop& p) {
    Room* r = roomOf(p, "a prop's frame script");
    // A prop without a room counts as not set.
    return r && r->flag(flag);
  };
}

props::Script whenAll(std::vector<std::string> flags, props::Script then) {
  return [flags = std::move(flags), then = std::move(then)](props::Prop& p) {
    Room* r = roomOf(p, "a prop's frame script");
    if (!r) return;
    // Flags are asked in the order given and the first unset one ends the script. An empty list
    // runs `then` at once.
    for (const auto& f : flags)
      if (!r->flag(f)) return;
    then(p);
  };
}

props::Script showInLevel(std::string path, bool shown) {
  return onRoom([path = std::move(path), shown](props::Prop&, Room& r) { r.levelClip().node(path)->visible = shown; });
}

props::Script when(std::string flag, props::Script then) {
  return onRoom([flag = std::move(flag), then = std::move(then)](props::Prop& p, Room& r) {
    if (r.flag(flag)) then(p);
  });
}

props::Script offer(std::string thing) {
  return onRoom([thing = std::move(thing)](props::Prop& p, Room& r) { r.offer(*p.node(thing)); });
}

props::Script counterPiece(std::string child, int counter) {
  return onRoom(
      [child = std::move(child), counter](props::Prop& p, Room& r) { r.armCounterPiece(*p.node(child), counter); });
}

// Only ever hides: a thing that isn't taken keeps the visibility it already has, so this script
// can't bring one back.
props::Script hideTaken(std::string thing) {
  return onRoom([thing = std::move(thing)](props::Prop& p, Room& r) {
    if (r.taken(thing)) p.node(thing)->visible = false;
  });
}

// Makes one `offer` script per name and joins them into one, so each name is still looked up in
// the prop at run time.
props::Script offerAll(const std::vector<std::string>& things) {
  std::vector<props::Script> s;
  for (const auto& t : things) s.push_back(offer(t));
  return props::all(std::move(s));
}

props::Script hideAllTaken(const std::vector<std::string>& things) {
  std::vector<props::Script> s;
  for (const auto& t : things) s.push_back(hideTaken(t));
  return props::all(std::move(s));
}

props::Script hotspot(std::string child) {
  return onRoom([child = std::move(child)](props::Prop& p, Room& r) { r.armHotspot(*p.node(child)); });
}

// Running this script only arms the child. The room is looked up again at the press, and the view
// name is copied into the press handler because this script may run more than once.
props::Script viewLink(std::string child, std::string view) {
  return [child = std::move(child), view = std::move(view)](props::Prop& p) {
    p.arm(child, onRoom([view](props::Prop&, Room& r) { r.goView(view); }));
  };
}

props::Script jump(std::string view) {
  return onRoom([view = std::move(view)](props::Prop&, Room& r) { r.goView(view); });
}

props::Script send(std::string prop, int frame) {
  return onRoom(
      [prop = std::move(prop), frame](props::Prop&, Room& r) { r.levelClip().clip(prop)->gotoAndStop(frame); });
}

props::Script icon(int item, int frame) {
  return onRoom([item, frame](props::Prop&, Room& r) { r.itemClip(item)->gotoAndStop(frame); });
}

// Works on the prop alone and needs no room. Frame i of the list goes to piece i + 1: holder "h"
// with frames {3, 1} sends "h.g1" to frame 3 and "h.g2" to frame 1. An empty holder drops the dot
// and finds the pieces directly in the prop.
props::Script pieces(std::string holder, std::vector<int> frames, std::string prefix) {
  return [holder = std::move(holder), frames = std::move(frames), prefix = std::move(prefix)](props::Prop& p) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      std::string piece = prefix + std::to_string(i + 1);
      p.clip(holder.empty() ? piece : holder + "." + piece)->gotoAndStop(frames[i]);
    }
  };
}

props::Script countPiece(int counter) {
  return onRoom([counter](props::Prop&, Room& r) { r.countPiece(counter); });
}

props::Script showItem(int item) {
  return onRoom([item](props::Prop&, Room& r) { r.itemClip(item)->visible = true; });
}

// Compares for equality only, so a count that has gone past `value` runs `then` again.
props::Script unlessCount(std::string count, int value, props::Script then) {
  return onRoom([count = std::move(count), value, then = std::move(then)](props::Prop& p, Room& r) {
    if (r.count(count) != value) then(p);
  });
}

// With n = 3 and flags 1 and 2 set, the child goes to frame 2 and then to frame 3, so the last
// flag set decides where it rests. An unset flag is skipped without ending the loop.
props::Script replaySteps(std::string child, std::string flagPrefix, int n) {
  return onRoom([child = std::move(child), flagPrefix = std::move(flagPrefix), n](props::Prop& p, Room& r) {
    for (int k = 1; k <= n; ++k)
      if (r.flag(flagPrefix + std::to_string(k))) p.clip(child)->gotoAndStop(k + 1);
  });
}

}  // namespace room
