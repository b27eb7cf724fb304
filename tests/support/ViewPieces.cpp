/*
 * Flattens a symbol's tree into one list of pieces and answers which of them can stand on the
 * stage together. The walk goes depth first from the root at index 0, so a parent comes before its
 * children and pieces refer to each other by index. The questions follow the parent links up to
 * the root and compare the frame ranges where two paths part. Indexes mean something only in the
 * list they came from.
 */
#include "tests/support/ViewPieces.h"

#include <algorithm>
#include <cmath>

namespace testsupport {
namespace {

struct Walker {
  const tr::SymbolLibrary& library;
  std::vector<ViewPiece>& out;

  void placeChildren(int at) {
    // A copy: `out` grows while the children are walked.
    const ViewPiece parent = out[static_cast<std::size_t>(at)];
    for (const tr::Placement& p : parent.symbol->placements) {
      // Cut to the frames the parent can show: with the root on view 3, a placement on 1 to 10
      // stands on 3 to 3, and one on 4 to 10 is dropped.
      int from = std::max(p.from, parent.firstFrame), to = std::min(p.to, parent.lastFrame);
      if (from > to || p.scaleX == 0 || p.scaleY == 0) continue;
      ViewPiece piece;
      // The root's name is left out of its children's paths, so they start with the child's own
      // name.
      piece.path = (parent.parent < 0 ? "" : parent.path + ".") + (p.name.empty() ? "?" : p.name);
      piece.placement = &p;
      piece.parent = at;
      piece.from = from, piece.to = to;
      // For a parent at 100 with scale 2, a child at x 10 with scale 0.5 gets tx 120 and sx 1.
      piece.sx = parent.sx * p.scaleX, piece.sy = parent.sy * p.scaleY;
      piece.tx = parent.tx + parent.sx * p.x, piece.ty = parent.ty + parent.sy * p.y;
      double w = 0, h = 0;
      if (p.kind == tr::PlacementKind::Clip) {
        piece.symbol = library.find(p.symbol);
        if (!piece.symbol) continue;  // the library's validation names it
        w = piece.symbol->width, h = piece.symbol->height;
        piece.lastFrame = piece.symbol->totalFrames();
      }
      // A size given in the placement wins over the symbol's; a text field without one has size 0.
      w = p.width.value_or(w), h = p.height.value_or(h);
      double x0 = piece.tx, x1 = piece.tx + piece.sx * w, y0 = piece.ty, y1 = piece.ty + piece.sy * h;
      // A negative scale mirrors the piece to the other side: tx 100, sx -1 and width 40 give a
      // rectangle from 60 to 100.
      piece.rect = {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
      out.push_back(piece);
      // Going down before the next sibling keeps the list in drawing order, with a whole subtree
      // ahead of what is drawn over it.
      if (piece.symbol) placeChildren(static_cast<int>(out.size()) - 1);
    }
  }
};

std::vector<int> chain(const std::vector<ViewPiece>& pieces, int i) {
  std::vector<int> up;
  for (; i >= 0; i = pieces[static_cast<std::size_t>(i)].parent) up.push_back(i);
  std::reverse(up.begin(), up.end());  // root first
  return up;
}

}  // namespace

std::vector<ViewPiece> viewPieces(const tr::SymbolLibrary& library, const tr::Symbol& root, int view) {
  std::vector<ViewPiece> out;
  ViewPiece top;
  top.path = root.name;
  top.symbol = &root;
  top.rect = {0, 0, root.width, root.height};
  // The root is held to one frame, which is what limits the list to a single view.
  top.firstFrame = top.lastFrame = view;
  out.push_back(top);
  Walker{library, out}.placeChildren(0);
  return out;
}

bool holds(const std::vector<ViewPiece>& pieces, int a, int b) {
  // Starts at the parent, so a piece does not hold itself.
  for (int p = pieces[static_cast<std::size_t>(b)].parent; p >= 0; p = pieces[static_cast<std::size_t>(p)].parent)
    if (p == a) return true;
  return false;
}

std::pair<int, int> framesHolding(const std::vector<ViewPiece>& pieces, int ancestor, int of) {
  const ViewPiece& a = pieces[static_cast<std::size_t>(ancestor)];
  std::vector<int> up = chain(pieces, of);
  auto it = std::find(up.begin(), up.end(), ancestor);
  // Covers both a piece outside the ancestor and the ancestor itself.
  if (it == up.end() || it + 1 == up.end()) return {a.firstFrame, a.lastFrame};
  const ViewPiece& child = pieces[static_cast<std::size_t>(*(it + 1))];
  return {child.from, child.to};
}

bool together(const std::vector<ViewPiece>& pieces, int a, int frame, int b) {
  std::vector<int> ua = chain(pieces, a), ub = chain(pieces, b);
  std::size_t common = 0;
  while (common < ua.size() && common < ub.size() && ua[common] == ub[common]) ++common;
  // Also true when both are the same piece; the frame does not matter here.
  if (common == ub.size()) return true;  // b holds a
  if (common == ua.size()) {             // a holds b: b stands on a's frame
    const ViewPiece& child = pieces[static_cast<std::size_t>(ub[common])];
    return child.from <= frame && frame <= child.to;
  }
  // Both stand in a common piece: on one of its frames at once.
  const ViewPiece& ca = pieces[static_cast<std::size_t>(ua[common])];
  const ViewPiece& cb = pieces[static_cast<std::size_t>(ub[common])];
  // Ranges 1 to 5 and 4 to 9 share frame 4, while 1 to 3 and 4 to 9 share none. `frame` plays no
  // part, since a's own frame does not move its holder.
  return std::max(ca.from, cb.from) <= std::min(ca.to, cb.to);
}

bool always(const std::vector<ViewPiece>& pieces, int a, int b) {
  std::vector<int> ua = chain(pieces, a), ub = chain(pieces, b);
  std::size_t common = 0;
  while (common < ua.size() && common < ub.size() && ua[common] == ub[common]) ++common;
  // Pieces above the parting point hold `a` too, so only those below it can be missing. If `b` is
  // `a` or holds it, nothing is left to check.
  for (std::size_t k = common; k < ub.size(); ++k) {
    const ViewPiece& piece = pieces[static_cast<std::size_t>(ub[k])];
    const ViewPiece& holder = pieces[static_cast<std::size_t>(piece.parent)];
    if (!piece.placement->visible || piece.placement->alpha <= 0) return false;  // shown by the game's code
    // Under `a` itself, its own frame decides the child it holds.
    bool ownFrame = common == ua.size() && k == common;
    // The piece must cover every frame its holder can show: 1 to 3 in a holder of four frames
    // fails.
    if (!ownFrame && (piece.from > holder.firstFrame || piece.to < holder.lastFrame)) return false;
  }
  return true;
}

}  // namespace testsupport
