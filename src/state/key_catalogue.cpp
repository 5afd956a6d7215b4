#include "state/key_catalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/log.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/quest_data.h"
#include "state/save_list.h"
#include "state/session_resets.h"
#include "state/session_state.h"
#include "state/state_hooks.h"
#include "state/stored_settings.h"
#include "state/stored_upgrades.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

void Delete(std::string_view key) { VX_Data::DeleteKey(key); }

// Deletes stem + i for i below count.
void DeleteIndexed(std::string_view stem, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) Delete(fmt::format("{}{}", stem, i));
}

template <typename T, std::size_t N>
void DeleteIndexed(std::string_view stem, const std::array<T, N>&) {
  DeleteIndexed(stem, N);
}

// The upgrade tables keep up to 12 rows a city; streets from 11 on put a "_"
// after the stem.
constexpr int kUpgradeRows = 12;
constexpr int kLastUpgradeCity = 22;
constexpr std::size_t kOldIngredientRows = 7, kOldProductRows = 6, kOldApplianceRows = 7;
constexpr int kPlatformAchievements = 60;
constexpr int kDailyQuestPickCounts = 51;
constexpr std::size_t kBundleVersions = Global::totalNumberOfCities;

}  // namespace

// Clears the account's progress keys: the two key lists (stars, levels,
// upgrades, missions, counters, lesson steps, event progress) and the steps
// below. It runs for the settings' progress reset and deletion and, on a
// fresh profile, when the demo level ends: the demo is played on the
// account's own keys, and its stars and lesson steps must not stay behind
// on the first street. What a player keeps across it (the wallet, the
// consent, the language, the orders, the session counts) the caller takes
// before and writes back after (services/progress_reset.cpp).
void UnloadGlobal::ResetAllPlayerPrefData() {
  platform::LogInfo("the stored progress of account {} is cleared; what the player keeps is written back",
                    VX_Data::UserID());
  for (std::string_view key : allKeys) Delete(key);
  for (std::string_view key : allKeys1) Delete(key);
  // The seasonal edition its stored start date belonged to goes with that date, or a
  // wiped profile would take the running edition for one already played and never join it.
  Delete("seasonalEventEditionStart");
  // The steps run in this order, each after the one before.
  static constexpr void (*kChain[])() = {
      DeleteChalRemTimeForNotiInSec,
      DeleteNotificationDateForChallenge,
      DeleteCurrentLevelOfCities,
      DeleteChallangeCurrentLevelOfCities,
      DeleteEventCurrentLevelOfCities,
      DeleteStarsAchievedPerLevel,
      DeleteEventStarsAchievedPerLevel,
      DeleteChallangeStarsAchievedPerLevel,
      DeleteIsCityDataLoadedFromCloud,
      DeleteCloudSaveList,
      DeleteCityDetails,
      DeleteChallengeCityDetails,
      DeleteChallangedtimerEnd,
      DeleteLFiredUnlock,
      DeleteLFiredEnable,
      DeleteLFiredCompleted,
      DeleteChallTotCoins,
      DeleteChallTotGems,
      DeleteDailyBonus,
      DeleteChallangeTimer,
      DeleteLevelBonusIndex,
      ResetFlurryData,
      DeleteBundleVersionAfterReset,
      DeleteMissions,
      DeleteAchievements,
      DeleteUpgradeLevel,
      DeleteObject,
      DeleteOnClickParticipate2,
      ResetCityDataDownloaded,
      DeleteGPAchievements,
  };
  for (auto step : kChain) step();
}

void UnloadGlobal::DeleteAllDailyQuestRelatedKeys() {
  DeleteIndexed("DailyQuest_SubQuestPickCount_v3", kDailyQuestPickCounts);
}

void UnloadGlobal::DeleteChalRemTimeForNotiInSec() {
  DeleteIndexed("challangeRemaingTimeForNotifiInSec", Global::challangeRemaingTimeForNotifiInSec);
}

