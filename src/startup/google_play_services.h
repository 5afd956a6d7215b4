#pragma once
// The bridge to the platform's game services: signing the player in,
// achievement and score reports, the achievements and leaderboard buttons,
// and the switches the save layer and the start-up scenes share with it
// (among them the save-upload gate). It lives on an object that survives
// scene loads until a channel logout.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"
#include "state/stored.h"

namespace kalvette {

class GooglePlayServices : public platform::Component {
 public:
  // Which view to open once the sign-in completes.
  bool achievementButtonClicked = false;
  bool leaderboardButtonClicked = false;

  static inline bool isiCloudInitComplete = false;
  static inline bool isiCloudLoadingFail = false;
  static inline float cloudLoadingTimer = 0;  // calls of the cloud-load wait so far
  static inline float cloudLoadingMaxWaitingTime = 10;
  static inline std::string cloudStatus;
  static inline bool isLastCloudCalloutCompleted = false;
  static inline bool isLoadCalled = false;  // the save-upload gate
  static inline bool isSignedInFromSplash = false;
  static inline bool isGPGSInitDone = false;  // the start-up's sign-in attempt has ended

  // Per account.
  static constexpr Stored<Flag> checkAuthentication{"checkAuthentication", true};
  static constexpr Stored<Flag> syncSuccessShown{"syncSuccessShown", false};
  static constexpr Stored<Flag> isResetDone{"isResetDone", false};
  static constexpr Stored<Flag> isNoSyncClicked{"isNoSyncClicked", false};
  static constexpr Stored<Flag> userClickNoSave{"userClickNoSave", false};
  static constexpr Stored<Flag> clickNoInternet{"clickNoInternet", false};

  static constexpr std::string_view kStartScene = "Splash";
  static constexpr double kViewDelaySeconds = 0.15;

  // The first one made, or one found in the scene.
  static GooglePlayServices* instance();
  static bool Authenticated();
  static bool IsAuthenticated() { return Authenticated(); }

  void Awake() override;

  void LogIn();
  void ClickOnLogin();
  void SignOut();
  platform::Routine DoInit();
  void Init();
  void DisplayAchievement();
  void DisplayLeaderboard();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void ReportAchievement(std::string_view id);
  void ReportScore(int score, std::string_view leaderboardId);
  void ReloadScene();
  void OnClickCloseSync();

  // The cloud-load wait: a first call after 1 s, then one every 10 s; it runs
  // out on the tenth call.
  void RestartGoogleCloudTimer();
  void GoogleCloudTimer();
  void StopLoadingGoogleCloud();
  void CancelGoogleCloudTimer();

 private:
  void SignedIn();
  void SignInFailed();
  void Sync();
};

}  // namespace kalvette
