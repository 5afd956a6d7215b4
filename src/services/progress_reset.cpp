#include "services/progress_reset.h"

#include <algorithm>
#include <functional>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/daily_reward_system.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "save/cloud_data_manager.h"
#include "services/setting_script.h"
#include "startup/google_play_services.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/key_catalogue.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/stored_unlocks.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

// Values a reset keeps, by their keys: the account's markers and counters
// that are not progress, the analytics totals, advertising timers, a pending
// order and, for a reset (not a deletion), the language and the starter pack.
constexpr std::string_view kCarriedAlways[] = {
    "isFreshUserAwardedWithGems", "IsFirstLaunch", "LO", "isTimerStartedForCruseRoyalFreeSpin",
    "isTimerStartedForCappedTV", "startTimeForResetFreeSpinAdStr", "startTimeForCappedTVAdStr",
    "isFirstSpinDoneThenResetForAd", "OpenDemoLevel", "ow_engagement_1", "ow_engagement_2", "ow_engagement_3",
    "TotalAdsViewedCount", "SessionCount", "challengeCountForAnalytics", "totalOffersCompleted", "totalUsdSpentOnIap",
    "FirstLaunchDate", "statPastaLevel", "totalPartiesStarted",
    // Pending orders are paid for; a reset must not lose them.
    "SavePlayerPayData", "SavePlayerPayMonthData",
    // The account's own markers: its first upload and login, its first recharge, the save counters.
    "FirstUpSave", "PlayerFirstLogin", "PlayerFirstPaySucceed", "SaveMyDataToLocal", "SaveMyDataToCloud", "FreeJinBi",
    // The seasonal event's dates as the service sent them this session: the service is asked once a start, so
    // a profile wiped after that (the reset after the demo level) would not see a running edition until the
    // game is started again. An edition the profile finished has its start cleared already, and stays cleared.
    "eventStartDate", "seasonalFinalEndDate"};
constexpr std::string_view kCarriedOnReset[] = {"Language",
                                                "IsAgreementPopUpShown",
                                                "StarterPackDailySurfacingShownDate",
                                                "PersistentStarterPackStartTime",
                                                "PersistentStarterPackEndTime",
                                                "NextPersistentStarterOfferDate",
                                                "PersistentStarterPackCycleNumber",
                                                "IsPersistentStarterPackShownOnce",
                                                "IsPersistentOfferAvailable",
                                                "IsPersistentStarterPackTimerStarted",
                                                "IsPersistentStarterPackTimerEnded",
                                                "IsPurchasedPersistentStarterPack",
                                                "IsStarterPackShownAfterSixthLevel"};
constexpr std::string_view kCarriedOnDeletion[] = {"isGoogleplayLoggedinOnce"};

// One stored value as it is now, and how to put it back; an absent key
// stays absent.
std::function<void()> Snapshot(std::string_view key) {
  platform::Preferences& prefs = platform::Services::Prefs();
  std::string stored = VX_Data::StoreKey(key);
  if (!prefs.HasKey(stored)) return [stored] { platform::Services::Prefs().DeleteKey(stored); };
  // A key holds one kind: reading it as another gives the fallback, so two
  // fallbacks that agree name the kind.
  if (prefs.GetInt(stored, 0) == prefs.GetInt(stored, 1)) {
    const int value = prefs.GetInt(stored);
    return [stored, value] { platform::Services::Prefs().SetInt(stored, value); };
  }
  if (prefs.GetFloat(stored, 0) == prefs.GetFloat(stored, 1)) {
    const float value = prefs.GetFloat(stored);
    return [stored, value] { platform::Services::Prefs().SetFloat(stored, value); };
  }
  std::string value = prefs.GetString(stored);
  return [stored, value] { platform::Services::Prefs().SetString(stored, value); };
}

std::vector<std::function<void()>> Carry(ProgressReset::Kind kind) {
  std::vector<std::function<void()>> carried;
  for (std::string_view key : kCarriedAlways) carried.push_back(Snapshot(key));
  if (kind == ProgressReset::Kind::kReset) {
    for (std::string_view key : kCarriedOnReset) carried.push_back(Snapshot(key));
  } else {
    for (std::string_view key : kCarriedOnDeletion) carried.push_back(Snapshot(key));
  }
  for (std::size_t c = 0; c < Global::citiesDownloaded.size(); ++c) {
    carried.push_back(Snapshot("citiesDownloaded" + std::to_string(c)));
  }
  return carried;
}

