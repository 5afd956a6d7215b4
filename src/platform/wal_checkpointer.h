#pragma once
// Copies a store's write-ahead log back into its database file on a thread of
// its own. Left to itself, SQLite makes that copy inside the commit that
// fills the log, and that frame then waits for the copy and a sync of the
// file: over 10 ms on a busy disk, every thousand commits. Here a commit only
// asks for the copy.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace SQLite {
class Database;
}

namespace platform {

class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::filesystem::path file);
  // Waits for a copy under way.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Asks for a copy and returns at once; asks made while one runs make one more.
  void Request();
  // The thread could not open the file: its owner must let commits copy again.
  bool Failed() const { return failed_; }
  // Copies that took in the whole log, so that the next commit starts it over.
  int CopiesMade() const { return copies_; }

 private:
  void Run();
  bool CopyUntilCaughtUp(SQLite::Database& db);

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false, stop_ = false;
  std::atomic<bool> failed_ = false;
  std::atomic<int> copies_ = 0;
  std::thread thread_;
};

}  // namespace platform
