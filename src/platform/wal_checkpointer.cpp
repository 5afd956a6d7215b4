#include "platform/wal_checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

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
    // A passive copy never waits for the game's commits; what it cannot copy
    // now waits for the next request.
    const int rc = sqlite3_wal_checkpoint_v2(db->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      ++copies_;
    } else if (rc != SQLITE_BUSY) {
      LogWarning("Preferences: copying the log into {} failed: {}", file_.string(), sqlite3_errstr(rc));
    }
    lock.lock();
  }
}

}  // namespace platform
