#pragma once
// The platform's game services as the game reaches them: the local player,
// achievement and score reports, and the platform's own views. The program
// installs what the device has (on the desktop, the local stand-in); with
// nothing installed the player is never signed in and reports go nowhere.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kalvette {

class SocialPlatform {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~SocialPlatform() = default;

  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;
  virtual void Authenticate(Done done) = 0;
  virtual void ReportProgress(std::string_view achievementId, double percent, Done done) = 0;
  virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;

  // The installed services, or none.
  static SocialPlatform* Get();
  static void Install(std::unique_ptr<SocialPlatform> platform);
};

}  // namespace kalvette
