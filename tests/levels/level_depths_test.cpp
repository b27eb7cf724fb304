// The level-wide layers of the later rooms, bottom to top: the view's content, the back button,
// the panel cover, the bar with its page arrows and their covers, the item panels. So an open
// panel's cover leaves the bar and the panel usable, and a panel's dimmer must spare the bar
// rather than sink the panel under it. Read from the shipped scene files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  int depth = 0;
  int order = 0;  // equal depths keep the file's order
  bool operator<(const Layer& o) const { return depth != o.depth ? depth < o.depth : order < o.order; }
};

// The level clip's named children with their layer; the lowest placement of each name.
std::map<std::string, Layer> levelLayers(const fs::path& file, const std::string& level) {
  std::ifstream in(file);
  auto scene = nlohmann::json::parse(in);
  std::map<std::string, Layer> layers;
  int order = 0;
  for (const auto& child : scene["symbols"][level]["children"]) {
    ++order;
    if (!child.contains("name")) continue;
    Layer l{child.value("depth", 0), order};
    auto [it, fresh] = layers.emplace(child["name"].get<std::string>(), l);
    if (!fresh && l < it->second) it->second = l;
  }
  return layers;
}

class LaterRoomDepths : public testing::TestWithParam<int> {};

TEST_P(LaterRoomDepths, PanelsLieOverTheBarWhichLiesOverTheCoversAndTheView) {
  const std::string level = "level" + std::to_string(GetParam());
  const fs::path file = fs::path(TR_TESTS_DIR) / ".." / "assets" / "scenes" / (level + ".json");
  if (!fs::exists(file)) GTEST_SKIP() << file << " is not built yet";
  auto layers = levelLayers(file, level);
  ASSERT_TRUE(layers.count("storagedevice")) << level;
  ASSERT_TRUE(layers.count("back_btn")) << level;
  ASSERT_TRUE(layers.count("panel_stop_mc")) << level;
  const Layer bar = layers["storagedevice"];
  EXPECT_LT(layers["back_btn"], layers["panel_stop_mc"]) << level << ": back_btn over panel_stop_mc";
  EXPECT_LT(layers["panel_stop_mc"], bar) << level << ": panel_stop_mc over the bar";
  for (const char* arrow : {"next_inv", "prev_inv", "nhit", "phit"})
    if (layers.count(arrow)) {
      EXPECT_LT(bar, layers[arrow]) << level << ": " << arrow << " under the bar";
    }
  const std::regex panel("panel[0-9]+");
  int panels = 0;
  for (const auto& [name, layer] : layers) {
    if (!std::regex_match(name, panel)) continue;
    ++panels;
    for (const char* below : {"storagedevice", "next_inv", "prev_inv", "nhit", "phit"})
      if (layers.count(below)) {
        EXPECT_LT(layers[below], layer) << level << ": " << name << " under " << below;
      }
  }
  EXPECT_GT(panels, 0) << level << " has no item panel";
}

// Level 8 names its bar and covers otherwise.
INSTANTIATE_TEST_SUITE_P(Shipped, LaterRoomDepths, testing::Values(5, 6, 7, 9, 10, 11, 12),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

}  // namespace
