// The game as separate processes on one store: killed in the middle of its saves, two of them
// at once, and a window with no display to open it on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "runtime/services/StoreCodec.h"
#include "shell/texts/LanguageTexts.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A run of the game's executable, its output kept in files.
class GameProcess {
 public:
  // `environment` entries replace those of this process; a name with no "=" removes it.
  GameProcess(const std::vector<std::string>& args, const fs::path& outputs, bool withInput = false,
              const std::vector<std::string>& environment = {})
      : out_(outputs.string() + ".out"), err_(outputs.string() + ".err") {
    int input[2] = {-1, -1};
    if (withInput && ::pipe(input) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      if (withInput) {
        ::dup2(input[0], 0);
        ::close(input[1]);
      } else {
        int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
      }
      ::dup2(::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      ::dup2(::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      for (const auto& e : environment) {
        auto eq = e.find('=');
        if (eq == std::string::npos)
          ::unsetenv(e.c_str());
        else
          ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
      }
      std::vector<char*> argv{const_cast<char*>(TR_GAME_PATH)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(TR_GAME_PATH, argv.data());
      ::_exit(127);
    }
    if (withInput) {
      ::close(input[0]);
      input_ = input[1];
    }
  }
  ~GameProcess() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  void send(const std::string& lines) { ASSERT_EQ(::write(input_, lines.data(), lines.size()), ssize_t(lines.size())); }
  void closeInput() {
    ::close(input_);
    input_ = -1;
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }
  // The exit status, or -1 when killed by a signal; waits at most `limit`.
  int wait(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        exited_ = true;
        return -2;  // it did not end by itself
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // What it printed so far; the answers of a --repl game come one line each.
  std::string output() const { return readFile(out_); }
  std::string errors() const { return readFile(err_); }
  // Waits until the game has answered `lines` lines.
  bool answered(std::size_t lines) const {
    for (int i = 0; i < 2000; ++i) {
      std::string out = output();
      if (static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) >= lines) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  fs::path out_, err_;
  pid_t pid_ = -1;
  int input_ = -1;
  bool exited_ = false;
};

class GameProcesses : public testing::Test {
 protected:
  void SetUp() override {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("tr-processes-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(dir_);
    fs::create_directories(store());
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path store() const { return dir_ / "store"; }
  fs::path file(const std::string& name) const { return dir_ / name; }
  // A script that picks languages one after another from the menu, each pick a save.
  fs::path pickingScript(const std::string& name, const std::vector<int>& languages) const {
    std::ofstream out(file(name));
    out << "wait 4500\n";
    for (int k : languages) out << "move combobox\npress langbox.lb" << k << "\n";
    return file(name);
  }
  std::vector<std::string> headless(const fs::path& script) const {
    return {"--headless", "--store", store().string(), "--script", script.string()};
  }

  fs::path dir_;
};

// The language the store holds, checked whole: every entry decodes and the three keys a pick
// writes belong to one pick. Empty when no pick was saved yet.
std::optional<int> savedPick(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  tr::DecodedStore decoded = tr::decodeStore(readFile(file));  // throws when not a whole store
  EXPECT_TRUE(decoded.dropped.empty());
  auto strloc = std::get<int>(decoded.values.at("strloc"));
  EXPECT_EQ(std::get<std::string>(decoded.values.at("loc1")), shell::larr[static_cast<std::size_t>(strloc)]);
  EXPECT_EQ(std::get<int>(decoded.values.at("loc2")), strloc);  // flag frames follow the language order
  return strloc;
}

int killCount() {
  const char* n = std::getenv("TR_STORE_KILLS");
  return n ? std::max(1, std::atoi(n)) : 30;
}

// A game saving in a loop is killed at random moments, inside its writes, syncs and renames
// too: each time the store holds the old pick or a new one, whole, and the next start reads it
// with no complaint and clears what the killed save left behind.
TEST_F(GameProcesses, AGameKilledWhileSavingLeavesTheOldOrTheNewStore) {
  std::vector<int> languages;
  for (int i = 0; i < 2000; ++i) languages.push_back(i % 33 + 1);
  fs::path saving = pickingScript("saving.txt", languages);
  {
    std::ofstream check(file("check.txt"));
    check << "get strloc\n";
  }
  std::mt19937 random(static_cast<unsigned>(::getpid()));
  std::uniform_int_distribution<int> moment(0, 300);
  std::optional<int> before;
  int changed = 0;
  const int kills = killCount();
  const fs::path stored = store() / "Vorrik.json";
  for (int k = 0; k < kills; ++k) {
    {
      // Once this run's saves have begun (however long the start took), a random moment later.
      const std::string old = fs::exists(stored) ? readFile(stored) : std::string();
      GameProcess game(headless(saving), file("saving"));
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while ((fs::exists(stored) ? readFile(stored) : std::string()) == old && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
      game.kill();
    }
    std::optional<int> after;
    ASSERT_NO_THROW(after = savedPick(stored)) << "kill " << k;
    if (after != before) ++changed;
    before = after;

    GameProcess next(headless(file("check.txt")), file("check"));
    ASSERT_EQ(next.wait(), 0) << next.errors();
    EXPECT_EQ(next.errors(), "") << "kill " << k;
    EXPECT_EQ(next.output(), std::to_string(after.value_or(1)) + "\n") << "kill " << k;
    for (const auto& entry : fs::directory_iterator(store())) {
      std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Vorrik.json" || name == "Vorrik.lock") << "left behind: " << name;
    }
  }
  EXPECT_GT(changed, kills / 2) << "the kills should land while saves run";
}

// Two games on one store: the one that opened it first saves, the second says once that the
// store is in use and plays on without saving. Once the first has ended, a game saves again.
TEST_F(GameProcesses, ASecondGameOnTheSameStorePlaysWithoutSaving) {
  GameProcess first({"--headless", "--store", store().string(), "--repl"}, file("first"), true);
  first.send("wait 4500\nmove combobox\npress langbox.lb5\n");
  ASSERT_TRUE(first.answered(3)) << first.errors();
  EXPECT_EQ(savedPick(store() / "Vorrik.json"), 5);

  GameProcess second(headless(pickingScript("second.txt", {9, 10, 11})), file("second"));
  EXPECT_EQ(second.wait(), 0) << second.errors();
  std::string said = second.errors();
  EXPECT_NE(said.find("is in use by another game; playing without saving"), std::string::npos) << said;
  EXPECT_EQ(said.find("in use"), said.rfind("in use")) << "said once: " << said;
  EXPECT_EQ(savedPick(store() / "Vorrik.json"), 5);

  first.send("move 0 0\nmove combobox\npress langbox.lb7\n");
  ASSERT_TRUE(first.answered(6));
  EXPECT_EQ(savedPick(store() / "Vorrik.json"), 7);
  first.closeInput();
  EXPECT_EQ(first.wait(), 0);
  EXPECT_EQ(first.errors(), "");

  GameProcess third(headless(pickingScript("third.txt", {12})), file("third"));
  EXPECT_EQ(third.wait(), 0) << third.errors();
  EXPECT_EQ(third.errors(), "");
  EXPECT_EQ(savedPick(store() / "Vorrik.json"), 12);
}

// With no display, the window would run where nobody sees it: the game says so and ends.
TEST_F(GameProcesses, TheWindowWithNoDisplayEndsWithAMessage) {
  GameProcess game({"--windowed", "--store", store().string()}, file("window"), false,
                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(game.wait(std::chrono::seconds(30)), 2);
  EXPECT_NE(game.errors().find("no display to open the window on"), std::string::npos) << game.errors();
}

}  // namespace
