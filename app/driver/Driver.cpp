/*
 * Turns one line of text into one action on the running game, and the outcome into a result that
 * is either ok with any text to print, or failed with a reason. A line goes through run, which
 * strips comments and splits it, then act, which picks the action by its verb. Scripts and the
 * interactive loop both feed lines to run: a script stops at its first failure, the loop answers
 * and goes on. Random play shares one generator, seeded once per driver, so successive runs of it
 * continue the same sequence. A restart replaces the runtime object, so a reference to it must not
 * be used across one.
 */
#include "app/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver/PathReader.h"
#include "runtime/Checks.h"
#include "runtime/Clip.h"

namespace app {

namespace {
// tapNode tests against these, while randomEvent draws its points from 1280 by 720 written out in
// its own calls, so a change of stage size has to be made in both places.
constexpr double kStageWidth = 1280, kStageHeight = 720;

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

std::string trim(const std::string& s) {
  // The carriage return is trimmed too, because getline leaves it at the end of a line in a file
  // with Windows line ends.
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::optional<double> asNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  double d = 0;
  // The whole text has to be used up: "12" is a number, while "12px" stops at the p and counts as
  // text.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return d;
}

CommandResult fail(std::string why) { return {false, std::move(why)}; }

// The one argument of `verb`, a whole number from 0 to `most`; else what is wrong with it.
std::optional<std::int64_t> countArgument(const std::string& verb, const std::vector<std::string>& args,
                                          std::int64_t most, const std::string& usage, CommandResult& error) {
  // Minus one stands for "no usable number" and leads to the usage message below, as does a wrong
  // count of arguments.
  std::int64_t n = -1;
  if (args.size() == 1) {
    const std::string& s = args[0];
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Digits too large for 64 bits leave n untouched but still move p past them, so they get the
    // "at most" message rather than the usage one. With wait, 1.5 stops at the point and gives the
    // usage, and 86400001 is one over the limit.
    if (p != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
      n = -1;
    else if (ec == std::errc::result_out_of_range || n > most) {
      error = fail(verb + " takes at most " + std::to_string(most) + ": " + usage);
      return std::nullopt;
    }
  }
  if (n < 0) {
    error = fail(usage);
    return std::nullopt;
  }
  return n;
}

// Compares as numbers only when both sides are numbers, otherwise both as text. So 10 > 9 holds,
// but 10 > 9a does not, since "1" sorts before "9". An operator that matches nothing clears
// `known`, and the returned false then means nothing.
bool compare(const std::string& a, const std::string& op, const std::string& b, bool& known) {
  known = true;
  auto na = asNumber(a), nb = asNumber(b);
  if (na && nb) {
    if (op == "==") return *na == *nb;
    if (op == "!=") return *na != *nb;
    if (op == "<") return *na < *nb;
    if (op == "<=") return *na <= *nb;
    if (op == ">") return *na > *nb;
    if (op == ">=") return *na >= *nb;
  } else {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
  }
  known = false;
  return false;
}

// A node counts as shown only if it and each of its ancestors are visible and it is on the stage;
// its own flag alone would miss a hidden parent.
bool shownChain(const tr::Node& n) {
  for (const tr::Node* p = &n; p; p = p->parent())
    if (!p->visible) return false;
  return n.onStage();
}

// Climbs from the node that was hit, so a hit on a child, such as the label inside a button,
// counts as a hit on the button.
bool isWithin(const tr::Node* hit, const tr::Node* node) {
  for (const tr::Node* p = hit; p; p = p->parent())
    if (p == node) return true;
  return false;
}

std::string describe(const tr::Node* n) {
  if (!n) return "nothing";
  std::string path;
  // Builds the dotted path from the leaf upwards, leaving out the topmost node and its direct
  // child. With top > main > menu > play_btn this gives "menu.play_btn", and the two upper nodes
  // both come out as "root".
  for (const tr::Node* p = n; p && p->parent() && p->parent()->parent(); p = p->parent())
    path = (p->name.empty() ? "(unnamed)" : p->name) + (path.empty() ? "" : "." + path);
  return path.empty() ? "root" : path;
}
}  // namespace

Driver::Driver(Game& game, ScreenshotWriter shot) : game_(game), writeShot_(std::move(shot)) {
  // Without a seed option 1 is used, giving 7936. Seeding happens only here, so a game restart in
  // the middle of random play does not replay the same events.
  monkeyRandom_.seed(game.options().seed.value_or(1) * 7919 + 17);
}

CommandResult Driver::run(const std::string& rawLine) {
  std::string line = rawLine;
  if (auto hash = line.find('#'); hash != std::string::npos) {
    // '#' starts a comment, except inside a quoted value.
    bool quoted = false;
    // Each quote flips the state, so in `expect a == "x # y" # note` the first # is kept and the
    // line is cut at the second.
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line.resize(i);
        break;
      }
    }
  }
  line = trim(line);
  if (line.empty()) return {};
  auto w = words(line);
  std::string verb = w[0];
  std::vector<std::string> args(w.begin() + 1, w.end());
  // The arguments as typed, with their inner spacing, which splitting into words loses; expect
  // needs it for its value.
  std::string rest = trim(line.substr(verb.size()));
  try {
    return act(verb, args, rest);
  } catch (const std::exception& e) {
    // An exception from the game, such as bad scene data read on demand, becomes a failed command,
    // so scripts and the interactive loop can report it like any other.
    return fail(verb + ": " + e.what());
  }
}

