#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/store_syncer.h"
#include "temp_folder.h"

namespace platform {
namespace {

using testing::TempFolder;

class PreferencesTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder / "prefs.db"; }
  TempFolder folder;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningWithTheirKinds) {
  {
    Preferences prefs(File());
    prefs.SetInt("Coins", -2'000'000'000);
    prefs.SetFloat("Volume", 0.1f);
    prefs.SetFloat("Nan", std::nanf(""));
    prefs.SetString("Name", std::string("Chef\0Z\xC3\xA9", 8));
    prefs.SetString("Gone", "soon");
    ASSERT_TRUE(prefs.Commit());
    prefs.DeleteKey("Gone");
    ASSERT_TRUE(prefs.Commit());
  }
  Preferences prefs(File());
  EXPECT_FALSE(prefs.WasRecovered());
  EXPECT_EQ(prefs.GetInt("Coins"), -2'000'000'000);
  EXPECT_EQ(prefs.GetFloat("Volume"), 0.1f);
  EXPECT_TRUE(std::isnan(prefs.GetFloat("Nan")));
  EXPECT_EQ(prefs.GetString("Name"), std::string("Chef\0Z\xC3\xA9", 8));
  EXPECT_FALSE(prefs.HasKey("Gone"));

  // Absent keys and keys of another kind read as the default.
  EXPECT_EQ(prefs.GetInt("Missing", 7), 7);
  EXPECT_EQ(prefs.GetInt("Volume", 3), 3);
  EXPECT_EQ(prefs.GetString("Coins", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("Name"), 0.0f);

  // A key changes kind when written as another kind.
  prefs.SetString("Coins", "many");
  EXPECT_EQ(prefs.GetInt("Coins", -1), -1);
  EXPECT_EQ(prefs.GetString("Coins"), "many");
}

TEST_F(PreferencesTest, DeleteAllEmptiesTheFileToo) {
  {
    Preferences prefs(File());
    prefs.SetInt("A", 1);
    prefs.SetInt("B", 2);
    ASSERT_TRUE(prefs.Commit());
    prefs.DeleteAll();
    prefs.SetInt("C", 3);  // written after the wipe, in the same frame
    EXPECT_FALSE(prefs.HasKey("A"));
    ASSERT_TRUE(prefs.Commit());
  }
  Preferences prefs(File());
  EXPECT_FALSE(prefs.HasKey("A"));
  EXPECT_FALSE(prefs.HasKey("B"));
  EXPECT_EQ(prefs.GetInt("C"), 3);
}

// A save writes about a thousand keys, most of them unchanged.
TEST_F(PreferencesTest, UnchangedWritesCostNoTransaction) {
  Preferences prefs(File());
  const auto writeAll = [&](int changed) {
    for (int i = 0; i < 1000; ++i) {
      prefs.SetInt(fmt::format("Int{}", i), i == changed ? -i : i);
      prefs.SetFloat(fmt::format("Float{}", i), static_cast<float>(i) / 3);
      prefs.SetString(fmt::format("Text{}", i), fmt::format("value {}", i));
    }
  };
  writeAll(-1);
  ASSERT_TRUE(prefs.Commit());
  EXPECT_EQ(prefs.TransactionCount(), 1);

  writeAll(-1);
  prefs.DeleteKey("NeverWritten");
  prefs.SetFloat("Nan", std::nanf(""));
  ASSERT_TRUE(prefs.Commit());
  prefs.SetFloat("Nan", std::nanf(""));
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_TRUE(prefs.Commit());
  EXPECT_EQ(prefs.TransactionCount(), 2) << "only the first NaN was a change";

  writeAll(500);
  EXPECT_TRUE(prefs.HasPendingChanges());
  ASSERT_TRUE(prefs.Commit());
  EXPECT_EQ(prefs.TransactionCount(), 3);
}

// Runs `child` in a forked process that must end by itself (killed or _exit),
// and returns how it ended.
int InChild(const std::function<void()>& child) {
  const pid_t pid = fork();
  if (pid == 0) {
    child();
    _exit(99);  // the child was meant to die before this
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Coins are taken and the upgrade is bought in one frame: whatever kills the
// process, the file must have both changes or neither.
TEST_F(PreferencesTest, AKilledFrameLeavesBothWritesOrNeither) {
  enum class Death { kExitBeforeCommit, kKillBeforeCommit, kKillMidCommit };
  for (Death death : {Death::kExitBeforeCommit, Death::kKillBeforeCommit, Death::kKillMidCommit}) {
    SCOPED_TRACE(static_cast<int>(death));
    std::filesystem::remove(File());
    const int status = InChild([&] {
      Preferences prefs(File());
      prefs.SetInt("Coins", 100);
      prefs.SetInt("Upgrade", 0);
      if (!prefs.Commit()) _exit(1);
      prefs.SetInt("Coins", 40);
      prefs.SetInt("Upgrade", 1);
      if (death == Death::kExitBeforeCommit) _exit(0);
      if (death == Death::kKillBeforeCommit) raise(SIGKILL);
      prefs.SetRowWrittenHookForTests([] { raise(SIGKILL); });  // after the first of the two rows
      prefs.Commit();
    });
    ASSERT_TRUE(death == Death::kExitBeforeCommit ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                                                  : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << status;
    Preferences prefs(File());
    EXPECT_FALSE(prefs.WasRecovered());
    EXPECT_EQ(prefs.GetInt("Coins"), 100);
    EXPECT_EQ(prefs.GetInt("Upgrade"), 0);
  }
}

// Commits leave the copy of the log into the file to a thread of its own; a
// kill after copies (and commits since) loses no commit.
TEST_F(PreferencesTest, TheLogIsCopiedBackOffTheFrameAndAKillLosesNothing) {
  const int status = InChild([&] {
    Preferences prefs(File());
    for (int i = 1; i <= 1200; ++i) {
      prefs.SetInt("Coins", i);
      if (!prefs.Commit()) _exit(1);
    }
    for (int wait = 0; wait < 3000 && prefs.LogCopies() == 0; ++wait) usleep(10'000);
    if (prefs.LogCopies() == 0) _exit(2);
    prefs.SetInt("Coins", 5000);
    if (!prefs.Commit()) _exit(1);
    raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
  Preferences prefs(File());
  EXPECT_FALSE(prefs.WasRecovered());
  EXPECT_EQ(prefs.GetInt("Coins"), 5000);
}

// A power cut may take the unsynced end of the log; what was made durable
// is in the file itself and stays, while a later plain commit may go.
TEST_F(PreferencesTest, APowerCutAfterMakingDurableLosesOnlyLaterCommits) {
  const int status = InChild([&] {
    Preferences prefs(File());
    prefs.SetInt("Gems", 900);
    if (!prefs.Commit() || !prefs.MakeDurable()) _exit(1);
    prefs.SetInt("Coins", 70);
    if (!prefs.Commit()) _exit(1);
    raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
  std::filesystem::resize_file(folder / "prefs.db-wal", 0);  // the cut: nothing of the log reached the disk
  Preferences prefs(File());
  EXPECT_FALSE(prefs.WasRecovered());
  EXPECT_EQ(prefs.GetInt("Gems"), 900);
  EXPECT_EQ(prefs.GetInt("Coins"), 0);
}

// The log is left in place once copied, and the commits after a durable copy
// write it over from its start: a cut then still finds every durable value in
// the file, each round's, and none of the plain commits after the last copy.
TEST_F(PreferencesTest, DurableCopiesOverAReusedLogKeepEveryRound) {
  const int status = InChild([&] {
    Preferences prefs(File());
    for (int round = 1; round <= 3; ++round) {
      prefs.SetInt("Round" + std::to_string(round), round);
      for (int filler = 0; filler < 20; ++filler) prefs.SetInt("Filler" + std::to_string(filler), round * 100);
      if (!prefs.Commit() || !prefs.MakeDurable()) _exit(1);
      prefs.SetInt("After", round);  // plain commits over the copied log
      if (!prefs.Commit()) _exit(1);
    }
    raise(SIGKILL);
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
  std::filesystem::resize_file(folder / "prefs.db-wal", 0);
  Preferences prefs(File());
  EXPECT_FALSE(prefs.WasRecovered());
  for (int round = 1; round <= 3; ++round) EXPECT_EQ(prefs.GetInt("Round" + std::to_string(round)), round);
  EXPECT_EQ(prefs.GetInt("Filler7"), 300);
  EXPECT_EQ(prefs.GetInt("After"), 2) << "the last durable copy held the second round's plain commit";
}

// The salts in the log's header, which change each time the log starts over
// (and a commit that starts it over syncs that header in its frame).
std::string LogSalts(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  std::string header(24, '\0');
  in.read(header.data(), 24);
  return header.substr(16, 8);
}

// The save writer's thread makes the store durable while the frame goes on
// committing: no commit of the frame's fails for it, and it leaves the log
// going, so the next commit does not start it over (a copy back into the file
// did, and that commit synced the log's new header in the frame).
TEST_F(PreferencesTest, ASyncFromAnotherThreadBlocksNoCommitAndLeavesTheLogGoing) {
  Preferences prefs(File());
  prefs.SetInt("Gems", 900);
  ASSERT_TRUE(prefs.Commit());
  const std::filesystem::path log = folder / "prefs.db-wal";
  const std::string salts = LogSalts(log);
  std::atomic<bool> synced = false, done = false;
  std::thread other([&] {
    synced = StoreSyncer(File()).MakeDurable();
    done = true;
  });
  int failed = 0;
  for (int frame = 0; !done; ++frame) {
    prefs.SetInt("Frame", frame);
    failed += !prefs.Commit();
  }
  other.join();
  EXPECT_TRUE(synced);
  EXPECT_EQ(failed, 0) << "a frame's commit failed while the log was synced";
  prefs.SetInt("Coins", 70);
  ASSERT_TRUE(prefs.Commit());
  EXPECT_EQ(LogSalts(log), salts) << "the next commit started the log over";

  ASSERT_TRUE(prefs.MakeDurable());  // the copy back, for contrast
  prefs.SetInt("Coins", 71);
  ASSERT_TRUE(prefs.Commit());
  EXPECT_NE(LogSalts(log), salts) << "the header's salts do not show a log started over";
}

// A change every few microseconds leaves the copies off the frame no pause to
// catch up in: the log stays within its bound all the same, and nothing of
// it is lost.
TEST_F(PreferencesTest, TheLogStaysBoundedWhenCommitsNeverPause) {
  const std::filesystem::path log = folder / "prefs.db-wal";
  {
    Preferences prefs(File());
    std::uintmax_t largest = 0;
    for (int frame = 1; frame <= Preferences::kMostLogPages * 2; ++frame) {
      prefs.SetInt("Coins", frame);
      ASSERT_TRUE(prefs.Commit());
      if (frame % 100 == 0) largest = std::max(largest, std::filesystem::file_size(log));
    }
    // Each page is logged with a 24-byte frame header; a commit may add a few past the bound.
    EXPECT_LE(largest, static_cast<std::uintmax_t>(Preferences::kMostLogPages + 8) * (4096 + 24) + 32);
  }
  Preferences prefs(File());
  EXPECT_EQ(prefs.GetInt("Coins"), Preferences::kMostLogPages * 2);
}

TEST_F(PreferencesTest, AFailingCommitKeepsTheOldFileAndRetries) {
  Preferences prefs(File());
  prefs.SetInt("Coins", 100);
  prefs.SetInt("Upgrade", 0);
  ASSERT_TRUE(prefs.Commit());

  // The disk fails between the two rows of a commit.
  prefs.SetInt("Coins", 40);
  prefs.SetInt("Upgrade", 1);
  prefs.SetRowWrittenHookForTests([] { throw std::runtime_error("disk full"); });
  const int errors = LogErrorCount();
  EXPECT_FALSE(prefs.Commit());
  EXPECT_FALSE(prefs.Commit());
  EXPECT_EQ(LogErrorCount(), errors + 1) << "one error for a run of failures";
  EXPECT_EQ(prefs.GetInt("Coins"), 40) << "the game goes on with the values in memory";
  {
    Preferences onDisk(File());
    EXPECT_EQ(onDisk.GetInt("Coins"), 100);
    EXPECT_EQ(onDisk.GetInt("Upgrade"), 0);
  }

  // Another writer holds the database: SQLite itself refuses the commit.
  prefs.SetRowWrittenHookForTests(nullptr);
  Preferences other(File());
  other.SetInt("Other", 1);
  other.SetRowWrittenHookForTests([&] { EXPECT_FALSE(prefs.Commit()); });
  ASSERT_TRUE(other.Commit());

  // Once the disk is back, the earlier frame's changes land with the later ones.
  prefs.SetInt("Later", 5);
  ASSERT_TRUE(prefs.Commit());
  Preferences onDisk(File());
  EXPECT_EQ(onDisk.GetInt("Coins"), 40);
  EXPECT_EQ(onDisk.GetInt("Upgrade"), 1);
  EXPECT_EQ(onDisk.GetInt("Later"), 5);
  EXPECT_EQ(onDisk.GetInt("Other"), 1);
}

// Writes a store of many keys and returns its bytes, with the log folded in.
Bytes HealthyStore(const std::filesystem::path& file) {
  {
    Preferences prefs(file);
    for (int i = 0; i < 400; ++i) prefs.SetString(fmt::format("Key{}", i), std::string(40, 'a' + i % 26));
    EXPECT_TRUE(prefs.Commit());
  }
  return ReadFile(file).value();
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<Bytes(Bytes healthy)> damage;
  };
  const Case cases[] = {
      {"garbage text", [](const Bytes&) { return ToBytes("this is not a database at all, just some text\n"); }},
      {"header then noise",
       [](Bytes healthy) {
         for (std::size_t i = 100; i < healthy.size(); ++i) healthy[i] = static_cast<std::uint8_t>(i * 7);
         return healthy;
       }},
      {"truncated", [](Bytes healthy) { return Bytes(healthy.begin(), healthy.begin() + healthy.size() / 2); }},
      {"one page broken",
       [](Bytes healthy) {
         for (std::size_t i = 4096 * 3 + 8; i < 4096 * 3 + 64; ++i) healthy[i] = 0xEE;
         return healthy;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder place;
    const auto file = place / "prefs.db";
    const Bytes damaged = c.damage(HealthyStore(file));
    ASSERT_TRUE(WriteFileAtomic(file, damaged));
    {
      Preferences prefs(file);
      EXPECT_TRUE(prefs.WasRecovered());
      EXPECT_FALSE(prefs.HasKey("Key1"));
      EXPECT_EQ(ReadFile(prefs.SetAsidePath()), damaged) << "the damaged file must be kept as it was";
      EXPECT_NE(prefs.SetAsidePath().filename().string().find("prefs.db.damaged-"), std::string::npos);
      prefs.SetInt("Fresh", 1);
      EXPECT_TRUE(prefs.Commit());
    }
    Preferences reopened(file);
    EXPECT_FALSE(reopened.WasRecovered());
    EXPECT_EQ(reopened.GetInt("Fresh"), 1);
  }
}

TEST_F(PreferencesTest, TwoRecoveriesInOneSecondKeepBothFiles) {
  std::filesystem::path first;
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(WriteFileAtomic(File(), fmt::format("garbage {}", round)));
    Preferences prefs(File());
    ASSERT_TRUE(prefs.WasRecovered());
    if (round == 0)
      first = prefs.SetAsidePath();
    else
      EXPECT_NE(prefs.SetAsidePath(), first);
  }
  EXPECT_EQ(ToText(*ReadFile(first)), "garbage 0");
}

TEST_F(PreferencesTest, AnUnopenableFileKeepsValuesInMemoryAndFailsCommits) {
  ASSERT_TRUE(WriteFileAtomic(folder / "plain", "x"));
  const int errors = LogErrorCount();
  Preferences prefs(folder / "plain" / "prefs.db");
  EXPECT_FALSE(prefs.WasRecovered()) << "nothing was damaged";
  EXPECT_GT(LogErrorCount(), errors);
  prefs.SetInt("Coins", 5);
  EXPECT_EQ(prefs.GetInt("Coins"), 5);
  EXPECT_FALSE(prefs.Commit());
  EXPECT_EQ(ToText(*ReadFile(folder / "plain")), "x");
}

}  // namespace
}  // namespace platform
