#pragma once
// Opening one of the stand-ins' own databases: a file that is damaged or no
// database at all is set aside (kept, renamed) and a fresh one is made, so a
// broken side file never stops the game from starting.

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <memory>

namespace sandbox {

// Opens (creating) the database and runs `schema`. A file that cannot be
// opened or made at all (a read-only folder, a full disk) is stood in for by
// a database in memory, which lasts as long as the process; throws only when
// that fails too.
std::unique_ptr<SQLite::Database> OpenCheckedDatabase(const std::filesystem::path& file, const char* schema,
                                                      int busyTimeoutMs = 0);

// How many of the stand-ins' files this process keeps in memory instead,
// for want of a place on the disk.
int FilesKeptInMemory();
void NoteKeptInMemory(const std::filesystem::path& file, const std::string& why);

}  // namespace sandbox
