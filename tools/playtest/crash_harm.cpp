/*
 * Harms the store's files on disk directly, by cutting the tail off the write-ahead log or by
 * overwriting a page of the database with noise, both at places drawn from the caller's generator.
 */
#include "playtest/crash_harm.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace playtest {

void CutThePower(const std::filesystem::path& profile, std::uintmax_t synced, std::mt19937& random) {
  const std::filesystem::path log = profile / "prefs.db-wal";
  std::error_code ec;
  const auto size = std::filesystem::file_size(log, ec);
  constexpr std::uintmax_t kHeader = 32, kLost = 32 * 1024;
  // The header and the bytes up to `synced` survive. With 100000 bytes, 90000 of them synced, 1 to
  // 10000 are lost.
  const std::uintmax_t least = std::max(kHeader, synced);
  if (ec || size <= least) return;
  const std::uintmax_t lost = 1 + random() % std::min(kLost, size - least);
  std::filesystem::resize_file(log, size - lost, ec);
}

void DamageAPage(const std::filesystem::path& profile, std::mt19937& random) {
  constexpr long kPage = 4096;
  const std::filesystem::path file = profile / "prefs.db";
  sqlite3* db = nullptr;
  // Fold the log into the main file first, or a newer copy of the page there could hide the
  // damage.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::error_code ec;
  const auto size = static_cast<long>(std::filesystem::file_size(file, ec));
  if (ec || size < kPage) return;
  // Whole pages, the first included: 40960 bytes give 0 to 9.
  const long page = static_cast<long>(random() % static_cast<unsigned long>(size / kPage));
  std::string noise(kPage, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  if (FILE* f = std::fopen(file.c_str(), "r+b")) {
    std::fseek(f, page * kPage, SEEK_SET);
    std::fwrite(noise.data(), 1, noise.size(), f);
    std::fclose(f);
  }
}

}  // namespace playtest
