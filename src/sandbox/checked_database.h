#pragma once
// Opening one of the stand-ins' own databases: a file that is damaged or no
// database at all is set aside (kept, renamed) and a fresh one is made, so a
// broken side file never stops the game from starting.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>

namespace sandbox {

// Opens (creating) the database and runs `schema`; throws only when a fresh file fails too.
std::unique_ptr<SQLite::Database> OpenCheckedDatabase(const std::filesystem::path& file, const char* schema,
                                                      int busyTimeoutMs = 0);

}  // namespace sandbox
