#include "platform/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <variant>

#include "platform/files.h"
#include "platform/frame_notes.h"
#include "platform/log.h"
#include "platform/wal_checkpointer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, float, std::string>;
// The stored kind code is the value's index in the variant.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kInt, Value>, std::int32_t> &&
              std::is_same_v<std::variant_alternative_t<kFloat, Value>, float> &&
              std::is_same_v<std::variant_alternative_t<kText, Value>, std::string>);

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using ValueMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

// Floats compare by their bits, so rewriting NaN is no change and -0 is one.
bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";

// Thrown while opening when the file is not a sound database of ours.
struct Damaged {
  std::string reason;
};

bool IsDamage(const SQLite::Exception& e) {
  // SQLITE_ERROR here means tables of another shape: not a file we can use either.
  const int code = e.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::optional<Value> ReadValue(SQLite::Statement& row) {
  const SQLite::Column value = row.getColumn(2);
  switch (row.getColumn(1).getInt()) {
    case kInt:
      return Value(value.getInt());
    case kFloat:  // SQLite keeps a NaN as NULL.
      return Value(value.isNull() ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(value.getDouble()));
    case kText:
      return Value(value.getString());
    default:
      return std::nullopt;
  }
}

ValueMap Load(SQLite::Database& db) {
  ValueMap values;
  SQLite::Statement rows(db, "SELECT key, kind, value FROM prefs");
  while (rows.executeStep()) {
    std::string key = rows.getColumn(0).getString();
    if (std::optional<Value> value = ReadValue(rows)) {
      values.emplace(std::move(key), std::move(*value));
    } else {
      LogWarning("Preferences: key {} has an unknown kind and is ignored", key);
    }
  }
  return values;
}

// Should the copies off the frame never catch up with the commits (a change
// every few milliseconds, without a pause), the log would only grow: the
// commit that takes it past this many pages copies it back in its own frame,
// as SQLite itself does at a thousand, and the next commit starts it over.
int CopyLogPastItsBound(void*, sqlite3* db, const char* name, int pages) {
  if (pages >= Preferences::kMostLogPages)
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}

std::unique_ptr<SQLite::Database> OpenChecked(const fs::path& file) {
  auto db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  if (const std::string check = db->execAndGet("PRAGMA integrity_check").getString(); check != "ok") {
    throw Damaged{"integrity check: " + check.substr(0, 200)};
  }
  if (const std::string mode = db->execAndGet("PRAGMA journal_mode = WAL").getString(); mode != "wal") {
    throw SQLite::Exception("cannot use write-ahead logging (" + mode + ")", SQLITE_CANTOPEN);
  }
  // With write-ahead logging a kill or crash never tears a commit; NORMAL only
  // lets a power cut drop the last few frames, for a far cheaper commit.
  db->exec("PRAGMA synchronous = NORMAL");
  // The log is copied back into the file off the frame (WalCheckpointer).
  db->exec("PRAGMA wal_autocheckpoint = 0");
  sqlite3_wal_hook(db->getHandle(), &CopyLogPastItsBound, nullptr);
  db->exec(kSchema);
  return db;
}

}  // namespace

struct Preferences::Impl {
  fs::path file;
  fs::path setAside;
  bool recovered = false;
  std::unique_ptr<SQLite::Database> db;
  std::optional<SQLite::Statement> upsert;
  std::optional<SQLite::Statement> remove;

  ValueMap values;
  std::map<std::string, std::optional<Value>, std::less<>> pending;  // nothing = delete
  bool clearAll = false;

  int transactions = 0;
  bool failing = false;  // the last commit failed: errors are logged once a streak
  std::function<void()> rowHook;

  // Last, so that it stops before the connection closes.
  int commitsSinceCopy = 0;
  std::unique_ptr<WalCheckpointer> checkpointer;

  void Open();
  void AskForLogCopy();
  std::optional<std::string> TryOpen();
  void Set(std::string_view key, Value value);
  void WriteRows();
  void ReportFailure(std::string_view reason);
};

// Opens the file; a damaged one is set aside once and a fresh file is made.
void Preferences::Impl::Open() {
  std::optional<std::string> damage = TryOpen();
  if (!damage) return;
  std::optional<fs::path> moved = SetAsideDamaged(file);
  if (!moved) return;
  recovered = true;
  setAside = *moved;
  LogWarning("Preferences: {} was damaged ({}); set aside as {}, starting empty", file.string(), *damage,
             setAside.string());
  if (TryOpen()) LogError("Preferences: the fresh store at {} fails too; keeping values in memory only", file.string());
}

// Nothing when the store is open or cannot be opened for a reason other than
// damage (then it stays in memory only); otherwise what is wrong with the file.
std::optional<std::string> Preferences::Impl::TryOpen() {
  std::optional<std::string> damage;
  try {
    db = OpenChecked(file);
    values = Load(*db);
    upsert.emplace(*db, kUpsert);
    remove.emplace(*db, kRemove);
    return std::nullopt;
  } catch (const Damaged& d) {
    damage = d.reason;
  } catch (const SQLite::Exception& e) {
    if (IsDamage(e)) {
      damage = e.what();
    } else {
      LogError("Preferences: cannot open {}: {}; keeping values in memory only", file.string(), e.what());
    }
  }
  upsert.reset();
  remove.reset();
  db.reset();
  values.clear();
  return damage;
}

