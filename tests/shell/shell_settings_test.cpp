// The settings file: advert ids and links, read at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "shell/Settings.h"
#include "tests/support/CaseNames.h"

namespace {

namespace fs = std::filesystem;

const std::string kShipped = std::string(TR_ASSETS_DIR) + "/settings.json";

TEST(Settings, TheShippedFileHoldsTwelveWalkthroughsAndSeventeenGames) {
  shell::Settings s = shell::loadSettings(kShipped);
  EXPECT_FALSE(s.bannerID.empty());
  EXPECT_FALSE(s.storePage.empty());
  // Settings counts both lists from 1, while the JSON lists count from 0: the seventeenth game is
  // moreGames[17] here and moreGames[16] in the file.
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(s.walkthroughs[n].empty()) << n;
  for (int n = 1; n <= 17; ++n) EXPECT_FALSE(s.moreGames[n].empty()) << n;
}

// A broken settings file stops the start with a message naming the file and what is wrong.
struct Broken {
  const char* what;
  // Edits the parsed shipped file in place; leaving null asks the test to write text that is not
  // JSON at all.
  std::function<void(nlohmann::json&)> breakIt;
  const char* said;
};

std::ostream& operator<<(std::ostream& out, const Broken& b) { return out << b.what; }

class BrokenSettings : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSettings, NameTheFileAndTheFault) {
  std::ifstream in(kShipped);
  nlohmann::json json = nlohmann::json::parse(in);
  GetParam().breakIt(json);
  // The process id keeps test processes running side by side from overwriting or removing each
  // other's file.
  fs::path file = fs::path(::testing::TempDir()) / ("settings-" + std::to_string(::getpid()) + ".json");
  // A null value is written as broken text, since dump() would give "null", which is valid JSON.
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before loadSettings opens it.
  std::ofstream(file) << (json.is_null() ? std::string("{ not json") : json.dump());
  try {
    shell::loadSettings(file.string());
    // This records a failure without returning, so the file is still removed below.
    ADD_FAILURE() << "accepted";
  } catch (const shell::SettingsError& e) {
    std::string message = e.what();
    // rfind from position 0 can match only at the very start, so the path and colon must open the
    // message.
    EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().said), std::string::npos) << message;
  }
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, BrokenSettings,
    ::testing::Values(Broken{"not JSON", [](nlohmann::json& j) { j = nullptr; }, "not valid JSON"},
                      Broken{"no banner", [](nlohmann::json& j) { j["adverts"].erase("bannerId"); },
                             "adverts.bannerId is missing"},
                      Broken{"an empty store page", [](nlohmann::json& j) { j["storePage"] = ""; }, "storePage"},
                      Broken{"eleven walkthroughs", [](nlohmann::json& j) { j["walkthroughs"].erase(0); },
                             "walkthroughs is not a list of 12 links"},
                      Broken{"a link that is a number", [](nlohmann::json& j) { j["moreGames"][16] = 17; },
                             "moreGames[16]"}),
    [](const auto& info) { return testsupport::caseName(info.param.what); });

TEST(Settings, AMissingFileIsNamed) {
  // The inner catch checks the exact text and rethrows; without the rethrow EXPECT_THROW would see
  // no exception and fail.
  EXPECT_THROW(
      {
        try {
          shell::loadSettings("/nonexistent/settings.json");
        } catch (const shell::SettingsError& e) {
          EXPECT_STREQ(e.what(), "/nonexistent/settings.json: cannot be read");
          throw;
        }
      },
      shell::SettingsError);
}

}  // namespace
