#include "platform/wal_checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>

#include "platform/log.h"

namespace platform {

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
  thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex_);
    due_ = true;
  }
  wake_.notify_one();
}

void WalCheckpointer::Run() {
  std::unique_ptr<SQLite::Database> db;
  try {
    db = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE);
  } catch (const std::exception& e) {
    LogWarning("Preferences: the log copier cannot open {}: {}", file_.string(), e.what());
    failed_ = true;
    return;
  }
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return due_ || stop_; });
    if (stop_) return;
    due_ = false;
    lock.unlock();
    const bool caughtUp = CopyUntilCaughtUp(*db);
    lock.lock();
    if (caughtUp) ++copies_;
  }
}

// A passive copy never waits for the game's commits. The log starts over at
// the first commit after it is copied whole, so while commits come during
// the copies the copy goes on, a few milliseconds apart, until one finds
// nothing logged since the last; it gives up for this request after a while
// (the store bounds the log itself should the copies never catch up).
bool WalCheckpointer::CopyUntilCaughtUp(SQLite::Database& db) {
  constexpr std::chrono::milliseconds kPause{5};
  constexpr int kTries = 40;
  int lastLogged = -1;
  for (int tries = 0; tries < kTries; ++tries) {
    int logged = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
      LogWarning("Preferences: copying the log into {} failed: {}", file_.string(), sqlite3_errstr(rc));
      return false;
    }
    // Nothing logged since a copy that took in the whole log: the next commit starts it over.
    if (rc == SQLITE_OK && copied == logged && logged <= lastLogged) return true;
    if (rc == SQLITE_OK && copied == logged) lastLogged = logged;
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, kPause, [this] { return stop_; })) return false;
    due_ = false;
  }
  return false;
}

}  // namespace platform