void UnloadGlobal::DeleteNotificationDateForChallenge() {
  DeleteIndexed("notificationDateForChallenge", Global::notificationDateForChallenge);
}

void UnloadGlobal::DeleteCurrentLevelOfCities() {
  for (std::size_t c = 0; c < Global::currentLevelNo.size(); ++c) {
    Delete(fmt::format("curLN{}", c));
    Delete(fmt::format("nLN{}", c));
  }
}

void UnloadGlobal::DeleteChallangeCurrentLevelOfCities() {
  for (std::size_t c = 0; c < Global::challangeCurrentLevelNo.size(); ++c) {
    Delete(fmt::format("ccurLN{}", c));
    Delete(fmt::format("cnLN{}", c));
  }
}

void UnloadGlobal::DeleteEventCurrentLevelOfCities() {
  Delete("securLN");
  Delete("secnLN");
}

void UnloadGlobal::DeleteStarsAchievedPerLevel() {
  DeleteIndexed("starsAchievedPerLevel", Global::starsAchievedPerLevel);
}

void UnloadGlobal::DeleteEventStarsAchievedPerLevel() {
  DeleteIndexed("starsAchievedPerSeasonalEventLevel", Global::starsAchievedPerSeasonalEvent);
}

void UnloadGlobal::DeleteChallangeStarsAchievedPerLevel() {
  DeleteIndexed("starsChallangeAchievedPerLevel", Global::starsAchievedPerChallangeLevel);
}

void UnloadGlobal::DeleteIsCityDataLoadedFromCloud() {
  DeleteIndexed("isCityDataLoadedFromCloud", Global::isCityDataLoadedFromCloud);
}

void UnloadGlobal::DeleteCloudSaveList() {
  DeleteIndexed("listOfKeysToBePushedtoCloud", Global::listOfKeysToBePushedtoCloud.size());
}

void UnloadGlobal::DeleteCityDetails() {
  static constexpr std::string_view kStems[] = {"CUL",
                                                "citiesDownloadable",
                                                "citiesDownloaded",
                                                "lastLevelPopUpShowedPerCity",
                                                "lastLevelPopUpShowedPerCityWithAll3StarComplete",
                                                "allStarLevelsCountPerCity",
                                                "latestLevelUnlocked",
                                                "latestChallangeLevelUnlocked"};
  for (std::size_t c = 0; c < Global::citiesUnlocked.size(); ++c) {
    for (std::string_view stem : kStems) Delete(fmt::format("{}{}", stem, c));
  }
  for (const auto& [city, labels] : Global::levelAllStars) {
    for (std::size_t i = 0; i < labels.size(); ++i) Delete(Global::AllStarsKey(city, static_cast<int>(i)));
  }
  for (const auto& [city, attempts] : Global::levelAttemptCountPerCity) {
    for (std::size_t i = 0; i < attempts.size(); ++i) Delete(Global::AttemptsKey(city, static_cast<int>(i)));
  }
  DeleteIndexed("seg_container", Global::seg_container);
}

void UnloadGlobal::DeleteChallengeCityDetails() {
  static constexpr std::string_view kStems[] = {"isChallengeEnabled", "isChallangeUnlocked", "isChallangeCompleted",
                                                "isChallangeRewardClaimed"};
  for (std::size_t c = 0; c < Global::citiesUnlocked.size(); ++c) {
    for (std::string_view stem : kStems) Delete(fmt::format("{}{}", stem, c));
  }
  DeleteIndexed("isChallengeShownForNewCity", Global::isChallengeShownForNewCity);
  DeleteIndexed("randomCitiesChallengeArray", Global::randomCitiesChallengeArray);
}

void UnloadGlobal::DeleteChallangedtimerEnd() { DeleteIndexed("isChallangedtimerEnd", Global::isChallangedtimerEnd); }
void UnloadGlobal::DeleteLFiredUnlock() { DeleteIndexed("Lfirebase_Unlocked", Global::Lfirebase_Unlocked); }
void UnloadGlobal::DeleteLFiredEnable() { DeleteIndexed("Lfirebase_Enabled", Global::Lfirebase_Enabled); }
void UnloadGlobal::DeleteLFiredCompleted() { DeleteIndexed("Lfirebase_Completed", Global::Lfirebase_Completed); }