CommandResult Driver::act(const std::string& verb, const std::vector<std::string>& args, const std::string& rest) {
  tr::Runtime& rt = game_.runtime();
  CommandResult bad;
  if (verb == "wait") {
    auto ms = countArgument(verb, args, kMostWaitMs, "wait takes milliseconds (a day at most): wait 1000", bad);
    if (!ms) return bad;
    rt.advance(*ms);
    return {};
  }
  if (verb == "frames") {
    auto n = countArgument(verb, args, kMostFrames, "frames takes a count (a day of frames at most): frames 30", bad);
    if (!n) return bad;
    rt.advanceFrames(static_cast<int>(*n));
    return {};
  }
  if (verb == "press" || verb == "click") {
    if (args.size() != 1) return fail(verb + " takes a node path");
    return tapNode(args[0], verb);
  }
  if (verb == "down" || verb == "up" || verb == "move" || verb == "tap") return pointerAt(verb, args);
  if (verb == "key") {
    if (args.size() != 1 || args[0] != "back") return fail("key knows one key: key back");
    rt.keyDown(tr::Key::Back);
    return {};
  }
  if (verb == "focus") {
    if (args.size() != 1 || (args[0] != "in" && args[0] != "out")) return fail("focus in | focus out");
    if (args[0] == "in")
      rt.activate();
    else
      rt.deactivate();
    return {};
  }
  if (verb == "restart") {
    // The runtime behind `rt` is destroyed here, so this branch must return without using it
    // again.
    game_.restart();
    return {};
  }
  if (verb == "get") {
    if (args.size() != 1) return fail("get takes a path");
    auto v = readPath(rt, args[0]);
    return {v.ok, v.text};
  }
  if (verb == "expect") {
    if (args.size() < 2) return fail("expect PATH OP VALUE");
    const std::string& path = args[0];
    const std::string& op = args[1];
    // The search starts past the path, so operator characters inside the path are not taken for
    // the operator. For "a == b  c" it starts at 1, finds "==" at 2 and leaves "b  c" with both
    // spaces.
    std::string value = trim(rest.substr(rest.find(op, path.size()) + op.size()));
    // One pair of quotes is removed, which allows an empty value or one with spaces at its ends.
    // The size test keeps a lone quote from being taken for both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    auto v = readPath(rt, path);
    if (!v.ok) return fail(v.text);
    bool known = true;
    bool holds = compare(v.text, op, value, known);
    if (!known) return fail("unknown comparison '" + op + "' (use == != < <= > >=)");
    if (!holds) return fail("expected " + path + " " + op + " " + value + ", found " + v.text);
    return {};
  }
  if (verb == "tree") {
    if (args.size() > 1) return fail("tree takes at most one path");
    return tree(args.empty() ? std::string() : args[0], false);
  }
  if (verb == "shot") {
    if (args.size() != 1) return fail("shot takes a file name: shot menu.png");
    return shot(args[0]);
  }
  if (verb == "log") return {true, rt.services().log->take()};
  if (verb == "ads") {
    auto& ads = *rt.services().ads;
    if (args.size() == 2 && args[0] == "ready" && args[1] == "interstitial")
      ads.makeReady(tr::AdKind::Interstitial);
    else if (args.size() == 2 && args[0] == "ready" && args[1] == "video")
      ads.makeReady(tr::AdKind::Video);
    else if (args.size() == 1 && args[0] == "close") {
      // Closing with no advert up is a failure, so a script notices when the advert it expected
      // never came.
      if (!ads.showing()) return fail("no advert is shown");
      ads.close();
    } else
      return fail("ads ready interstitial | ads ready video | ads close");
    return {};
  }
  if (verb == "monkey") {
    auto n = countArgument(verb, args, kMostMonkeyEvents, "monkey takes a number of events: monkey 500", bad);
    if (!n) return bad;
    return monkey(*n);
  }
  return fail("unknown command '" + verb + "'");
}

