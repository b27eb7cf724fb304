/*
 * Turns a text request into positioned glyph textures and keeps the result under a key built from
 * the request. On a miss, the text is split into paragraphs and words, packed greedily into lines,
 * and measured again at smaller sizes until it fits or reaches the floor; only then are glyphs
 * rendered, one texture per run. Measuring and rendering both go through the same run splitting
 * and font choice, so the widths used for breaking also place the pieces. The frame counter stamps
 * each use and decides what may be dropped.
 */
#include "runtime/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tr {
namespace {

constexpr int kMinPx = 9;  // text never shrinks below this to fit
constexpr double kShrinkStep = 0.9;
constexpr std::size_t kKeptBlocks = 2048;  // a level's texts and the shell's, laid out ahead
constexpr std::uint64_t kUnusedFrames = 90;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

// CJK text has no spaces: a line may break before or after any of its characters.
bool breaksAround(char32_t c) {
  Script s = scriptOf(c);
  return s == Script::Han || s == Script::Kana;
}

std::vector<std::u32string> paragraphsOf(const std::u32string& text) {
  // Starts with one empty paragraph, so empty text still gives one line, and a trailing newline
  // adds an empty one.
  std::vector<std::u32string> out(1);
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

// Words keep the spaces after them, so the widths of a line's words add up to the line.
std::vector<std::u32string> wordsOf(const std::u32string& para) {
  std::vector<std::u32string> words;
  std::u32string cur;
  for (std::size_t i = 0; i < para.size(); ++i) {
    cur.push_back(para[i]);
    if (i + 1 == para.size()) break;
    char32_t c = para[i], next = para[i + 1];
    // No break comes before a space, which keeps a run of spaces with the word on its left: "ab
    // cd" splits into "ab  " and "cd".
    bool breakHere = !isSpace(next) && (isSpace(c) || breaksAround(c) || breaksAround(next));
    if (breakHere) words.push_back(std::move(cur)), cur.clear();
  }
  if (!cur.empty()) words.push_back(std::move(cur));
  return words;
}

std::u32string trimEnd(std::u32string s) {
  while (!s.empty() && isSpace(s.back())) s.pop_back();
  return s;
}

bool allSpaces(const std::u32string& s) { return std::all_of(s.begin(), s.end(), isSpace); }

// Direction and script are state on the font, which several runs may share, so this must come
// right before each measuring or rendering call.
void shapeAs(TTF_Font* font, const TextRun& run) {
  TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, scriptTag(run.script));
}

struct Line {
  // Both lists have the same length: widths[i] belongs to runs[i], and width is their sum.
  std::vector<TextRun> runs;  // left to right
  std::vector<int> widths;
  int width = 0, ascent = 0, descent = 0;
};

// Measures and breaks text at one font size.
class Shaper {
 public:
  Shaper(FontLibrary& fonts, const std::u32string& text, int px, bool bold)
      : fonts_(fonts), pick_(fonts.pickerFor(text)), px_(px), bold_(bold) {}

  TTF_Font* fontOf(const TextRun& r) { return fonts_.font(static_cast<Face>(r.font), px_, bold_); }

  // Breaking a line measures its words, then the words so far, then the line: each once.
  int width(const TextRun& r) {
    std::u32string key = r.text;
    // Font, script and direction are packed into one extra character at the end of the key, since
    // the same letters can measure differently under each. Size and boldness are fixed for a
    // Shaper and need no place in it.
    key += static_cast<char32_t>(r.font) << 16 | static_cast<char32_t>(r.script) << 1 | (r.rtl ? 1 : 0);
    auto known = widths_.find(key);
    if (known != widths_.end()) return known->second;
    TTF_Font* f = fontOf(r);
    // A run without a font takes no room, and the zero is not remembered.
    if (!f) return 0;
    shapeAs(f, r);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, encodeUtf8(r.text).c_str(), &w, &h);
    widths_.emplace(std::move(key), w);
    return w;
  }

  int width(const std::u32string& s) {
    int w = 0;
    for (const auto& r : visualRuns(s, pick_)) w += width(r);
    return w;
  }

  Line line(const std::u32string& logical) {
    Line l;
    l.runs = visualRuns(logical, pick_);
    // Lines are spaced by the Latin face in every language: the Arabic and Devanagari faces
    // reserve room for stacked marks that their words seldom use, and would shrink the text.
    if (TTF_Font* base = fonts_.font(Face::Sans, px_, bold_))
      l.ascent = TTF_FontAscent(base), l.descent = TTF_FontDescent(base);
    for (const auto& r : l.runs) {
      l.widths.push_back(width(r));
      l.width += l.widths.back();
    }
    return l;
  }

  // Greedy breaking at word ends; a word wider than the box stands on a line of its own.
  std::vector<Line> lines(const std::u32string& text, int boxW) {
    std::vector<Line> out;
    for (const auto& para : paragraphsOf(text)) {
      // With no width limit only newlines break lines.
      if (boxW <= 0) {
        out.push_back(line(trimEnd(para)));
        continue;
      }
      std::u32string cur;
      int curW = 0;
      for (const auto& word : wordsOf(para)) {
        // Measured without its trailing spaces, which may hang over the edge: in a box of 100, a
        // line at 60 still takes a word whose letters are 40 wide, whatever spaces follow.
        int wordW = width(trimEnd(word));
        if (!cur.empty() && curW + wordW > boxW) {
          out.push_back(line(trimEnd(cur)));
          cur.clear();
          curW = 0;
        }
        cur += word;
        // The whole line is measured again rather than adding the word's width, because joining
        // words can change how they split into runs and how letters shape across the seam.
        curW = width(cur);
      }
      // Runs for an empty paragraph too, so a blank line keeps its height.
      out.push_back(line(trimEnd(cur)));
    }
    return out;
  }

