/*
 * Keeps one row per achievement and one per leaderboard in a SQLite file, and lets the database
 * itself decide whether a new report beats the stored one. Open must succeed before there is an
 * object at all, and reports count only after Authenticate, while the two read methods work
 * without it. Once open, database exceptions end in a warning here and don't reach the caller.
 */
#include "sandbox/game_services.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "sandbox/checked_database.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

// The primary keys are what the ON CONFLICT clauses below rely on; without them the upserts would
// fail.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT PRIMARY KEY, score INTEGER NOT NULL);";

}  // namespace

platform::Result<std::unique_ptr<GameServices>> GameServices::Open(const std::filesystem::path& file,
                                                                   std::string playerId) {
  try {
    auto db = OpenCheckedDatabase(file, kSchema);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GameServices>(new GameServices(std::move(db), std::move(playerId)));
  } catch (const std::exception& e) {
    return platform::Result<std::unique_ptr<GameServices>>::Failure("game services " + file.string() + ": " + e.what());
  }
}

GameServices::GameServices(std::unique_ptr<SQLite::Database> db, std::string playerId)
    : db_(std::move(db)), playerId_(std::move(playerId)) {}
// Defined here, where SQLite::Database is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameServices::~GameServices() = default;

bool GameServices::Authenticate() {
  signedIn_ = true;
  return true;
}

void GameServices::ReportAchievement(std::string_view id, double percent) {
  if (!signedIn_) return;
  try {
    // With 40 stored, a report of 25 leaves 40 and one of 60 raises it to 60, so late or repeated
    // reports do no harm.
    SQLite::Statement put(*db_,
                          "INSERT INTO achievements (id, percent) VALUES (?, ?)"
                          " ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)");
    put.bind(1, std::string(id));
    put.bind(2, percent);
    put.exec();
  } catch (const std::exception& e) {
    SandboxWarning("achievement {} not kept: {}", id, e.what());
  }
}

void GameServices::ReportScore(std::string_view leaderboard, std::int64_t score) {
  if (!signedIn_) return;
  try {
    SQLite::Statement put(*db_,
                          "INSERT INTO scores (leaderboard, score) VALUES (?, ?)"
                          " ON CONFLICT(leaderboard) DO UPDATE SET score = max(score, excluded.score)");
    put.bind(1, std::string(leaderboard));
    put.bind(2, score);
    put.exec();
  } catch (const std::exception& e) {
    SandboxWarning("score for {} not kept: {}", leaderboard, e.what());
  }
}

void GameServices::ShowAchievements() { SandboxInfo("game services: the achievements view would open here"); }
void GameServices::ShowLeaderboard() { SandboxInfo("game services: the leaderboard view would open here"); }

std::vector<AchievementReport> GameServices::Achievements() {
  std::vector<AchievementReport> reports;
  try {
    SQLite::Statement all(*db_, "SELECT id, percent FROM achievements ORDER BY id");
    while (all.executeStep()) reports.push_back({all.getColumn(0).getString(), all.getColumn(1).getDouble()});
  } catch (const std::exception& e) {
    // Rows read before the failure are still returned, so the list may be partial.
    SandboxWarning("achievements cannot be read: {}", e.what());
  }
  return reports;
}

std::optional<std::int64_t> GameServices::BestScore(std::string_view leaderboard) {
  try {
    SQLite::Statement get(*db_, "SELECT score FROM scores WHERE leaderboard = ?");
    get.bind(1, std::string(leaderboard));
    // No row gives nullopt, which keeps "never reported" apart from a score of 0; a failed read
    // gives nullopt too.
    if (get.executeStep()) return get.getColumn(0).getInt64();
  } catch (const std::exception& e) {
    SandboxWarning("scores cannot be read: {}", e.what());
  }
  return std::nullopt;
}

}  // namespace sandbox
