#pragma once
// The account server's table of saves: one document per account id, in
// SQLite. Safe to use from the server's worker threads.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace SQLite {
class Database;
}

namespace sandbox {

class AccountStore {
 public:
  static platform::Result<std::unique_ptr<AccountStore>> Open(const std::filesystem::path& file);
  ~AccountStore();

  // Stores or replaces the account's document.
  platform::Status Put(std::string_view number, std::string_view document, std::int64_t nowMs);
  // The account's document, or nothing when there is none.
  platform::Result<std::optional<std::string>> Get(std::string_view number);
  // Deletes that one account; true when it existed.
  platform::Result<bool> Remove(std::string_view number);
  // How many documents were stored since the store was opened.
  int Stored() const { return stored_; }

 private:
  explicit AccountStore(std::unique_ptr<SQLite::Database> db);
  std::mutex mutex_;
  std::unique_ptr<SQLite::Database> db_;
  std::atomic<int> stored_ = 0;
};

}  // namespace sandbox
