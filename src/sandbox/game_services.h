#pragma once
// The stand-in for the platform's game services: sign-in always succeeds,
// achievement and score reports are kept in a small database on the device,
// and the platform's own views only leave a log line. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace SQLite {
class Database;
}

namespace sandbox {

struct AchievementReport {
  std::string id;
  double percent = 0;
};

class GameServices {
 public:
  static platform::Result<std::unique_ptr<GameServices>> Open(const std::filesystem::path& file, std::string playerId);
  ~GameServices();

  // Always succeeds; the player stays signed in for the rest of the run.
  bool Authenticate();
  bool IsSignedIn() const { return signedIn_; }
  const std::string& PlayerId() const { return playerId_; }

  // Keeps the highest progress and the best score; ignored while not signed in, as on the platform.
  void ReportAchievement(std::string_view id, double percent);
  void ReportScore(std::string_view leaderboard, std::int64_t score);
  void ShowAchievements();
  void ShowLeaderboard();

  std::vector<AchievementReport> Achievements();
  std::optional<std::int64_t> BestScore(std::string_view leaderboard);

 private:
  GameServices(std::unique_ptr<SQLite::Database> db, std::string playerId);
  std::unique_ptr<SQLite::Database> db_;
  std::string playerId_;
  bool signedIn_ = false;
};

}  // namespace sandbox