// Taps only what a player could really touch: the node must exist, be shown, have an area, have
// its centre on screen, and be what the hit test finds there. Each check has its own message, so a
// failed script tells which one stopped it.
CommandResult Driver::tapNode(const std::string& path, const std::string& verb) {
  tr::Runtime& rt = game_.runtime();
  std::string why;
  tr::Node* node = resolveNode(rt, path, &why);
  if (!node) return fail(verb + " " + path + ": no such node (" + why + ")");
  if (!shownChain(*node)) return fail(verb + " " + path + ": the node is not shown");
  tr::Rect b = node->boundsInStage();
  if (b.empty()) return fail(verb + " " + path + ": the node has no area to touch");
  tr::Point c = b.centre();
  // The right and lower edges are outside: x may reach just under 1280, but not 1280 itself.
  if (c.x < 0 || c.y < 0 || c.x >= kStageWidth || c.y >= kStageHeight)
    return fail(verb + " " + path + ": the node lies off screen at " + std::to_string(int(c.x)) + "," +
                std::to_string(int(c.y)));
  tr::Node* hit = rt.hitTest(c.x, c.y);
  // A dialog or other node lying over the target fails the command here, and the message names
  // what is in the way.
  if (!isWithin(hit, node)) return fail(verb + " " + path + ": a finger there touches " + describe(hit) + " instead");
  // A finger's tap: down and up on the same spot.
  rt.pointerMove(c.x, c.y);
  // From here on only the point is used, not the node, since a handler run by the press may remove
  // the node from the tree.
  rt.pointerDown(c.x, c.y);
  rt.pointerUp(c.x, c.y);
  return {};
}

// Sends raw pointer events without the checks of tapNode, so it can also touch empty space or a
// covered node. Two numbers are taken as stage coordinates; a single argument is a node path and
// stands for the centre of that node.
CommandResult Driver::pointerAt(const std::string& verb, const std::vector<std::string>& args) {
  tr::Runtime& rt = game_.runtime();
  tr::Point p;
  if (args.size() == 2 && asNumber(args[0]) && asNumber(args[1])) {
    p = {*asNumber(args[0]), *asNumber(args[1])};
  } else if (args.size() == 1) {
    std::string why;
    tr::Node* node = resolveNode(rt, args[0], &why);
    if (!node) return fail(verb + " " + args[0] + ": no such node (" + why + ")");
    p = node->boundsInStage().centre();
  } else {
    return fail(verb + " takes X Y or a node path");
  }
  if (verb == "move")
    rt.pointerMove(p.x, p.y);
  else if (verb == "down")
    rt.pointerDown(p.x, p.y);
  else if (verb == "up")
    rt.pointerUp(p.x, p.y);
  else {
    rt.pointerMove(p.x, p.y);
    rt.pointerDown(p.x, p.y);
    rt.pointerUp(p.x, p.y);
  }
  return {};
}

