/*
 * Opens a database file in at most two attempts and falls back to one in memory. Each attempt runs
 * SQLite's quick check and then the schema, and the error it throws decides the next step: damage
 * has the file renamed and a fresh one tried, while any other SQLite error, or a failed second
 * attempt, leads to memory. Every fallback goes through NoteKeptInMemory, which feeds the
 * process-wide count.
 */
#include "sandbox/checked_database.h"

#include <sqlite3.h>

#include <atomic>

#include "platform/files.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

std::unique_ptr<SQLite::Database> OpenOnce(const std::filesystem::path& file, const char* schema, int busyTimeoutMs) {
  auto db =
      std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
  if (const std::string check = db->execAndGet("PRAGMA quick_check").getString(); check != "ok")
    throw SQLite::Exception("quick check: " + check.substr(0, 200), SQLITE_CORRUPT);
  // Runs at every open, also on a file that already has its tables, so the statements must be
  // repeatable: a plain CREATE TABLE would fail with SQLITE_ERROR, which IsDamage takes for
  // damage.
  db->exec(schema);
  return db;
}

std::atomic<int> keptInMemory{0};

std::unique_ptr<SQLite::Database> OpenInMemory(const std::filesystem::path& file, const char* schema,
                                               const SQLite::Exception& e) {
  NoteKeptInMemory(file, e.what());
  auto db = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db->exec(schema);
  return db;
}

bool IsDamage(const SQLite::Exception& e) {
  // SQLITE_ERROR here is a table of another shape: no file of ours either.
  const int code = e.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenCheckedDatabase(const std::filesystem::path& file, const char* schema,
                                                      int busyTimeoutMs) {
  try {
    return OpenOnce(file, schema, busyTimeoutMs);
  } catch (const SQLite::Exception& e) {
    // A locked or read-only file is not damaged, so it keeps its name and place.
    if (!IsDamage(e)) return OpenInMemory(file, schema, e);
    std::optional<std::filesystem::path> moved = platform::SetAsideDamaged(file);
    if (!moved) return OpenInMemory(file, schema, e);
    SandboxWarning("{} was damaged ({}); set aside as {}, starting afresh", file.string(), e.what(), moved->string());
  }
  try {
    return OpenOnce(file, schema, busyTimeoutMs);
  } catch (const SQLite::Exception& e) {
    return OpenInMemory(file, schema, e);
  }
}

int FilesKeptInMemory() { return keptInMemory.load(); }

void NoteKeptInMemory(const std::filesystem::path& file, const std::string& why) {
  ++keptInMemory;
  SandboxWarning("{} cannot be kept on the disk ({}); it is kept in memory until the game closes", file.string(), why);
}

}  // namespace sandbox