void UnloadGlobal::DeleteChallTotCoins() {
  DeleteIndexed("totalCoinsEarnedPerChallengeLocation", Global::totalCoinsEarnedPerChallengeLocation);
}

void UnloadGlobal::DeleteChallTotGems() {
  DeleteIndexed("totalGemsEarnedPerChallengeLocation", Global::totalGemsEarnedPerChallengeLocation);
}

void UnloadGlobal::DeleteDailyBonus() { DeleteIndexed("dailyBonusTimer", Global::dailyBonusAmount); }
void UnloadGlobal::DeleteChallangeTimer() { DeleteIndexed("challangerTimer", Global::challangeTimer); }
void UnloadGlobal::DeleteLevelBonusIndex() { DeleteIndexed("bonusLevelIndexPerCity", Global::bonusLevelIndexPerCity); }

void UnloadGlobal::ResetFlurryData() {
  Global::ResetFlurryData();
  Global::invokedFromState = "NullStateID";
  Global::newScreenTab = "";
  Global::oldLanguageSelected.Set("Chinese");
}

void UnloadGlobal::DeleteBundleVersionAfterReset() { DeleteIndexed("bundleVersion", kBundleVersions); }

void UnloadGlobal::DeleteMissions() {
  if (StateHooks::resetMissions) StateHooks::resetMissions();
}

void UnloadGlobal::DeleteAchievements() {
  const int count = achievementCount ? achievementCount() : 0;
  for (int i = 0; i < count; ++i) {
    Delete(fmt::format("isUnlocked{}", i));
    Delete(fmt::format("isClaimed{}", i));
    Delete(fmt::format("currentProgress{}", i));
  }
}

void UnloadGlobal::DeleteUpgradeLevel() {
  using Global::KitchenUpgradeKind;
  for (auto kind : {KitchenUpgradeKind::kIngredient, KitchenUpgradeKind::kProduct, KitchenUpgradeKind::kAppliance}) {
    // Row r of the stored tables belongs to city r + 1.
    for (int cityRow = 0; cityRow <= kLastUpgradeCity; ++cityRow) {
      for (int row = 0; row < kUpgradeRows; ++row) Delete(Global::KitchenLevelKey(kind, cityRow + 1, row));
    }
  }
  DeleteIndexed("IUL", kOldIngredientRows);
  DeleteIndexed("PUL", kOldProductRows);
  DeleteIndexed("AUL", kOldApplianceRows);
}

void UnloadGlobal::DeleteObject() {
  if (!exteriorItemPositions) return;
  const int last = std::min(Global::totalCitiesImplemented, Global::totalNumberOfCities - 1);
  for (int city = 0; city <= last; ++city) {
    for (int item : exteriorItemPositions(city)) Delete(Global::ExteriorRecordKey(city, item));
  }
}

void UnloadGlobal::DeleteOnClickParticipate2() {
  DeleteIndexed("starsAchievedPerSeasonalEventLevel", Global::starsAchievedPerSeasonalEvent);
}

void UnloadGlobal::ResetCityDataDownloaded() { DeleteIndexed("citiesDownloaded", Global::citiesDownloaded); }

// The last step: nothing is written to disk here and nothing is reloaded.
void UnloadGlobal::DeleteGPAchievements() {
  for (int i = 0; i < kPlatformAchievements; ++i) {
    for (const char* stem : {"GPAchievementisUnlocked", "GPAchievementisReported"}) {
      const std::string key = fmt::format("{}{}", stem, i);
      if (VX_Data::HasKey(key)) Delete(key);
    }
  }
  Delete("IsAgreementPopUpShown");
}

}  // namespace kalvette