CommandResult Driver::shot(const std::string& file) {
  // The writer is an optional function, empty unless one was passed to the constructor, and
  // calling it empty would throw.
  if (!writeShot_) return fail("shot: this build draws nothing");
  std::string path = file;
  // Relative names go under the shots folder, so "menu.png" with the default folder becomes
  // "./menu.png"; absolute ones are kept.
  if (!file.empty() && file.front() != '/') path = game_.options().shotsDir + "/" + file;
  // A folder that cannot be made is not reported here; the writer's own result decides whether the
  // command fails.
  std::error_code ignored;
  if (auto dir = std::filesystem::path(path).parent_path(); !dir.empty())
    std::filesystem::create_directories(dir, ignored);
  std::string error;
  if (!writeShot_(game_.runtime(), path, error)) return fail("shot " + path + ": " + error);
  return {};
}

namespace {
// Adds one line for the node, then its children in order, two spaces deeper per level. Hidden and
// alpha appear only when they differ from the usual, so a plain clip reads like `menu [menu_sym]
// frame 1 at 0,0`.
void treeLines(const tr::Node& n, int depth, std::vector<std::string>& out) {
  std::ostringstream s;
  s << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (n.name.empty() ? "(unnamed)" : n.name);
  if (const auto* c = dynamic_cast<const tr::Clip*>(&n)) {
    s << " [" << (c->symbol() ? c->symbol()->name : std::string("clip")) << "] frame " << c->currentFrame();
    if (!c->currentLabel().empty()) s << " \"" << c->currentLabel() << "\"";
  } else if (const auto* t = dynamic_cast<const tr::TextField*>(&n)) {
    s << " [text] \"" << t->text << "\"";
  }
  if (!n.visible) s << " hidden";
  if (n.alpha() != 1) s << " alpha " << tr::formatFieldValue(tr::FieldValue(n.alpha()));
  s << " at " << tr::formatFieldValue(tr::FieldValue(n.x)) << "," << tr::formatFieldValue(tr::FieldValue(n.y));
  out.push_back(s.str());
  for (const auto& c : n.children()) treeLines(*c, depth + 1, out);
}
}  // namespace

CommandResult Driver::tree(const std::string& path, bool oneLine) {
  std::string why;
  tr::Node* node = path.empty() ? game_.root() : resolveNode(game_.runtime(), path, &why);
  if (!node) return fail("tree " + path + ": no such node (" + why + ")");
  std::vector<std::string> lines;
  treeLines(*node, 0, lines);
  std::string out;
  // The separator goes before each line but the first, so the text has no trailing one. The
  // interactive loop asks for the bar form to keep its answer on one line.
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? (oneLine ? " | " : "\n") : "") + lines[i];
  return {true, out};
}

namespace {
// Lists nodes listening for a press or click, parents before their children. An invisible node
// hides its whole subtree, while one with mouseChildren off is still listed itself but its
// children are not.
void collectTouchable(tr::Node& n, std::vector<tr::Node*>& out) {
  if (!n.visible) return;
  if (n.hasListener(tr::Ev::Press) || n.hasListener(tr::Ev::Click)) out.push_back(&n);
  if (!n.mouseChildren) return;
  for (const auto& c : n.children()) collectTouchable(*c, out);
}
}  // namespace

// Events are numbered from 1 for the failure message, and the first failure ends the run. Zero
// events succeed at once.
CommandResult Driver::monkey(std::int64_t events) {
  for (std::int64_t i = 0; i < events; ++i)
    if (CommandResult r = randomEvent(i + 1); !r.ok) return r;
  return {};
}

