#pragma once
// The device's key-value store of ints, floats and texts, which every stored
// player value builds on. Reads come from memory. Writes are buffered, and
// Commit (the engine calls it once a frame) writes all of the frame's changes as
// one SQLite transaction: a process killed mid-frame leaves on disk either all
// of that frame's changes or none, never the coins taken without the upgrade.
//
// A damaged database file is set aside (renamed, never deleted) and the store
// starts empty; WasRecovered tells the game so it can tell the player. A failed
// commit keeps the old data on disk whole, keeps the values in memory and tries
// again with the next commit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Preferences {
 public:
  // Opens or creates the store; never throws. An empty path makes a store
  // that lives in memory only (tests, or before the data folder is known). When the file cannot be opened
  // (and is not damaged) the store still works, in memory only, and every
  // commit fails.
  explicit Preferences(std::filesystem::path file);
  // Commits what is pending.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key that starts with the prefix, in no particular order.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

  // A key holds one kind of value; reading it as another kind gives the default.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  // Writing the value a key already holds does nothing at all.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Writes every pending change in one transaction. True when nothing was
  // pending or all of it is on disk; false (and an error logged) otherwise.
  bool Commit();
  bool HasPendingChanges() const;
  // Copies the whole log back into the file, synced, so that what is
  // committed so far survives a power cut too (a plain commit may lose its
  // last few frames to one). False when the copy could not finish now (the
  // log was in use): the caller tries again after a later commit.
  bool MakeDurable();

  // Whether the file found at start-up was damaged and set aside, and where.
  bool WasRecovered() const;
  const std::filesystem::path& SetAsidePath() const;
  const std::filesystem::path& File() const;

  // Transactions written since opening: unchanged writes must not add any.
  int TransactionCount() const;
  // Times the write-ahead log was copied back into the file whole, off the
  // frame, so that the next commit starts it over.
  int LogCopies() const;
  // The most pages the log holds before a commit copies it back itself.
  static constexpr int kMostLogPages = 4000;  // about 16 MiB
  // Called inside a commit after each row is written, for tests that kill the
  // process or fail the disk halfway through a commit.
  void SetRowWrittenHookForTests(std::function<void()> hook);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
