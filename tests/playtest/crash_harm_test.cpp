// The crash run's power cut must take only what a real one could: commits
// the game had synced stay, whatever the cut takes of the log after them.

#include "playtest/crash_harm.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A store like the game's: a write-ahead log that is not copied back on close.
sqlite3* OpenStore(const fs::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return db;
}

void Commit(sqlite3* db, int row) {
  const std::string sql = "INSERT INTO prefs VALUES (" + std::to_string(row) + ", randomblob(100))";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
}

int Rows(const fs::path& file) {
  sqlite3* db = OpenStore(file);
  int rows = -1;
  sqlite3_exec(
      db, "SELECT count(*) FROM prefs",
      [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = std::stoi(values[0]);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

TEST(CrashHarm, APowerCutKeepsEveryCommitTheLogHeldWhenLastSynced) {
  platform::testing::TempFolder made;
  sqlite3* db = OpenStore(made / "prefs.db");
  sqlite3_exec(db, "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value BLOB)", nullptr, nullptr, nullptr);
  constexpr int kSynced = 40, kAfter = 2;  // the commits after the sync are far less than the cut may take
  for (int row = 0; row < kSynced; ++row) Commit(db, row);
  const std::uintmax_t synced = fs::file_size(made / "prefs.db-wal");
  for (int row = kSynced; row < kSynced + kAfter; ++row) Commit(db, row);
  sqlite3_close(db);
  ASSERT_EQ(Rows(made / "prefs.db"), kSynced + kAfter);

  for (unsigned seed = 0; seed < 24; ++seed) {
    platform::testing::TempFolder cut;
    for (const char* name : {"prefs.db", "prefs.db-wal"}) fs::copy_file(made / name, cut / name);
    std::mt19937 random(seed);
    playtest::CutThePower(cut.Path(), synced, random);
    const int rows = Rows(cut / "prefs.db");
    EXPECT_GE(rows, kSynced) << "seed " << seed << ": the cut took a synced commit";
    EXPECT_LT(rows, kSynced + kAfter) << "seed " << seed << ": the cut took nothing";
  }
}

TEST(CrashHarm, APowerCutRightAfterASyncTakesNothing) {
  platform::testing::TempFolder made;
  sqlite3* db = OpenStore(made / "prefs.db");
  sqlite3_exec(db, "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value BLOB)", nullptr, nullptr, nullptr);
  for (int row = 0; row < 5; ++row) Commit(db, row);
  sqlite3_close(db);
  std::mt19937 random(7);
  playtest::CutThePower(made.Path(), fs::file_size(made / "prefs.db-wal"), random);
  EXPECT_EQ(Rows(made / "prefs.db"), 5);
}

}  // namespace
