/*
 * Checks FileStore, which keeps typed values in NAME.json, against real files in a temporary
 * directory. A store reads its file and takes a lock when it opens, holds changes in memory, and
 * on flush() writes a temporary file that replaces the old one. Many tests close one store before
 * opening the next, because the lock lasts as long as the object. The damage cases expect bad data
 * to be moved aside with a warning, while a file that is unreadable or locked by another store
 * must stay untouched and saving is turned off.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "runtime/services/FileStore.h"

namespace tr {
namespace {

namespace fs = std::filesystem;

// Returns an empty string for a file that cannot be opened as well as for an empty one, so a
// comparison with non-empty text fails in both cases.
std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before a store opens it. Existing contents are replaced; the directory must already exist.
void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Files in the store directory other than NAME.json itself and its lock.
std::vector<std::string> otherFiles(const fs::path& dir) {
  // Directory order is unspecified, so callers check the count before they use the first name.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename() != "Vorrik.json" && entry.path().filename() != "Vorrik.lock")
      names.push_back(entry.path().filename().string());
  return names;
}

// Gives each test an empty directory of its own and a fresh log. TearDown runs after the test
// body, when the stores local to it are already closed.
class FileStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests contain a slash, as in "IsDroppedAndTheOthersKept/Untyped",
    // which would otherwise become a subdirectory.
    std::replace(test.begin(), test.end(), '/', '-');
    // The process id keeps test programs running at the same time apart, and the test name
    // separates tests within one program.
    dir_ = fs::temp_directory_path() / ("tr-store-" + std::to_string(getpid()) + "-" + test);
    // Process ids are reused, so a directory left by a run that was killed could still be here
    // under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::shared_ptr<ServiceLog> log_ = std::make_shared<ServiceLog>();
};

// The inner block closes the first store, so what the second one returns must have come from the
// file. It covers the int limits, text with quotes, a line break and non-ASCII letters, and the
// difference between null, empty text and an absent key.
TEST_F(FileStoreTest, EachTypeKeepsItsTypeAcrossReopen) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  {
    FileStore store(dir_, "Vorrik", log_);
    store.set("strloc", 3);
    store.set("selectCnt", 12.0);  // a whole double must not come back as an int
    store.set("third", 0.1);
    store.set("low", std::numeric_limits<int>::min());
    store.set("high", std::numeric_limits<int>::max());
    store.set("loc1", std::string("Français \"fr\"\n"));
    store.set("empty", std::string());
    store.set("gone", std::monostate{});
    // JSON has no way to write infinity or NaN as numbers, so these three need a form of their own
    // in the file.
    store.set("big", inf);
    store.set("small", -inf);
    store.set("odd", nan);
    ASSERT_TRUE(store.flush());
  }
  FileStore store(dir_, "Vorrik", log_);
  EXPECT_EQ(store.get("strloc"), StoreValue(3));
  EXPECT_EQ(store.get("selectCnt"), StoreValue(12.0));
  EXPECT_EQ(store.get("third"), StoreValue(0.1));
  EXPECT_EQ(store.get("low"), StoreValue(std::numeric_limits<int>::min()));
  EXPECT_EQ(store.get("high"), StoreValue(std::numeric_limits<int>::max()));
  EXPECT_EQ(store.get("loc1"), StoreValue(std::string("Français \"fr\"\n")));
  EXPECT_EQ(store.get("empty"), StoreValue(std::string()));
  EXPECT_EQ(store.get("gone"), StoreValue(std::monostate{}));  // present but null
  EXPECT_EQ(store.get("absent"), std::nullopt);
  EXPECT_EQ(store.get("big"), StoreValue(inf));
  EXPECT_EQ(store.get("small"), StoreValue(-inf));
  // NaN is unequal to itself, so StoreValue equality cannot be used here; the type and then
  // isnan() are checked instead.
  ASSERT_TRUE(store.get("odd") && std::holds_alternative<double>(*store.get("odd")));
  EXPECT_TRUE(std::isnan(std::get<double>(*store.get("odd"))));
  // One entry for the single flush: setting, reading and opening are not logged.
  EXPECT_EQ(log_->take(), "store.flush(Vorrik)");
  EXPECT_TRUE(otherFiles(dir_).empty());  // no temporary file left
}

TEST_F(FileStoreTest, MissingFileAndMissingDirectory) {
  // Two missing levels, so flush() has to create the parent directories as well.
  fs::path nested = dir_ / "a" / "b";
  FileStore store(nested, "Vorrik", log_);
  EXPECT_EQ(store.get("strloc"), std::nullopt);
  EXPECT_FALSE(fs::exists(nested));  // opening writes nothing
  store.set("strloc", 2);
  ASSERT_TRUE(store.flush());
  // The first store is still open and holds the lock. Reading works without it, which is all this
  // temporary store is needed for.
  EXPECT_EQ(FileStore(nested, "Vorrik", log_).get("strloc"), StoreValue(2));
}

// Used by two tables with different meanings: contents is the whole file for CorruptStoreFile, but
// just the value of the key "bad" for BadStoreEntry. reason is a part of the warning to look for.
struct CorruptCase {
  const char* name;
  const char* contents;
  const char* reason;
};
// The names become part of the test's name, so they may hold letters and digits only and must be
// unique within a table.
std::string caseName(const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; }
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << (*c.contents ? c.contents : "(empty)"); }

// A file that is no store at all.
class CorruptStoreFile : public FileStoreTest, public testing::WithParamInterface<CorruptCase> {};

// Nothing of such a file can be used, so it is renamed and the store begins empty. The cases cover
// text that does not parse, valid JSON of the wrong shape, and 1e400, which is beyond the largest
// double (about 1.8e308) and stops the parser rather than spoiling one entry.
TEST_P(CorruptStoreFile, IsMovedAsideAndTheStoreStartsEmpty) {
  writeFile(dir_ / "Vorrik.json", GetParam().contents);
  // The capture surrounds the constructor because that is where the file is read and the warning
  // printed. The text is fetched before the checks, so their own output is not swallowed.
  testing::internal::CaptureStderr();
  FileStore store(dir_, "Vorrik", log_);
  std::string warning = testing::internal::GetCapturedStderr();

  EXPECT_EQ(store.get("strloc"), std::nullopt);
  // Moved, not copied: if the file stayed, the next start would trip over it again.
  EXPECT_FALSE(fs::exists(dir_ / "Vorrik.json"));
  std::vector<std::string> aside = otherFiles(dir_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].rfind("Vorrik.json.corrupt-", 0), 0u) << aside[0];
  EXPECT_EQ(readFile(dir_ / aside[0]), GetParam().contents);  // kept for a person to look at
  // The warning has to name the original path, the cause and the new name, so that a player can
  // find the old file.
  EXPECT_NE(warning.find((dir_ / "Vorrik.json").string()), std::string::npos) << warning;
  EXPECT_NE(warning.find(GetParam().reason), std::string::npos) << warning;
  EXPECT_NE(warning.find(aside[0]), std::string::npos) << warning;

  store.set("strloc", 4);  // and the game can save again
  EXPECT_TRUE(store.flush());
}

INSTANTIATE_TEST_SUITE_P(Table, CorruptStoreFile,
                         testing::Values(CorruptCase{"CutShort", "{\"strloc\": {\"int\": 3", "not valid JSON"},
                                         CorruptCase{"Empty", "", "not valid JSON"},
                                         CorruptCase{"AList", "[1, 2]", "the top level is not an object"},
                                         // A number JSON cannot hold stops the whole parse.
                                         CorruptCase{"DoubleTooLarge", "{\"strloc\": {\"double\": 1e400}}",
                                                     "number overflow"}),
                         caseName);

// A store whose other entries are sound: only the bad one is dropped.
class BadStoreEntry : public FileStoreTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(BadStoreEntry, IsDroppedAndTheOthersKept) {
  // The bad entry stands between sound ones, so reading must carry on past it to reach "strloc".
  const std::string contents =
      std::string("{\"gameScore3\": {\"int\": 50000}, \"loc1\": {\"text\": \"dansk\"}, \"bad\": ") +
      GetParam().contents + ", \"strloc\": {\"int\": 19}}";
  writeFile(dir_ / "Vorrik.json", contents);
  testing::internal::CaptureStderr();
  // Held by pointer so that it can be closed in the middle of the test.
  auto store = std::make_unique<FileStore>(dir_, "Vorrik", log_);
  std::string warning = testing::internal::GetCapturedStderr();

  EXPECT_EQ(store->get("gameScore3"), StoreValue(50000));
  EXPECT_EQ(store->get("loc1"), StoreValue(std::string("dansk")));
  EXPECT_EQ(store->get("strloc"), StoreValue(19));
  EXPECT_EQ(store->get("bad"), std::nullopt);
  EXPECT_NE(warning.find((dir_ / "Vorrik.json").string()), std::string::npos) << warning;
  EXPECT_NE(warning.find("key \"bad\""), std::string::npos) << warning;
  EXPECT_NE(warning.find(GetParam().reason), std::string::npos) << warning;

  std::vector<std::string> aside = otherFiles(dir_);
  ASSERT_EQ(aside.size(), 1u);
  // The file set aside must equal the original byte for byte, since the dropped value now exists
  // nowhere else.
  EXPECT_EQ(readFile(dir_ / aside[0]), contents);  // the original, whole
  EXPECT_NE(warning.find(aside[0]), std::string::npos) << warning;

  // The store file now holds the sound entries, so a save of one new key loses none of them.
  store->set("timeCount3", 100);
  ASSERT_TRUE(store->flush());
  // Releases the lock and the values in memory, so that the next store reads what was really
  // saved.
  store.reset();
  FileStore again(dir_, "Vorrik", log_);
  EXPECT_EQ(again.get("gameScore3"), StoreValue(50000));
  EXPECT_EQ(again.get("strloc"), StoreValue(19));
  EXPECT_EQ(again.get("timeCount3"), StoreValue(100));
  EXPECT_EQ(otherFiles(dir_).size(), 1u);  // nothing more moved aside at the next start
}

INSTANTIATE_TEST_SUITE_P(Table, BadStoreEntry,
                         testing::Values(CorruptCase{"Untyped", "3", "expected null or"},
                                         CorruptCase{"IntWrittenAsDouble", "{\"int\": 12.0}", "bad value"},
                                         CorruptCase{"IntPast32Bits", "{\"int\": 3000000000}", "bad value"},
                                         CorruptCase{"IntBelow32Bits", "{\"int\": -3000000000}", "bad value"},
                                         CorruptCase{"IntPast64Bits", "{\"int\": 123456789012345678901234567890}",
                                                     "bad value"},
                                         CorruptCase{"TextThatIsANumber", "{\"text\": 7}", "bad value"},
                                         CorruptCase{"TwoTypes", "{\"int\": 1, \"text\": \"x\"}", "expected null or"},
                                         CorruptCase{"DoubleAsWord", "{\"double\": \"lots\"}", "not a double"},
                                         CorruptCase{"UnknownType", "{\"colour\": \"red\"}", "unknown type"}),
                         caseName);

// A file the game cannot read is not corrupt: it is left as it is and never replaced.
TEST_F(FileStoreTest, UnreadableFileIsLeftAloneAndNothingIsSaved) {
  // Something exists under the name but cannot be read as a file. Unlike taking away permissions,
  // this works for the superuser too.
  fs::create_directories(dir_ / "Vorrik.json" / "inside");  // a directory where the file should be
  testing::internal::CaptureStderr();
  FileStore store(dir_, "Vorrik", log_);
  store.set("strloc", 1);
  // Flushing twice checks that the refusal lasts, and that the warning is not printed again.
  EXPECT_FALSE(store.flush());
  EXPECT_FALSE(store.flush());
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("cannot be read"), std::string::npos) << warning;
  EXPECT_NE(warning.find("playing without saving"), std::string::npos) << warning;
  // The first and the last occurrence are at the same position, so there is exactly one. The check
  // above rules out that both searches found nothing.
  EXPECT_EQ(warning.find("playing without saving"), warning.rfind("playing without saving")) << "said once";
  EXPECT_TRUE(otherFiles(dir_).empty());
  EXPECT_TRUE(fs::exists(dir_ / "Vorrik.json" / "inside"));
}

// The contents are perfectly good here, so moving the file aside or replacing it would lose a
// player's progress over a mere permission.
TEST_F(FileStoreTest, FileWithoutReadPermissionIsLeftAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  writeFile(dir_ / "Vorrik.json", "{\"strloc\": {\"int\": 3}}");
  fs::permissions(dir_ / "Vorrik.json", fs::perms::none);
  testing::internal::CaptureStderr();
  FileStore store(dir_, "Vorrik", log_);
  store.set("strloc", 5);
  EXPECT_FALSE(store.flush());
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("cannot be read"), std::string::npos) << warning;
  // The permission is given back before the comparison; readFile() would return an empty string
  // otherwise.
  fs::permissions(dir_ / "Vorrik.json", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFile(dir_ / "Vorrik.json"), "{\"strloc\": {\"int\": 3}}");
}

// Two games on one store: the first to open it writes, the second plays without saving.
TEST_F(FileStoreTest, ASecondStoreOnTheSameFileSavesNothing) {
  FileStore first(dir_, "Vorrik", log_);
  first.set("strloc", 2);
  ASSERT_TRUE(first.flush());
  testing::internal::CaptureStderr();
  {
    // Both stores live in one process, so the lock must also conflict there. POSIX record locks
    // taken with fcntl belong to the process and would let the second store in.
    FileStore second(dir_, "Vorrik", log_);
    EXPECT_EQ(second.get("strloc"), StoreValue(2));  // it reads what is there
    second.set("strloc", 9);
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.flush());
    // Fatal if there is no reason, because the next line dereferences it.
    ASSERT_TRUE(second.notSaving());
    EXPECT_EQ(*second.notSaving(), "is in use by another game");
  }
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_NE(warning.find("in use by another game"), std::string::npos) << warning;
  EXPECT_EQ(warning.find("in use"), warning.rfind("in use")) << "said once: " << warning;
  // The second store has been closed by now. Neither its refused flushes nor its end may take the
  // lock from the first, which goes on saving.
  first.set("strloc", 3);
  EXPECT_TRUE(first.flush());
  // The file holds the first store's 3, and not the 9 that the second one tried to save.
  EXPECT_NE(readFile(dir_ / "Vorrik.json").find("\"int\": 3"), std::string::npos);
}

// The first store is closed at once by the inner braces. It saved nothing, so this is about the
// lock alone: the lock file may stay behind, but it must no longer count as held.
TEST_F(FileStoreTest, TheLockIsReleasedWithTheStore) {
  { FileStore first(dir_, "Vorrik", log_); }
  FileStore second(dir_, "Vorrik", log_);
  second.set("strloc", 4);
  EXPECT_TRUE(second.flush());
  EXPECT_FALSE(second.notSaving());
}

// Temporary files of a game killed mid-save are cleared by the next game that holds the lock.
TEST_F(FileStoreTest, TemporaryFilesLeftByAKilledSaveAreCleared) {
  // Half-written contents under the kind of name a save uses before it replaces the real file.
  // They must not be read or merged into the store.
  writeFile(dir_ / "Vorrik.json.tmp-a1b2c3", "{\"strl");
  writeFile(dir_ / "Vorrik.json", "{\"strloc\": {\"int\": 3}}");
  FileStore store(dir_, "Vorrik", log_);
  EXPECT_EQ(store.get("strloc"), StoreValue(3));
  // The clearing happens on opening, as this test neither sets a value nor flushes.
  EXPECT_TRUE(otherFiles(dir_).empty());
}

// Fails every flush at the last moment, once the new contents are on disk beside the old file.
class StoreFailingBeforeRename : public FileStore {
 public:
  using FileStore::FileStore;

 protected:
  // Called by flush() with the path of the finished temporary file; returning false makes it give
  // up there, much as if the final rename had failed. The check inside proves that the hook runs
  // late enough to matter.
  bool beforeReplace(const fs::path& temporary) override {
    EXPECT_TRUE(fs::exists(temporary));
    return false;
  }
};

// A save must leave either the old file or the new one, never a mixture. Each store sits in its
// own block so that the next one gets the lock.
TEST_F(FileStoreTest, FlushInterruptedBeforeRenameKeepsTheOldFile) {
  {
    FileStore store(dir_, "Vorrik", log_);
    store.set("gameScore1", 120);
    ASSERT_TRUE(store.flush());
  }
  // The raw text is kept, not just the value, to show that the old file was not written to at all.
  const std::string before = readFile(dir_ / "Vorrik.json");
  {
    StoreFailingBeforeRename store(dir_, "Vorrik", log_);
    store.set("gameScore1", 999);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
  }
  EXPECT_EQ(readFile(dir_ / "Vorrik.json"), before);
  EXPECT_TRUE(otherFiles(dir_).empty());  // the temporary file went too
  EXPECT_EQ(FileStore(dir_, "Vorrik", log_).get("gameScore1"), StoreValue(120));
}

// A path below a plain file can never become a directory, so the failure does not depend on
// permissions. Constructing the store still works; the trouble comes up when it has to write.
TEST_F(FileStoreTest, FlushThatCannotCreateTheDirectoryFails) {
  writeFile(dir_ / "plain-file", "x");
  FileStore store(dir_ / "plain-file" / "saves", "Vorrik", log_);
  store.set("strloc", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot create directory"), std::string::npos);
  // The call is logged even though it failed: the log records what the game asked for, not how it
  // went.
  EXPECT_EQ(log_->take(), "store.flush(Vorrik)");
}

// The bytes 0xff and 0xfe occur in no valid UTF-8 text, and JSON has to be UTF-8. set() accepts
// them, so flush() is where the problem surfaces, and it has to answer with false because a game
// would not expect an exception from saving.
TEST_F(FileStoreTest, TextThatIsNotUtf8FailsTheFlushInsteadOfThrowing) {
  FileStore store(dir_, "Vorrik", log_);
  store.set("loc1", std::string("\xff\xfe"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.flush());
  // Called to end the capture; the text itself is not checked.
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir_ / "Vorrik.json"));
}

// The name becomes a file name, so a separator could lead out of the store directory. The
// backslash is refused too, though Linux would take it as an ordinary character. A leading dot is
// not allowed, but one further in is, as in "Vorrik.v2".
TEST_F(FileStoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* name : {"", ".", "..", ".hidden", "../Vorrik", "saves/Vorrik", "saves\\Vorrik"})
    EXPECT_THROW(FileStore(dir_, name, log_), std::invalid_argument) << name;
  EXPECT_NO_THROW(FileStore(dir_, "Vorrik.v2", log_));
}

// The service must hand out the store it already has. A second FileStore on the same name would
// find the lock taken and could not save, and it would not see changes that have not been flushed.
TEST_F(FileStoreTest, ServiceOpensEachStoreOnce) {
  FileStoreService service(dir_, log_);
  KeyValueStore& first = service.open("Vorrik");
  first.set("strloc", 5);
  EXPECT_EQ(&service.open("Vorrik"), &first);
  EXPECT_EQ(service.open("Vorrik").get("strloc"), StoreValue(5));
  EXPECT_EQ(service.open("Vorrik").storeName(), "Vorrik");
}

TEST(StoreDirectory, XdgDataHomeThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied into strings because setenv() may invalidate what getenv() returned. After this the two
  // pointers are used just to tell whether the variable was set.
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

  // An absolute XDG_DATA_HOME wins, then HOME with the usual .local/share below it, and with
  // neither there is no directory to offer.
  setenv("XDG_DATA_HOME", "/data", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(defaultStoreDirectory(), fs::path("/data/twelve-rooms"));
  setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: to be ignored
  EXPECT_EQ(defaultStoreDirectory(), fs::path("/home/player/.local/share/twelve-rooms"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultStoreDirectory(), fs::path("/home/player/.local/share/twelve-rooms"));
  unsetenv("HOME");
  EXPECT_EQ(defaultStoreDirectory(), std::nullopt);

  // The environment belongs to the whole process, so later tests would see these values. A
  // variable that was not set before needs no step here, as both have been unset by now. The
  // checks above are EXPECTs, so a mismatch in one does not skip this.
  if (savedXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (savedHome) setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace tr
