/*
 * Keeps save documents in one SQLite table keyed by account number. Open prepares the database and
 * hands out the store; after that Put, Get and Remove each take the mutex, run one prepared
 * statement and turn a thrown exception into a failed result. The lock matters because all three
 * share one connection.
 */
#include "sandbox/account_store.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "sandbox/checked_database.h"

namespace sandbox {
namespace {

constexpr int kBusyTimeoutMs = 2000;  // A second server process on the same folder may hold the lock briefly.

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    " number TEXT PRIMARY KEY,"
    " document TEXT NOT NULL,"
    " updated_ms INTEGER NOT NULL)";

}  // namespace

platform::Result<std::unique_ptr<AccountStore>> AccountStore::Open(const std::filesystem::path& file) {
  try {
    auto db = OpenCheckedDatabase(file, kSchema, kBusyTimeoutMs);
    db->exec("PRAGMA journal_mode=WAL");
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<AccountStore>(new AccountStore(std::move(db)));
  } catch (const std::exception& e) {
    return platform::Result<std::unique_ptr<AccountStore>>::Failure("account database " + file.string() + ": " +
                                                                    e.what());
  }
}

AccountStore::AccountStore(std::unique_ptr<SQLite::Database> db) : db_(std::move(db)) {}
// Defined here because destroying the unique_ptr needs the full SQLite::Database type, which the
// header only forward-declares.
AccountStore::~AccountStore() = default;

platform::Status AccountStore::Put(std::string_view number, std::string_view document, std::int64_t nowMs) {
  std::lock_guard lock(mutex_);
  try {
    // A single upsert replaces the row atomically: a second Put for the same number overwrites
    // document and time instead of failing on the primary key.
    SQLite::Statement put(*db_,
                          "INSERT INTO accounts (number, document, updated_ms) VALUES (?, ?, ?)"
                          " ON CONFLICT(number) DO UPDATE SET document = excluded.document,"
                          " updated_ms = excluded.updated_ms");
    put.bind(1, std::string(number));
    put.bind(2, std::string(document));
    put.bind(3, static_cast<std::int64_t>(nowMs));
    put.exec();
    // Reached only when exec did not throw; replacements count too.
    ++stored_;
    return platform::Status::Success();
  } catch (const std::exception& e) {
    return platform::Status::Failure(std::string("storing a save: ") + e.what());
  }
}

platform::Result<std::optional<std::string>> AccountStore::Get(std::string_view number) {
  std::lock_guard lock(mutex_);
  try {
    SQLite::Statement get(*db_, "SELECT document FROM accounts WHERE number = ?");
    get.bind(1, std::string(number));
    // No row is a success holding an empty optional, which callers can tell from a failed read.
    if (!get.executeStep()) return std::optional<std::string>();
    return std::optional<std::string>(get.getColumn(0).getString());
  } catch (const std::exception& e) {
    return platform::Result<std::optional<std::string>>::Failure(std::string("reading a save: ") + e.what());
  }
}

platform::Result<bool> AccountStore::Remove(std::string_view number) {
  std::lock_guard lock(mutex_);
  try {
    SQLite::Statement remove(*db_, "DELETE FROM accounts WHERE number = ?");
    remove.bind(1, std::string(number));
    // exec gives the number of rows changed: 0 or 1, as number is the primary key.
    return remove.exec() > 0;
  } catch (const std::exception& e) {
    return platform::Result<bool>::Failure(std::string("deleting an account: ") + e.what());
  }
}

}  // namespace sandbox