 private:
  FontLibrary& fonts_;
  FontPicker pick_;
  int px_;
  bool bold_;
  std::unordered_map<std::u32string, int> widths_;  // by text, then font, script and direction
};

}  // namespace

TextBlock TextCache::layout(const TextRequest& req) {
  std::u32string text = decodeUtf8(req.text);
  int px = std::max(req.px, 1);
  std::vector<Line> lines;
  while (true) {
    // Remembered widths hold for one size only, so each attempt gets a new Shaper.
    Shaper shaper(fonts_, text, px, req.bold);
    lines = shaper.lines(text, req.boxW);
    int widest = 0, height = 0;
    // SDL_ttf gives the descent as a negative number below the baseline, so subtracting it adds to
    // the height.
    for (const auto& l : lines) widest = std::max(widest, l.width), height += l.ascent - l.descent;
    bool fits = (req.boxW <= 0 || widest <= req.boxW) && (req.boxH <= 0 || height <= req.boxH);
    // From 20 the sizes tried are 18, 16, 14, 12, 10 and 9; the next would be 8, so text that
    // still does not fit stays at 9 and overflows the box. A request already below the floor is
    // used as it is.
    int smaller = static_cast<int>(std::floor(px * kShrinkStep));
    if (fits || smaller < kMinPx) break;
    px = smaller;
  }

  TextBlock block;
  block.px = px;
  for (const auto& l : lines) block.width = std::max<float>(block.width, static_cast<float>(l.width));
  for (const auto& l : lines) block.height += static_cast<float>(l.ascent - l.descent);
  float boxW = req.boxW > 0 ? static_cast<float>(req.boxW) : block.width;
  // Goes negative when the block is too tall, spreading the overflow evenly: a block of 50 in a
  // box of 40 starts at -5.
  float top = req.boxH > 0 ? (static_cast<float>(req.boxH) - block.height) / 2 : 0;

  Shaper shaper(fonts_, text, px, req.bold);
  SDL_Color ink{req.color.r, req.color.g, req.color.b, 255};
  for (const auto& l : lines) {
    float x = req.align == TextAlign::Left    ? 0
              : req.align == TextAlign::Right ? boxW - static_cast<float>(l.width)
                                              : (boxW - static_cast<float>(l.width)) / 2;
    for (std::size_t i = 0; i < l.runs.size(); ++i) {
      const TextRun& run = l.runs[i];
      TTF_Font* font = shaper.fontOf(run);
      // Blank runs get no texture, but x still moves past them below.
      if (font && !allSpaces(run.text)) {
        shapeAs(font, run);
        TexturePtr tex = textureFrom(renderer_, TTF_RenderUTF8_Blended(font, encodeUtf8(run.text).c_str(), ink));
        if (tex) {
          int w = 0, h = 0;
          SDL_QueryTexture(tex.get(), nullptr, nullptr, &w, &h);
          // Puts runs of different fonts on one baseline: with a line ascent of 12, a font whose
          // ascent is 14 starts 2 pixels higher.
          float y = top + static_cast<float>(l.ascent - TTF_FontAscent(font));
          // The piece holds a bare pointer to a texture that the block owns through the list
          // filled next, so pieces must not outlive their block.
          block.pieces.push_back({tex.get(), x, y, static_cast<float>(w), static_cast<float>(h)});
          block.textures.push_back(std::move(tex));
        }
      }
      x += static_cast<float>(l.widths[i]);
    }
    top += static_cast<float>(l.ascent - l.descent);
  }
  return block;
}

// Every field that affects the layout or the pixels must be in the key. Opacity is left out
// because glyphs are rendered opaque, so blocks that differ only in opacity share an entry.
std::string TextCache::keyOf(const TextRequest& req) {
  std::string key = req.text;
  key += '\x1f' + std::to_string(req.px) + ',' + std::to_string(req.bold) + ',' +
         std::to_string(static_cast<int>(req.align)) + ',' + std::to_string(req.boxW) + ',' + std::to_string(req.boxH) +
         ',' + std::to_string((req.color.r << 16) | (req.color.g << 8) | req.color.b);
  return key;
}

bool TextCache::touch(const TextRequest& req) {
  auto it = blocks_.find(keyOf(req));
  if (it == blocks_.end()) return false;
  it->second.lastUsed = frame_;
  return true;
}

// The reference stays good while further blocks are added, since the map does not move its
// elements, but endFrame may erase the block behind it.
const TextBlock& TextCache::block(const TextRequest& req) {
  std::string key = keyOf(req);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    ++rendered_;
    it = blocks_.emplace(std::move(key), Entry{layout(req), frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.block;
}

// Belongs after a frame's drawing, as it moves the counter that stamps uses. Nothing is dropped
// while the count is within the limit. Above it, a block last used in frame 10 goes when the
// counter reaches 101. The generation rises once per sweep that erased something, however many
// blocks went.
void TextCache::endFrame() {
  ++frame_;
  if (blocks_.size() <= kKeptBlocks) return;
  if (std::erase_if(blocks_, [&](const auto& kv) { return kv.second.lastUsed + kUnusedFrames < frame_; }))
    ++generation_;
}

}  // namespace tr
