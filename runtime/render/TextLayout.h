#pragma once
// Text laid out in a box: lines broken at spaces (and around CJK characters), each line drawn as
// runs of one font and direction, shrunk until it fits. A block is rendered once and kept while
// it is drawn, so unchanged text is never rendered again.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/render/Fonts.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Symbol.h"

namespace tr {

struct TextRequest {
  std::string text;  // UTF-8; "\n" starts a new line
  int px = 16;       // font size in pixels
  bool bold = false;
  TextAlign align = TextAlign::Center;
  int boxW = 0, boxH = 0;  // pixels; 0: no limit. The block is centred vertically in the box.
  // Glyphs are rendered in their colour: tinting them when drawn is the slow path in software.
  Color color{20, 20, 20, 255};  // its opacity is applied when drawn
};

// Rendered glyphs; positions in pixels from the box's top left.
struct TextPiece {
  SDL_Texture* texture = nullptr;
  float x = 0, y = 0, w = 0, h = 0;
};

struct TextBlock {
  std::vector<TextPiece> pieces;
  std::vector<TexturePtr> textures;
  int px = 0;  // the size used once fitted
  float width = 0, height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  const TextBlock& block(const TextRequest& request);
  // Whether the block is laid out already; if so it counts as drawn now.
  bool touch(const TextRequest& request);
  // Forgets blocks that were not drawn (or touched) lately, once many are kept.
  void endFrame();
  static std::string keyOf(const TextRequest& request);
  std::size_t size() const { return blocks_.size(); }
  std::uint64_t rendered() const { return rendered_; }  // blocks laid out since the start
  std::uint64_t generation() const { return generation_; }  // counts the times blocks were forgotten

 private:
  struct Entry {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };
  TextBlock layout(const TextRequest& request);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> blocks_;
  std::uint64_t frame_ = 0;
  std::uint64_t rendered_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace tr
