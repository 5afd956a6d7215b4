#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

std::string Slurp(const std::filesystem::path& path) { return ToText(ReadFile(path).value_or(Bytes{})); }

int EntriesIn(const std::filesystem::path& folder) {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(WriteFileAtomic, CreatesAndReplaces) {
  TempFolder folder;
  const auto file = folder / "save.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  EXPECT_EQ(Slurp(file), "first");
  ASSERT_TRUE(WriteFileAtomic(file, "second, longer"));
  EXPECT_EQ(Slurp(file), "second, longer");
  ASSERT_TRUE(WriteFileAtomic(file, ""));
  EXPECT_EQ(ReadFile(file), Bytes{});
  EXPECT_EQ(EntriesIn(folder.Path()), 1) << "a temporary file was left behind";
}

// A game killed mid-write leaves its temporary file behind; a later run that
// is given the same process id again must still write, and not leave it.
TEST(WriteFileAtomic, ATemporaryFileLeftByAKilledRunOfTheSameIdIsReplaced) {
  TempFolder folder;
  const auto file = folder / "save.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  std::ofstream(NextTemporaryPathForTests(file)) << "half a save";
  ASSERT_TRUE(WriteFileAtomic(file, "second"));
  EXPECT_EQ(Slurp(file), "second");
  EXPECT_EQ(EntriesIn(folder.Path()), 1) << "the left-over file is still there";
}

// Each step failing (a full disk, a read-only folder) must keep the old file and
// say what went wrong.
TEST(WriteFileAtomic, AFailingStepKeepsTheOldFileAndIsReported) {
  for (FileStep step : {FileStep::kCreate, FileStep::kWrite, FileStep::kSync, FileStep::kClose, FileStep::kRename}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder folder;
    const auto file = folder / "save.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    const int errors = LogErrorCount();
    FailFileStepForTests(step);
    const Status result = WriteFileAtomic(file, "new");
    FailFileStepForTests(FileStep::kNone);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find("save.txt"), std::string::npos) << result.Error();
    EXPECT_EQ(LogErrorCount(), errors + 1);
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(EntriesIn(folder.Path()), 1) << "a temporary file was left behind";
  }
}

// Past the rename the new content is in place, but a folder that cannot be
// synced must still be reported.
TEST(WriteFileAtomic, AFailedFolderSyncIsReported) {
  TempFolder folder;
  FailFileStepForTests(FileStep::kSyncFolder);
  const Status result = WriteFileAtomic(folder / "save.txt", "new");
  FailFileStepForTests(FileStep::kNone);
  EXPECT_FALSE(result);
  EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

// Root ignores file modes, so an unwritable place is a path under a regular file.
TEST(WriteFileAtomic, AnUnwritablePlaceIsReported) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "plain", "x"));
  const Status result = WriteFileAtomic(folder / "plain" / "save.txt", "new");
  EXPECT_FALSE(result);
  EXPECT_FALSE(result.Error().empty());
}

TEST(ReadFile, MissingOrUnreadableGivesNothing) {
  TempFolder folder;
  EXPECT_EQ(ReadFile(folder / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
  const Bytes binary = {0, 1, 0xFF, 0, 7};
  ASSERT_TRUE(WriteFileAtomic(folder / "bin", binary));
  EXPECT_EQ(ReadFile(folder / "bin"), binary);
}

// Restores one environment variable when the test ends.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentValue() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirectory, FollowsTheOverrideThenXdgThenHome) {
  TempFolder folder;
  const std::string xdg = (folder / "xdg").string();
  const std::string home = (folder / "home").string();
  EnvironmentValue home_value("HOME", home.c_str());
  {
    EnvironmentValue xdg_value("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(DataDirectory(folder / "mine"), folder / "mine");
    EXPECT_EQ(DataDirectory(), folder / "xdg" / "kalvette");
  }
  {
    // A relative XDG_DATA_HOME is to be ignored.
    EnvironmentValue xdg_value("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(DataDirectory(), folder / "home" / ".local" / "share" / "kalvette");
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "mine"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "kalvette"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "home" / ".local" / "share" / "kalvette"));

  ASSERT_TRUE(WriteFileAtomic(folder / "plain", "x"));
  EXPECT_EQ(DataDirectory(folder / "plain" / "kalvette"), std::nullopt);
}

TEST(InstanceLock, ASecondCopyIsRefusedUntilTheFirstEnds) {
  TempFolder folder;
  {
    Result<InstanceLock> first = InstanceLock::Acquire(folder.Path());
    ASSERT_TRUE(first) << first.Error();
    const int errors = LogErrorCount();
    Result<InstanceLock> second = InstanceLock::Acquire(folder.Path());
    EXPECT_FALSE(second);
    EXPECT_NE(second.Error().find("already running"), std::string::npos) << second.Error();
    EXPECT_EQ(LogErrorCount(), errors + 1);

    // Moving the lock keeps it held.
    InstanceLock moved = std::move(*first);
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path()));
    // The lock is not the file: with it removed or replaced, the second copy is still refused.
    std::filesystem::remove(folder / InstanceLock::kFileName);
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path()));
    ASSERT_TRUE(WriteFileAtomic(folder / InstanceLock::kFileName, "1\n"));
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path()));
  }
  EXPECT_TRUE(InstanceLock::Acquire(folder.Path()));
}

}  // namespace
}  // namespace platform