void Preferences::Impl::Set(std::string_view key, Value value) {
  auto it = values.find(key);
  if (it != values.end() && SameValue(it->second, value)) return;
  if (it == values.end())
    it = values.emplace(std::string(key), value).first;
  else
    it->second = value;
  pending.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Impl::WriteRows() {
  if (clearAll) {
    db->exec("DELETE FROM prefs");
    if (rowHook) rowHook();
  }
  for (const auto& [key, value] : pending) {
    SQLite::Statement& statement = value ? *upsert : *remove;
    statement.bind(1, key);
    if (value) {
      statement.bind(2, static_cast<int>(value->index()));
      std::visit([&](const auto& v) { statement.bind(3, v); }, *value);
    }
    statement.exec();
    statement.reset();
    if (rowHook) rowHook();
  }
}

// A few hundred commits fill a few hundred pages of log: then it is copied
// back, on the copier's thread; should that thread fail, commits copy as
// SQLite would.
void Preferences::Impl::AskForLogCopy() {
  constexpr int kCommitsPerCopy = 500;
  if (++commitsSinceCopy < kCommitsPerCopy) return;
  commitsSinceCopy = 0;
  if (!checkpointer) checkpointer = std::make_unique<WalCheckpointer>(file);
  if (!checkpointer->Failed()) {
    checkpointer->Request();
    return;
  }
  try {
    db->exec("PRAGMA wal_autocheckpoint = 1000");
  } catch (const std::exception& e) {
    LogWarning("Preferences: {}", e.what());
  }
}

void Preferences::Impl::ReportFailure(std::string_view reason) {
  if (!failing) LogError("Preferences: commit failed, the stored values are as before ({}); will retry", reason);
  failing = true;
}

Preferences::Preferences(fs::path file) : impl_(std::make_unique<Impl>()) {
  impl_->file = std::move(file);
  if (!impl_->file.empty()) impl_->Open();  // no file: a store kept in memory only, by choice
}

Preferences::~Preferences() { Commit(); }

bool Preferences::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  impl_->pending.insert_or_assign(std::string(key), std::nullopt);
}

std::vector<std::string> Preferences::KeysWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : impl_->values) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

void Preferences::DeleteAll() {
  if (impl_->values.empty() && impl_->pending.empty()) return;
  impl_->values.clear();
  impl_->pending.clear();
  impl_->clearAll = true;
}

template <typename T>
static T GetAs(const ValueMap& values, std::string_view key, const T& fallback) {
  auto it = values.find(key);
  const T* value = it == values.end() ? nullptr : std::get_if<T>(&it->second);
  return value ? *value : fallback;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
  return GetAs(impl_->values, key, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) const { return GetAs(impl_->values, key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return GetAs(impl_->values, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

bool Preferences::Commit() {
  Impl& s = *impl_;
  if (s.pending.empty() && !s.clearAll) return true;
  if (s.file.empty()) {
    s.pending.clear();
    s.clearAll = false;
    return true;
  }
  if (!s.db) {
    s.ReportFailure("the store could not be opened");
    return false;
  }
  ++s.transactions;
  try {
    s.db->exec("BEGIN IMMEDIATE");
    s.WriteRows();
    s.db->exec("COMMIT");
  } catch (const std::exception& e) {
    s.upsert->tryReset();
    s.remove->tryReset();
    if (sqlite3_get_autocommit(s.db->getHandle()) == 0)
      sqlite3_exec(s.db->getHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
    s.ReportFailure(e.what());
    return false;
  }
  s.pending.clear();
  s.clearAll = false;
  s.AskForLogCopy();
  if (s.failing) LogInfo("Preferences: commit works again");
  s.failing = false;
  return true;
}

bool Preferences::HasPendingChanges() const { return impl_->clearAll || !impl_->pending.empty(); }
bool Preferences::WasRecovered() const { return impl_->recovered; }
const fs::path& Preferences::SetAsidePath() const { return impl_->setAside; }
const fs::path& Preferences::File() const { return impl_->file; }
int Preferences::TransactionCount() const { return impl_->transactions; }
bool Preferences::MakeDurable() {
  Impl& s = *impl_;
  if (s.file.empty()) return true;
  if (!s.db) return false;
  FrameNotes::Timed noted(FrameWork::saveWritten, "durable commit");
  int logged = 0, copied = 0;
  // A full copy syncs the log, copies all of it and syncs the file; emptying
  // the log as well cost the frame a third sync for nothing a power cut can
  // take: the next commit starts the copied log over.
  const int rc = sqlite3_wal_checkpoint_v2(s.db->getHandle(), nullptr, SQLITE_CHECKPOINT_FULL, &logged, &copied);
  if (rc == SQLITE_OK && copied == logged) return true;
  LogInfo("Preferences: the log could not be copied back now ({}); will retry", sqlite3_errstr(rc));
  return false;
}

int Preferences::LogCopies() const { return impl_->checkpointer ? impl_->checkpointer->CopiesMade() : 0; }
void Preferences::SetRowWrittenHookForTests(std::function<void()> hook) { impl_->rowHook = std::move(hook); }

}  // namespace platform
