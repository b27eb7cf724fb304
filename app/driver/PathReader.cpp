/*
 * Turns a dotted path into a node or into text. The path is cut at its dots and walked from the
 * runtime's root, each part naming a child or a node held in a field. A value path walks all parts
 * but the last and looks that one up on the node reached; paths under store read the game's store
 * instead. What goes wrong on the way comes back as a message for the caller.
 */
#include "app/driver/PathReader.h"

#include <sstream>
#include <utility>
#include <vector>

#include "runtime/Clip.h"

namespace app {

namespace {
// The names of a path; a path with an empty part ("play_btn.", "a..b") has none.
std::optional<std::vector<std::string>> split(const std::string& path) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    // For "a..b" the second round has from = 2 and finds the dot at 2, so the piece is empty.
    // After a closing dot from equals the length, which substr accepts and answers with an empty
    // string. An empty path fails the same way, so a returned list has at least one part.
    std::size_t dot = path.find('.', from);
    std::string seg = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    if (seg.empty()) return std::nullopt;
    out.push_back(seg);
    if (dot == std::string::npos) return out;
    from = dot + 1;
  }
}

std::string emptyPart(const std::string& path) { return "the path '" + path + "' has an empty part"; }

tr::Node* step(tr::Node* at, const std::string& seg) {
  if (!at) return nullptr;
  // A child hides a field of the same name.
  if (auto child = at->childNamed(seg)) return child.get();
  return std::as_const(*at).fields().node(seg);
}

std::string number(double d) { return tr::formatFieldValue(tr::FieldValue(d)); }

std::string glowText(const tr::Node& n) {
  const std::optional<tr::Glow> glow = n.glow();
  if (!glow) return "none";
  const tr::Glow& g = *glow;
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", g.color.r, g.color.g, g.color.b);
  return std::string(buf) + " alpha " + number(g.alpha) + " strength " + number(g.strength);
}

// The node's own properties, read before any field of the same name.
std::optional<std::string> property(const tr::Node& n, const std::string& p) {
  // Each is null for other kinds of node, so a name such as frame falls through to nullopt there
  // and readPath goes on to fields and children.
  const auto* clip = dynamic_cast<const tr::Clip*>(&n);
  const auto* text = dynamic_cast<const tr::TextField*>(&n);
  if (p == "exists") return "true";
  if (p == "visible") return n.visible ? "true" : "false";
  if (p == "alpha") return number(n.alpha());
  if (p == "x") return number(n.x);
  if (p == "y") return number(n.y);
  if (p == "glow") return glowText(n);
  if (p == "name") return n.name;
  if (clip && p == "frame") return std::to_string(clip->currentFrame());
  if (clip && p == "label") return clip->currentLabel();
  if (clip && p == "totalFrames") return std::to_string(clip->totalFrames());
  if (text && p == "text") return text->text;
  return std::nullopt;
}
}  // namespace

tr::Node* resolveNode(tr::Runtime& rt, const std::string& path, std::string* why) {
  tr::Node* at = rt.root();
  auto parts = split(path);
  if (!parts) {
    if (why) *why = emptyPart(path);
    return nullptr;
  }
  const auto& segs = *parts;
  std::size_t i = 0;
  // The walk already begins at the root, so a leading root is skipped and "root" alone gives the
  // root itself.
  if (!segs.empty() && segs[0] == "root") i = 1;
  for (; i < segs.size(); ++i) {
    tr::Node* next = step(at, segs[i]);
    if (!next) {
      if (why) *why = "nothing named '" + segs[i] + "'";
      return nullptr;
    }
    at = next;
  }
  return at;
}

PathValue readPath(tr::Runtime& rt, const std::string& path) {
  if (path.empty()) return {false, "empty path"};
  auto parts = split(path);
  if (!parts) return {false, emptyPart(path)};
  const auto& segs = *parts;
  if (segs[0] == "store") {
    if (segs.size() != 2) return {false, "store paths read one key: store.KEY"};
    if (!rt.services().store) return {false, "the game has no store"};
    // The game's open store: the shell opens exactly one.
    auto& store = rt.services().store->open("Vorrik");
    auto v = store.get(segs[1]);
    // A missing key is a successful read of null, not an error.
    if (!v || std::holds_alternative<std::monostate>(*v)) return {true, "null"};
    if (auto* i = std::get_if<int>(&*v)) return {true, std::to_string(*i)};
    if (auto* d = std::get_if<double>(&*v)) return {true, number(*d)};
    return {true, std::get<std::string>(*v)};
  }
  std::string last = segs.back();
  // For "options.visible" this leaves "options.", and the pop drops the dot. A one-part path
  // leaves nothing and is read on the root, since resolveNode refuses an empty path.
  std::string parentPath = path.substr(0, path.size() - last.size());
  if (!parentPath.empty()) parentPath.pop_back();
  std::string why;
  tr::Node* node = parentPath.empty() ? rt.root() : resolveNode(rt, parentPath, &why);
  if (!node) {
    // A missing parent is an answer to exists, but a failure for other names.
    if (last == "exists") return {true, "false"};
    return {false, "no node at '" + parentPath + "' (" + why + ")"};
  }
  if (segs.size() == 1 && last == "root") return {true, "clip root"};
  if (auto p = property(*node, last)) return {true, *p};
  if (auto v = std::as_const(*node).fields().value(last)) return {true, tr::formatFieldValue(*v)};
  if (tr::Node* child = step(node, last)) {
    if (auto* c = dynamic_cast<tr::Clip*>(child))
      return {true, "clip " + c->name + " frame " + std::to_string(c->currentFrame())};
    return {true, child->kindName() + " " + child->name};
  }
  return {false, "'" + (parentPath.empty() ? std::string("root") : parentPath) + "' has no property, field or child '" +
                     last + "'"};
}

}  // namespace app