CommandResult Driver::randomEvent(std::int64_t number) {
  auto& rnd = monkeyRandom_;
  // Gives 0 to n - 1, so n must be above zero; the touchable list is tested for being empty before
  // its size is passed.
  auto pick = [&](int n) { return static_cast<int>(rnd() % static_cast<std::uint64_t>(n)); };
  tr::Runtime& rt = game_.runtime();
  std::string what;
  // The bands below share out 100: 55 taps, 7 moves, 5 back keys, 4 each for focus out and in, 2
  // for closing an advert, 3 for making one ready, and 20 waits. With no advert showing, the
  // closing 2 fall through to making one ready.
  int kind = pick(100);
  if (kind < 55) {
    // Mostly things that answer a finger, as a player tries them.
    std::vector<tr::Node*> touchable;
    // Collected afresh for each tap, because earlier events may have changed the tree and left old
    // pointers dangling.
    collectTouchable(rt.stage(), touchable);
    tr::Point p{double(pick(1280)), double(pick(720))};
    // About three taps in four go to a listening node; the rest use the random point, which also
    // serves when the chosen node has no area.
    if (!touchable.empty() && pick(4) != 0) {
      tr::Node* n = touchable[static_cast<std::size_t>(pick(static_cast<int>(touchable.size())))];
      tr::Rect b = n->boundsInStage();
      if (!b.empty()) p = b.centre();
      what = "tap on " + describe(n);
    } else {
      what = "tap at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    rt.pointerMove(p.x, p.y);
    rt.pointerDown(p.x, p.y);
    rt.pointerUp(p.x, p.y);
  } else if (kind < 62) {
    rt.pointerMove(pick(1280), pick(720));
    what = "move";
  } else if (kind < 67) {
    rt.keyDown(tr::Key::Back);
    what = "back key";
  } else if (kind < 71) {
    rt.deactivate();
    what = "focus out";
  } else if (kind < 75) {
    rt.activate();
    what = "focus in";
  } else if (kind < 77 && rt.services().ads->showing()) {
    rt.services().ads->close();
    what = "advert closed";
  } else if (kind < 80) {
    rt.services().ads->makeReady(pick(2) ? tr::AdKind::Interstitial : tr::AdKind::Video);
    what = "advert ready";
  } else {
    // One wait in five is long, up to 4999 ms, and the others stay under 600 ms.
    int ms = pick(5) == 0 ? pick(5000) : pick(600);
    rt.advance(ms);
    what = "wait " + std::to_string(ms);
  }
  if (rt.services().app && rt.services().app->exitRequested()) {
    // The player left through the exit dialog: they open the game again.
    game_.restart();
    what += ", then the game exited and was opened again";
  }
  // The runtime is fetched again because the restart above may have destroyed the one `rt` refers
  // to. The rules are checked after every event, so a failure names the event that led to it.
  if (auto broken = tr::GameChecks::global().firstBroken(game_.runtime()))
    return fail("monkey event " + std::to_string(number) + " (" + what + "): " + *broken);
  return {};
}

int Driver::runScript(const std::string& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // Tested first because a folder can open as a stream on some systems and fail only on reading.
  // The error code form does not throw, so a missing file goes on to the open check below.
  if (std::filesystem::is_directory(file, ec)) {
    err << file << ": cannot read the script: it is a folder\n";
    return 1;
  }
  std::ifstream in(file);
  if (!in) {
    err << file << ": cannot read the script\n";
    return 1;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    CommandResult r = run(line);
    if (!r.ok) {
      err << file << ":" << number << ": " << r.text << "\n";
      return 1;
    }
    if (!r.text.empty()) out << r.text << "\n";
  }
  // getline also ends the loop on a read error, and without this test a script cut short would
  // count as passed.
  if (in.bad()) {
    err << file << ":" << number << ": cannot read the script further\n";
    return 1;
  }
  return 0;
}

void Driver::runRepl(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    std::string t = trim(line);
    CommandResult r;
    // Handled before run so the one-line form can be chosen; with more words it goes to run, which
    // reports the mistake.
    if (auto w = words(t); !w.empty() && w[0] == "tree" && w.size() <= 2) {
      r = tree(w.size() > 1 ? w[1] : std::string(), true);
    } else {
      r = run(line);
      // An empty value would otherwise be answered with "ok", like a command that prints nothing.
      if (r.ok && r.text.empty() && t.rfind("get ", 0) == 0) r.text = "\"\"";
    }
    // Line breaks inside an answer, as in log text, would break the rule of one line out for each
    // line in.
    for (char& c : r.text)
      if (c == '\n' || c == '\r') c = ' ';
    if (!r.ok)
      out << "error: " << r.text << "\n";
    else
      out << (r.text.empty() ? "ok" : r.text) << "\n";
    // Flushed each time, since a program at the other end of a pipe may wait for this answer
    // before it sends more.
    out.flush();
  }
}

}  // namespace app
