#pragma once
// Memory board: face-down tiles s1 .. sN hide N/2 faces, each face on two tiles. Tiles turn up
// two at a time; an equal pair stays up, an unequal pair turns the whole board face down a moment
// later. The board opens once every tile shows a face, tested after every press; it has no gate.
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/Protocol.h"
#include "levels/room/Registration.h"

namespace puzzles {

struct MemoryBoardRows {
  std::string tiles = "s";  // s1, s2, ...
  int pairs = 0;            // tiles: twice as many
  int firstFace = 2;        // the faces are frames firstFace .. firstFace + pairs - 1; frame 1 the back
  int resetDelayMs = 0;     // after a mismatch, until the board turns face down
  int successDelayMs = 0;
  // Told the tiles' frames (tile 1 first) after every press.
  FrameRecord record{};
  PuzzleStep success{};
  StepReach reach = StepReach::OnlyWhileShown;
};

class MemoryBoard : public tr::Clip {
 public:
  MemoryBoard(const tr::Symbol* symbol, std::shared_ptr<const MemoryBoardRows> rows);

  std::vector<int> genarr;   // the faces in the order dealt
  std::vector<int> genarr1;  // the tiles in the order dealt: the i-th and (pairs + i)-th share a face
  bool countt = false;       // a first tile is up and waits for its partner
  int st = 0;                // that tile
  int str = 0;               // the tile pressed now

  void buttonfunc();              // deals, arms and turns every tile face down
  void click_fun1(tr::Event& e);  // a press on a tile

  int prob(int tile) const { return probs_[static_cast<std::size_t>(tile)]; }

 private:
  int tileCount() const { return 2 * rows_->pairs; }
  std::string tileName(int k) const { return rows_->tiles + std::to_string(k); }
  void armAll();
  bool allUp();
  std::shared_ptr<const MemoryBoardRows> rows_;
  std::vector<int> probs_;  // tile k's face at probs_[k]; index 0 unused
};

using MemoryBoardRegistration = room::Registration<MemoryBoard, MemoryBoardRows>;

}  // namespace puzzles
