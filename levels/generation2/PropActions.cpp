/*
 * Builds the callables that a level's tables hand to props and puzzles. Each one keeps its
 * arguments by value and looks up the level through the node it is given when it runs, so it reads
 * the flags, counts and frames of that moment.
 */
#include "levels/generation2/PropActions.h"

#include "levels/generation2/Constants.h"
#include "levels/generation2/Level.h"

namespace generation2 {

namespace {
constexpr int kDialStepMs = 300;

// Null when the node has no owner or its owner is not a level of this generation; the scripts then
// do nothing and the tests answer false.
Level* levelOf(const tr::Node& n) { return dynamic_cast<Level*>(n.owner()); }

props::Script coverShown(bool shown) {
  return [shown](props::Prop& p) {
    if (Level* l = levelOf(p)) l->node(kPanelCover)->visible = shown;
  };
}
}  // namespace

props::Script showPanelCover() { return coverShown(true); }
props::Script hidePanelCover() { return coverShown(false); }

props::Test flagSet(std::string flag) {
  return [flag = std::move(flag)](props::Prop& p) {
    Level* l = levelOf(p);
    return l && l->flag(flag);
  };
}

props::Script placedPieces(std::string holder, std::string count) {
  return [holder = std::move(holder), count = std::move(count)](props::Prop& p) {
    Level* l = levelOf(p);
    if (!l) return;
    std::string prefix = holder.empty() ? "s" : holder + ".s";
    // With a count of 3 and the holder "box", box.s1 to box.s3 become opaque; later pieces are
    // left as they are, and a count of 0 changes nothing.
    for (int k = 1; k <= l->count(count); ++k) p.node(prefix + std::to_string(k))->setAlpha(1);
  };
}

// The path starts at the level, not at the puzzle, and must name a clip that exists there.
puzzles::LevelTest childOnFrame(std::string path, int frame) {
  return [path = std::move(path), frame](tr::Node& puzzle) {
    Level* l = levelOf(puzzle);
    return l && l->clip(path)->currentFrame() == frame;
  };
}

puzzles::DialLockRows dialLock(std::string pieces, int states, std::vector<int> targets, std::string gate,
                               framework::Success success) {
  // An empty gate becomes a default LevelFlag rather than a lookup of a flag named "".
  return {.pieces = std::move(pieces),
          .states = states,
          .targets = std::move(targets),
          .gate = gate.empty() ? puzzles::LevelFlag{} : framework::flagOf(std::move(gate)),
          .armDelayMs = -1,
          .successDelayMs = kDialStepMs,
          .success = framework::successStep(std::move(success)),
          .reach = puzzles::StepReach::OnlyWhileShown};
}

}  // namespace generation2