// What the reset writes rather than clears.
void WriteFreshValues() {
  using namespace Global;
  for (const Stored<Flag>& milestone :
       {QuilloEventMilestone1Collected, QuilloEventMilestone2Collected, QuilloEventMilestone3Collected,
        QuilloEventMilestone4Collected, QuilloEventMilestone5Collected, QuilloEventMilestone6Collected,
        QuilloEventMilestone7Collected, QuilloEventMilestone8Collected, QuilloEventMilestone9Collected,
        QuilloEventMilestone10Collected}) {
    milestone.Set(false);
  }
  QuilloEventRecipeUnlockNo.Set("000");
  QuilloEventLikesCollected.Set(0);
  QuilloEventTicketsCollected.Set(50);
  QuilloEventTastyPastryCount.Set(3);
  CookiesCount.Set(8);
  isSfxOn.Set(true);
  isBGMusicOn.Set(true);
  PlayerExperience::SetPL(1);
  PlayerExperience::SetPX(0);
  if (UpgradeManager::playerXP) PlayerExperience::SetLastTarget(UpgradeManager::playerXP->initialTarget);
  GooglePlayServices::isResetDone.Set(true);
  // Three lessons of the pasta and pizza kitchens are remembered through a reset
  // when they were learnt since the game started, and taught again otherwise.
  IsFTUE028_WhiteSaucePastaFTUEDone.Set(ftue_temp_container[1]);
  IsFTUE029_L2_FTUETapOnPizzaBase_Done.Set(ftue_temp_container[2]);
  IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done.Set(ftue_temp_container[3]);
  // The calendar's and the quests' first launch starts again now, rather than reading as missing.
  DailyRewardSystem::SetFirstLaunchDate(platform::Services::Clock().LocalNow());
}

// The arrays held in memory go back to what the cleared store holds.
void ReloadProgress() {
  using namespace Global;
  starsAchievedPerLevel.fill(0);
  starsAchievedPerChallangeLevel.fill(0);
  for (std::size_t c = 1; c < citiesUnlocked.size(); ++c) citiesUnlocked[c] = false;
  latestLevelUnlocked.fill(1);
  levelAllStars.clear();
  levelAttemptCountPerCity.clear();
  LoadCityDetails();
  LoadChallengeCityDetails();
  LoadStarsAchievedPerLevel();
  LoadChallangeStarsAchievedPerLevel();
  LoadCurrentLevelOfCities();
  UpgradeManager::ResetUpgradeLevel();
  UpgradeManager::ResetObject();
  UpgradeManager::SaveUpgradeLevel();
  UpgradeManager::SaveObject();
  UpgradeManager::LoadUpgradeLevel();
  CustomAchievementsManager::ResetProgress();
}

void Clear(ProgressReset::Kind kind) {
  platform::LogInfo("progress reset of account {}", VX_Data::UserID());
  std::vector<std::function<void()>> carried = Carry(kind);
  UnloadGlobal::ResetAllPlayerPrefData();
  for (const auto& restore : carried) restore();
  WriteFreshValues();
  ReloadProgress();
  if (!Global::isDemoLevelEnabled) {
    Global::IsDemoLevelCompleted.Set(true);
    ServerDataHandler::SetOpenDemoLevel(false);
  }
}

}  // namespace

void ProgressReset::Run(Kind kind) {
  Clear(kind);
  // The carried language meets the device's again.
  SettingScript::SetLanguage();
  VX_Data::Save();
  // Both copies now hold the reset state: the next login finds nothing older
  // to bring back. A deletion removes them instead (its caller), and must not
  // race an upload that would make the account again.
  if (kind == Kind::kReset) {
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->ReplaceBothCopies();
  } else {
    CloudDataManager::FlushLocalCopy();
  }
}

bool ProgressReset::DemoPending() { return Global::isDemoLevelEnabled && ServerDataHandler::OpenDemoLevel(); }

// The demo is played on the account's own keys: once it ends, the reset
// clears its stars, counters and lesson steps, so that the first street
// starts at its level 1. Nothing the player earned goes: the demo pays only
// coins, which are carried, and the reset carries the rest a player holds.
void ProgressReset::RunAfterDemo() {
  // The demo runs no result sequence, yet the player watched its coins pile up: they go to the wallet,
  // which the reset keeps, so the street opens with what the first guests paid.
  const int wallet = GameManager::TC() + std::max(0, GameManager::coinsCollected);
  Clear(Kind::kReset);
  GameManager::SetTC(wallet);
  // The demo was played: it never opens again, and its first two lessons
  // (the first pasta, the coffee) are not taught a second time.
  Global::IsDemoLevelCompleted.Set(true);
  ServerDataHandler::SetOpenDemoLevel(false);
  Global::isPastaOnBoardingDone.Set(true);
  Global::isCoffeeOnBoardingDone.Set(true);
  VX_Data::Save();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->ReplaceBothCopies();
}

void ProgressReset::LeaveDemoForLevelMap() {
  RunAfterDemo();
  // The pasta street opens on its level map, where the hand shows level 1.
  Global::loadLevelSelectionScreen = true;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
  Global::loadLevelResetScreen = false;
  Global::loadCitySelectionState = false;
  Global::loadCitySelectionStateFromIngame = false;
  Global::isGamePlayState = false;
  Global::cityID = 0;
  Global::previousSceneName = "MainMenu";
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  platform::SceneManager::Load("City1");
}

}  // namespace kalvette
