#pragma once
// Everything a view of a scene can draw, read from the scene data alone: every clip and text
// field placed on one frame of a root symbol, down through every frame of every child, each with
// its place on the stage and the frames on which it stands. A layout check goes through these
// to judge every state a prop can show, not only the one a game reached.
#include <string>
#include <vector>

#include "runtime/Node.h"
#include "runtime/scene/SceneLoader.h"

namespace testsupport {

struct ViewPiece {
  std::string path;                          // instance names from the root, "?" for a nameless one
  const tr::Symbol* symbol = nullptr;        // the clip's symbol; null for a text field
  const tr::Placement* placement = nullptr;  // how it is placed; null for the root
  int parent = -1;                           // index of the piece it is placed in
  int from = 1, to = 1;                      // the parent's frames it stands on
  double sx = 1, sy = 1, tx = 0, ty = 0;     // its local space on the stage
  tr::Rect rect;                             // its own rectangle on the stage
  int firstFrame = 1, lastFrame = 1;         // its own frames that can show (the root: the view's)

  bool isText() const { return symbol == nullptr; }
  const tr::Look& look(int frame) const { return symbol->frames[static_cast<std::size_t>(frame - 1)].look; }
};

// The pieces of `root` on its frame `view`, in drawing order (a piece before what is drawn over
// it). Placements of a zero scale are left out; hidden and see-through ones, which code may show,
// are kept.
std::vector<ViewPiece> viewPieces(const tr::SymbolLibrary& library, const tr::Symbol& root, int view);

// Whether piece `a` holds piece `b`, directly or through others.
bool holds(const std::vector<ViewPiece>& pieces, int a, int b);

// Whether piece `b` can be on the stage while piece `a` shows its frame `frame`.
bool together(const std::vector<ViewPiece>& pieces, int a, int frame, int b);

// Whether piece `b` is on the stage whenever piece `a` is (and, inside `a`, on the frame of `a`
// that holds it), whatever frames the props between them show: a piece standing only on some
// frames of a prop, or hidden until the game shows it, comes and goes with the state.
bool always(const std::vector<ViewPiece>& pieces, int a, int b);

// The frames of `ancestor` on which piece `of` can stand (all of them when it is no ancestor).
std::pair<int, int> framesHolding(const std::vector<ViewPiece>& pieces, int ancestor, int of);

}  // namespace testsupport
