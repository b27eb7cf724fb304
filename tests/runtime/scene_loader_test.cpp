/*
 * Feeds scene JSON to SymbolLibrary and checks what is stored, what is refused and how the refusal
 * is worded. Most cases pass a string to loadText under a made-up file name; the others read
 * fixtures, the game's own scenes or a device file. Checking has two stages: loading finds the
 * faults that one file shows by itself, and validate(), called after the loads, finds missing
 * symbols, duplicates, cycles and oversized instances. Both report through SceneError, so the
 * tests match on its text. Limits on nesting, file size, frames and instances come last.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/scene/SceneLimits.h"
#include "runtime/scene/SceneLoader.h"
#include "tests/support/CaseNames.h"

namespace tr {
namespace {

// TR_TESTS_DIR has to be defined as a string literal when this is compiled. The trailing slash
// matters, because the tests append bare file names.
const std::string kFixtures = std::string(TR_TESTS_DIR) + "/fixtures/scenes/";
// Never opened: it is the name handed to loadText along with the JSON, so that messages have a
// file to point at.
const std::string kFile = "assets/scenes/level2.json";

// Loads the text into a fresh library and returns the message, or a fixed phrase when nothing was
// thrown, so that an unexpected success shows up as a readable mismatch. It does not call
// validate(), which is why the snippets may place a symbol "a" that is defined nowhere. An
// exception of another type is not caught here and fails the test.
std::string errorOf(const std::string& json) {
  SymbolLibrary library;
  try {
    library.loadText(json, kFile);
  } catch (const SceneError& e) {
    return e.what();
  }
  return "(loaded without error)";
}

// The whole message is compared once here, including the separators; the table below matches
// fragments only. Three empty frames put the fault in the fourth, and the path says frames[3]:
// paths count from 0 as JSON does, while frame numbers elsewhere in the messages count from 1.
TEST(SceneLoader, BadColourMessageNamesFileAndPath) {
  EXPECT_EQ(errorOf(R"({"symbols": {"bg1": {"frames": [{}, {}, {}, {"look": {"fill": 12}}]}}})"),
            "assets/scenes/level2.json: symbols.bg1.frames[3].look.fill: "
            "expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found 12");
}

// One row of the table. Both pointers refer to string literals, so rows can be copied freely.
struct BadScene {
  const char* json;
  const char* fragment;  // after the file name
};
// Test names show what each case is about.
void PrintTo(const BadScene& c, std::ostream* os) { *os << c.fragment; }

// Holds no state; it ties the table to the test below. The name generator appends the row's index
// because fragments can be alike once they are turned into test names. As an example of a row, the
// first snippet is 23 characters long and lacks its last brace, so the parser reports column 24,
// one past the end.
class SceneLoaderErrors : public testing::TestWithParam<BadScene> {};

// A row passes when the message starts with the file name and contains the fragment somewhere. The
// fragment need not be the whole message, so wording after it can change without touching the
// table.
TEST_P(SceneLoaderErrors, ReportsPathAndFault) {
  std::string message = errorOf(GetParam().json);
  // rfind with start position 0 can match at the very beginning only, which makes this a "starts
  // with" test.
  EXPECT_EQ(message.rfind(kFile + ": ", 0), 0u) << message;
  EXPECT_NE(message.find(GetParam().fragment), std::string::npos) << message;
}

// Each snippet is wrong in one way; the fragment is what the person editing it must read.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneLoaderErrors,
    testing::Values(
        // The file as a whole.
        BadScene{R"({"symbols": {"bg1": {}})", "not valid JSON: line 1, column 24"},
        BadScene{R"({"symbols": {"bg1": {"size": [1e400, 1]}}})", "not valid JSON: number overflow parsing '1e400'"},
        BadScene{R"([])", "expected an object {...}, found []"},
        BadScene{R"({})", "a scene file has a \"symbols\" object"},
        BadScene{R"({"symbols": {}, "include": ["a.json"]})", "unknown key \"include\" in a scene file"},
        BadScene{R"({"symbols": {"bg1": {}, "bg1": {"frames": 2}}})",
                 "symbols.bg1: this key is given twice in one object"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a"}, {"symbol": "b", "name": "x", "name": "y"}]}}})",
                 "symbols.r.children[1].name: this key is given twice"},
        // Symbols, frames, labels and looks.
        BadScene{R"({"symbols": {"bg1": {"frame": 3}}})", "symbols.bg1: unknown key \"frame\" in a symbol (known keys: class,"},
        BadScene{R"({"symbols": {"bg1": {"look": {"fil": "#ffffff"}}}})", "symbols.bg1.look: unknown key \"fil\" in a look"},
        BadScene{R"({"symbols": {"bg1": {"frames": [{"lable": "a"}]}}})", "symbols.bg1.frames[0]: unknown key \"lable\" in a frame"},
        BadScene{R"({"symbols": {"bg1": {"frames": 0}}})", "symbols.bg1.frames: expected a whole number of at least 1, found 0"},
        BadScene{R"({"symbols": {"bg1": {"frames": 2.5}}})", "symbols.bg1.frames: expected a whole number, found 2.5"},
        BadScene{R"({"symbols": {"bg1": {"frames": []}}})", "symbols.bg1.frames: expected a frame count of at least 1"},
        BadScene{R"({"symbols": {"bg1": {"frames": "3"}}})", "symbols.bg1.frames: expected a frame count or a list"},
        BadScene{R"({"symbols": {"bg1": {"size": [-1, 5]}}})", "symbols.bg1.size: expected a size [width, height] of numbers at least 0, found [-1,5]"},
        BadScene{R"({"symbols": {"bg1": {"size": [100]}}})", "symbols.bg1.size: expected a size"},
        BadScene{R"({"symbols": {"bg1": {"look": {"outline": "#12345g"}}}})", "symbols.bg1.look.outline: expected a colour like"},
        BadScene{R"({"symbols": {"bg1": {"look": {"fill": "#fff"}}}})", "symbols.bg1.look.fill: expected a colour like"},
        BadScene{R"({"symbols": {"bg1": {"look": {"corner": -2}}}})", "symbols.bg1.look.corner: expected a number of at least 0, found -2"},
        BadScene{R"({"symbols": {"bg1": {"frames": 1, "captions": ["a", "b"]}}})", "symbols.bg1.captions: has 2 entries but the symbol has 1 frames"},
        BadScene{R"({"symbols": {"bg1": {"captions": ["a", 7]}}})", "symbols.bg1.captions[1]: expected a text in double quotes, found 7"},
        BadScene{R"({"symbols": {"bg1": {"labels": ["a", "a"]}}})", "symbols.bg1.labels[1]: label \"a\" names frame 1 already"},
        BadScene{R"({"symbols": {"bg1": {"labels": ["a", ""]}}})", "symbols.bg1.labels[1]: a label is not empty"},
        BadScene{R"({"symbols": {"bg1": {"frames": 3, "labels": {"open": 4}}}})", "symbols.bg1.labels.open: frame 4 is past the symbol's 3 frames"},
        BadScene{R"({"symbols": {"bg1": {"labels": ["a", "b"], "frames": [{}, {"label": "c"}]}}})",
                 "symbols.bg1.frames[1].label: frame 2 has the label \"b\" already"},
        // Placements.
        BadScene{R"({"symbols": {"r": {"children": [{"name": "x"}]}}})", "symbols.r.children[0]: a placement gives either \"symbol\""},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "text": "b"}]}}})", "symbols.r.children[0]: a placement gives either"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": ""}]}}})", "symbols.r.children[0].symbol: expected a non-empty text"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "dept": 2}]}}})", "symbols.r.children[0]: unknown key \"dept\" in a clip placement"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "font": 20}]}}})", "unknown key \"font\" in a clip placement"},
        BadScene{R"({"symbols": {"r": {"children": [{"text": "a", "plays": true}]}}})", "unknown key \"plays\" in a text placement"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "alpha": 1.5}]}}})", "symbols.r.children[0].alpha: expected a number from 0 to 1, found 1.5"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "alpha": -0.1}]}}})", "children[0].alpha: expected a number from 0 to 1"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "size": [10, -1]}]}}})", "children[0].size: expected a size"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "at": [1, "2"]}]}}})", "children[0].at: expected two numbers [x, y]"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "scale": "x"}]}}})", "children[0].scale: expected a number or two numbers"},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "depth": "top"}]}}})", "children[0].depth: expected a whole number, found \"top\""},
        BadScene{R"({"symbols": {"r": {"children": [{"symbol": "a", "visible": "yes"}]}}})", "children[0].visible: expected true or false"},
        BadScene{R"({"symbols": {"r": {"children": [{"text": "a", "align": "middle"}]}}})", "children[0].align: expected \"left\", \"center\" or \"right\""},
        BadScene{R"({"symbols": {"r": {"children": [{"text": "a", "font": -3}]}}})", "children[0].font: expected a number of at least 0"},
        BadScene{R"({"symbols": {"r": {"frames": 3, "children": [{"symbol": "a", "frames": [2, 4]}]}}})",
                 "symbols.r.children[0].frames[1]: frame 4 is outside the symbol's frames 1 to 3"},
        BadScene{R"({"symbols": {"r": {"frames": 3, "children": [{"symbol": "a", "frames": 0}]}}})", "children[0].frames: frame 0 is outside"},
        BadScene{R"({"symbols": {"r": {"frames": 3, "children": [{"symbol": "a", "frames": [3, 1]}]}}})", "children[0].frames: the span runs backwards: frame 3 to 1"},
        BadScene{R"({"symbols": {"r": {"frames": 3, "children": [{"symbol": "a", "frames": [1, 2, 3]}]}}})", "children[0].frames: expected a frame number, a label or a span"},
        BadScene{R"({"symbols": {"r": {"labels": ["bg1"], "children": [{"symbol": "a", "frames": "zoom9"}]}}})",
                 "symbols.r.children[0].frames: symbol \"r\" has no frame labelled \"zoom9\""}),
    [](const auto& info) { return testsupport::caseName(info.param.fragment) + "_" + std::to_string(info.index); });

// The expected values mirror small-room.json, so a change to that fixture needs the same change
// here. ASSERT is used where a later line would dereference a null pointer or index past the end;
// EXPECT elsewhere lets the remaining fields be reported too.
TEST(SceneLoader, ReadsEveryFieldOfASmallRoom) {
  SymbolLibrary library;
  library.loadFile(kFixtures + "small-room.json");
  ASSERT_EQ(library.size(), 2u);
  const Symbol* room = library.find("room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->file, kFixtures + "small-room.json");
  EXPECT_EQ(room->className, "level2");
  EXPECT_EQ(room->width, 1280);
  EXPECT_EQ(room->height, 720);
  // Fatal on a mismatch, since frames[0] to frames[3] are read below.
  ASSERT_EQ(room->totalFrames(), 4);
  // Frame numbers count from 1 but the frames vector from 0: label "zoom1" is frame 2, held in
  // frames[1], and the unlabelled frame 3 is frames[2].
  EXPECT_EQ(room->frameOfLabel("bg1"), 1);
  EXPECT_EQ(room->frameOfLabel("zoom1"), 2);
  EXPECT_EQ(room->frameOfLabel("zoom2"), 4);
  EXPECT_EQ(room->frames[2].label, "");

  // Symbol-level look, then the captions list, then the frame's own look.
  const Color sand{0xd8, 0xcb, 0xb0, 255}, brown{0x3b, 0x24, 0x10, 255};
  const Look& first = room->frames[0].look;
  EXPECT_EQ(first.fill, sand);
  EXPECT_EQ(first.outline, brown);
  EXPECT_EQ(first.captionSize, 24);
  EXPECT_EQ(first.caption, "room");
  EXPECT_EQ(first.outlineWidth, 2);  // the default stays
  // The last byte is an alpha of 0xaa, as given by the eight-digit colour form; six digits yield
  // 255. Frame 2 has its own fill yet keeps the brown outline, so a frame's look replaces just the
  // fields it gives.
  EXPECT_EQ(room->frames[1].look.fill, (Color{0xc0, 0xb0, 0x90, 0xaa}));
  EXPECT_EQ(room->frames[1].look.outline, brown);
  EXPECT_EQ(room->frames[1].look.caption, "desk");
  // Compares the whole look in one go. The values are positional and must follow the order in
  // which Look takes them. The fill is sand again, which shows that frame 2's fill did not carry
  // over: layers run from symbol to frame, not from one frame to the next.
  EXPECT_EQ(room->frames[2].look, (Look{sand, brown, 2, 0, "desk, drawer open", {20, 20, 20, 255}, 24, ""}));
  // A frame can also take away a fill that the symbol-level look gives; the result is no value
  // rather than a transparent colour.
  EXPECT_EQ(room->frames[3].look.fill, std::nullopt);
  EXPECT_EQ(room->frames[3].look.caption, "shelf, top");
  EXPECT_EQ(room->frames[3].look.image, "level2/shelf.png");

  // Sorted by depth; equal depths keep file order.
  ASSERT_EQ(room->placements.size(), 4u);
  // Collecting the names first lets a wrong order print as one readable list. "hit1", "open1" and
  // "txt" follow "thing1", which has been sorted to the front.
  std::vector<std::string> names;
  for (const Placement& p : room->placements) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"thing1", "hit1", "open1", "txt"}));

  const Placement& thing = room->placements[0];
  EXPECT_EQ(thing.kind, PlacementKind::Clip);
  EXPECT_EQ(thing.symbol, "drawer");
  EXPECT_EQ(thing.className, "Drawer");
  // "thing1" is at index 0 after sorting but still has order 1, its place in the file's children
  // list. That number has to survive the sort, because error paths such as children[1] count in
  // file order.
  EXPECT_EQ(thing.order, 1u);
  // from and to are frame numbers counted from 1, and both ends are included, so a placement on a
  // single frame has them equal.
  EXPECT_EQ(thing.from, 4);
  EXPECT_EQ(thing.to, 4);
  EXPECT_EQ(thing.x, 10);
  EXPECT_EQ(thing.y, 20);
  EXPECT_EQ(thing.width, 60);
  EXPECT_EQ(thing.height, 30);
  // Exact comparison of doubles is fine here: 2, 0.5 and the alpha of 0.25 have exact binary
  // forms.
  EXPECT_EQ(thing.scaleX, 2);
  EXPECT_EQ(thing.scaleY, 0.5);
  EXPECT_FALSE(thing.visible);
  EXPECT_EQ(thing.alpha, 0.25);
  EXPECT_TRUE(thing.plays);
  EXPECT_FALSE(thing.mouseEnabled);

  // Spans may mix labels and numbers: "bg1" is frame 1, so the pair covers frames 1 to 2. This
  // placement also shows the defaults for what is left out: visible, not playing, and no width at
  // all rather than a width of 0.
  const Placement& hit = room->placements[1];
  EXPECT_EQ(hit.from, 1);  // ["bg1", 2]
  EXPECT_EQ(hit.to, 2);
  EXPECT_FALSE(hit.width.has_value());
  EXPECT_TRUE(hit.visible);
  EXPECT_FALSE(hit.plays);

  // Traced with the labels above: "zoom1" is frame 2 and the next label, "zoom2", is frame 4, so
  // the span ends at 4 - 1 = 3.
  const Placement& open = room->placements[2];
  EXPECT_EQ(open.from, 2);  // "zoom1" runs to the frame before the next label
  EXPECT_EQ(open.to, 3);
  EXPECT_EQ(open.depth, 5);

  // A text placement carries its string and style in place of a symbol name, and shares the
  // position, size and span fields with clips.
  const Placement& txt = room->placements[3];
  EXPECT_EQ(txt.kind, PlacementKind::Text);
  EXPECT_EQ(txt.text, "0:00");
  EXPECT_EQ(txt.from, 1);  // no "frames": every frame of the parent
  EXPECT_EQ(txt.to, 4);
  EXPECT_EQ(txt.style.size, 20);
  EXPECT_EQ(txt.style.color, (Color{255, 255, 255, 255}));
  EXPECT_EQ(txt.style.align, TextAlign::Right);
  EXPECT_TRUE(txt.style.bold);
  EXPECT_EQ(txt.width, 160);

  const Symbol* drawer = library.find("drawer");
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->totalFrames(), 2);
  EXPECT_EQ(drawer->frameOfLabel("open"), 2);
  EXPECT_EQ(drawer->frames[1].look.caption, "drawer: open");
  EXPECT_EQ(drawer->frames[1].look.fill, (Color{0x8a, 0x5a, 0x2b, 255}));
  // The symbol that "thing1" places, "drawer", comes from the same file, so there is no reference
  // left open.
  EXPECT_NO_THROW(library.validate());
}

// An explicit count wins; otherwise the length of the captions or labels list decides, and with
// neither the symbol has one frame. Fewer captions than frames are accepted, as in "d", where
// frames 2 to 5 get an empty caption. More captions than frames are an error, which the table
// covers.
TEST(SceneLoader, FrameCountComesFromCaptionsOrLabelsWhenNotGiven) {
  SymbolLibrary library;
  library.loadText(R"({"symbols": {"a": {"captions": ["x", "y", "z"]}, "b": {"labels": ["p", "q"]},
                                   "c": {}, "d": {"frames": 5, "captions": ["only the first"]}}})",
                   kFile);
  EXPECT_EQ(library.find("a")->totalFrames(), 3);
  EXPECT_EQ(library.find("b")->totalFrames(), 2);
  EXPECT_EQ(library.find("c")->totalFrames(), 1);
  EXPECT_EQ(library.find("d")->totalFrames(), 5);
  EXPECT_EQ(library.find("d")->frames[4].look.caption, "");
}

// Loading is all or nothing. "a" is sound and stands before the faulty "b", yet it must not be in
// the library afterwards, so symbols may be added only once the whole file has been accepted.
TEST(SceneLoader, FileWithAFaultAddsNothing) {
  SymbolLibrary library;
  EXPECT_THROW(library.loadText(R"({"symbols": {"a": {}, "b": {"frames": 0}}})", kFile), SceneError);
  EXPECT_EQ(library.size(), 0u);
  EXPECT_EQ(library.find("a"), nullptr);
}

TEST(SceneLoader, MissingFileIsNamed) {
  SymbolLibrary library;
  try {
    library.loadFile(kFixtures + "no-such-level.json");
    // Without this line a load that throws nothing would pass the test in silence. FAIL() records
    // the failure and returns from the test.
    FAIL() << "loaded a missing file";
  } catch (const SceneError& e) {
    // Matches only the start of the system's error text, behind the path, so the reason for the
    // failure is known to be passed on.
    EXPECT_NE(std::string(e.what()).find("no-such-level.json: cannot be read: No such file"), std::string::npos)
        << e.what();
  }
}

// Load order matters: small-room.json goes first, so its "drawer" is kept and the later one is the
// duplicate. The second load does not throw; the clash is held back until validate(), as are the
// two unknown symbols.
TEST(SceneLoader, ValidateListsMissingSymbolsAndDuplicatesAcrossFiles) {
  SymbolLibrary library;
  library.loadFile(kFixtures + "small-room.json");
  library.loadFile(kFixtures + "other-room.json");  // a second "drawer", and "hall" placing two unknowns
  EXPECT_EQ(library.find("drawer")->file, kFixtures + "small-room.json");  // the first is kept
  try {
    library.validate();
    FAIL() << "validated";
  } catch (const SceneError& e) {
    std::string other = kFixtures + "other-room.json";
    // Compared in full because the layout counts: one line for each fault, joined by line breaks
    // with none at the end, and all three faults in a single exception. Someone editing scenes
    // sees the whole list in one run.
    EXPECT_EQ(std::string(e.what()),
              other + ": symbols.drawer: symbol \"drawer\" is defined in " + kFixtures + "small-room.json already\n" +
                  other + ": symbols.hall.children[0].symbol: no symbol named \"lamp\" in the loaded scene files\n" +
                  other + ": symbols.hall.children[2].symbol: no symbol named \"rug\" in the loaded scene files");
  }
}

TEST(SceneLoader, ValidateNamesTheChildByItsPlaceInTheFileNotItsDepthOrder) {
  SymbolLibrary library;
  // "ghost" is first in the file, but its depth of 9 is meant to sort it behind the text. A
  // message built from the sorted index would say children[1], which is not what the person
  // editing the file would find there.
  library.loadText(R"({"symbols": {"r": {"children": [{"symbol": "ghost", "depth": 9}, {"text": "t"}]}}})", kFile);
  try {
    library.validate();
    FAIL() << "validated";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("symbols.r.children[0].symbol: no symbol named \"ghost\""), std::string::npos)
        << e.what();
  }
}

// Loading accepts cycles because it does not follow references; finding them is up to validate().
// Such a symbol could never be built, since each instance would need another inside it.
TEST(SceneLoader, ValidateRefusesASymbolThatHoldsItself) {
  SymbolLibrary library;
  library.loadText(R"({"symbols": {"a": {"children": [{"symbol": "b"}]}, "b": {"children": [{"symbol": "a"}]},
                                   "c": {"children": [{"symbol": "c"}]}}})",
                   kFile);
  try {
    library.validate();
    FAIL() << "validated";
  } catch (const SceneError& e) {
    std::string what = e.what();
    // The chain is spelled out from "a" back to "a". The separate cycle of "c" must appear in the
    // same message, so the search may not stop at the first one found.
    EXPECT_NE(what.find("symbol \"a\" holds itself (a > b > a)"), std::string::npos) << what;
    EXPECT_NE(what.find("symbols.c: symbol \"c\" holds itself (c > c)"), std::string::npos) << what;
  }
}

// Deep nesting is refused early, with the path to where it went too deep, and the loader's memory
// stays linear in the depth: 200,000 levels (400 KB) are rejected at once.
TEST(SceneLoaderLimits, NestingPastTheBoundIsRefused) {
  // The brackets alone make 400,000 bytes, well under the file size limit, so it is the nesting
  // bound that has to refuse this.
  std::string deep = R"({"symbols": {"r": {"size": )" + std::string(200000, '[') + std::string(200000, ']') + "}}}";
  std::string message = errorOf(deep);
  EXPECT_NE(message.find("symbols.r.size[0][0]"), std::string::npos) << message.substr(0, 200);
  EXPECT_NE(message.find("nest more than " + std::to_string(kMostSceneNesting) + " deep"), std::string::npos)
      << message.substr(0, 200);
  // A message that spelled out an index for all 200,000 levels would need 600,000 characters,
  // three for each "[0]". The failure output above is cut to 200 characters for the same reason.
  EXPECT_LT(message.size(), 1000u);

  // The three enclosing objects (the file, "symbols" and "r") use up three levels, so this many
  // brackets reach the bound exactly. The load still fails, but with the complaint about the type
  // of "class", which proves that the nesting itself was let through.
  std::string fits = R"({"symbols": {"r": {"class": )" + std::string(kMostSceneNesting - 3, '[') +
                     std::string(kMostSceneNesting - 3, ']') + "}}}";
  EXPECT_NE(errorOf(fits).find("symbols.r.class: expected a text"), std::string::npos) << errorOf(fits);
}

TEST(SceneLoaderLimits, AFileLargerThanTheBoundIsRefusedWithoutReadingOn) {
  SymbolLibrary library;
  try {
    // A device has no useful size to ask for beforehand, so the loader must count what it reads
    // and stop at the limit. One that read to the end first would never return from this call.
    library.loadFile("/dev/zero");  // never ends
    FAIL() << "loaded";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("/dev/zero: larger than 16 MiB"), std::string::npos) << e.what();
  }
}

// 2,000,000,000 still fits a 32-bit int (at most 2,147,483,647), so the refusal comes from the
// frame limit and not from a number out of range. The second case shows that 100,000 frames are
// accepted; the exact limit is not pinned here.
TEST(SceneLoaderLimits, TooManyFramesAreRefused) {
  EXPECT_NE(errorOf(R"({"symbols": {"r": {"frames": 2000000000}}})").find("symbols.r.frames: 2000000000 frames are more than"),
            std::string::npos);
  EXPECT_EQ(errorOf(R"({"symbols": {"r": {"frames": 100000}}})"), "(loaded without error)");
}

// Each symbol places two of the next: thirty of them build 2^30 instances from a small file.
std::string doublingScene(int symbols) {
  // Writes symbols s0 to sN, N + 1 in all, the last one empty. For N = 1 that is s0 placing s1
  // twice, and s1 as {}.
  std::string json = R"({"symbols": {)";
  for (int i = 0; i < symbols; ++i)
    json += "\"s" + std::to_string(i) + "\": {\"children\": [{\"symbol\": \"s" + std::to_string(i + 1) +
            "\"}, {\"symbol\": \"s" + std::to_string(i + 1) + "\"}]}, ";
  // The final symbol closes the list: the entries before it end in a comma, so the JSON would not
  // parse without it. It also gives the last placements something to refer to.
  return json + "\"s" + std::to_string(symbols) + "\": {}}}";
}

// A symbol counts itself plus twice the next one, so s30 builds 1, s29 builds 3 and s28 builds 7.
// At s15 that is 2^16 - 1 = 65,535, within the limit; s14 builds 2^17 - 1 = 131,071 and is over
// it.
TEST(SceneLoaderLimits, ASceneThatWouldBuildTooManyInstancesIsRefused) {
  SymbolLibrary library;
  // Loading succeeds, as the file itself is small; the multiplication shows only when references
  // are followed.
  library.loadText(doublingScene(30), kFile);
  try {
    library.validate();
    FAIL() << "validated";
  } catch (const SceneError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find(kFile + ": symbols.s0: an instance would build more than 100000 clips and texts"),
              std::string::npos)
        << what.substr(0, 300);
    EXPECT_EQ(what.find("symbols.s15:"), std::string::npos) << "s15 builds 2^16 - 1, within the bound";
  }

  SymbolLibrary small;
  small.loadText(doublingScene(15), kFile);  // 2^16 - 1 instances
  EXPECT_NO_THROW(small.validate());
}

// Children that share no frame never stand at once: a view list of many frames is not a sum.
TEST(SceneLoaderLimits, OnlyChildrenOnTheSameFrameCountTogether) {
  // "half" holds 60,000 texts and is placed twice in "big", once on frame 1 and once on frame 2.
  // Added up, that would be more than 120,000 and over the limit of 100,000, but on either frame
  // just one of them stands, about 60,000.
  std::string json = R"({"symbols": {"big": {"children": [)";
  for (int i = 0; i < 2; ++i) json += std::string(i ? "," : "") + R"({"symbol": "half", "frames": )" + std::to_string(i + 1) + "}";
  // "frames" is written after the children that refer to frame 2, so spans must be checked against
  // the count wherever in the object it appears.
  json += R"(], "frames": 2}, "half": {"children": [)";
  for (int i = 0; i < 60000; ++i) json += std::string(i ? "," : "") + R"({"text": ""})";
  json += "]}}}";
  SymbolLibrary library;
  library.loadText(json, kFile);
  EXPECT_NO_THROW(library.validate());
}

// The game's own scene files stay well within every bound.
TEST(SceneLoaderLimits, TheGamesOwnScenesLoad) {
  // All five files go into one library before validate(), because symbols may be shared between
  // files and a name defined in two of them is an error.
  SymbolLibrary library;
  for (const char* f : {"shell", "level1", "level2", "level3", "level4"})
    library.loadFile(std::string(TR_ASSETS_DIR) + "/scenes/" + f + ".json");
  EXPECT_NO_THROW(library.validate());
}

}  // namespace
}  // namespace tr
