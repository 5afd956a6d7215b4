// The player's profile at the live-operations service, the records of coins
// and gems spent, and following the device's language.

#include <fmt/format.h>

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/device_language.h"
#include "analytics/player_wallet.h"
#include "analytics/swrve_manager.h"
#include "analytics/swrve_utility.h"
#include "map/map_tables.h"
#include "save/pending_feature_values.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/stored_offers.h"
#include "state/stored_settings.h"

namespace kalvette {
namespace {

using Property = SwrveUserProperties;

constexpr int kCitiesCountedCleared = 15;  // the last two streets are not counted

// Records one purchase of the item named in Global::currencySunkNameForSwrve, so the caller must
// set that name first. An amount of 49.9 is logged as 49, and without a live manager the record is
// dropped.
void LogSpend(SwrveCurrency currency, double amount) {
  SwrveManager* live = SwrveManager::GetInstance();
  if (!live) return;
  // The cost is the amount cut toward zero.
  live->LogPurchase(SwrveUtility::ToAnalyticsString(Global::currencySunkNameForSwrve), currency,
                    static_cast<int>(amount), 1);
}

// The name the game stores for a device language it follows, if any.
std::optional<std::string> GameLanguageFor(std::string_view device) {
  // Names in totalLanguages pass through unchanged, and both Chinese scripts become the single
  // "Chinese". A language such as "Dutch" gives none, which tells ResettingLanguage to leave the
  // game's language as it is.
  if (std::ranges::find(AnalyticsManager::totalLanguages, device) != AnalyticsManager::totalLanguages.end()) {
    return std::string(device);
  }
  if (device == "ChineseTraditional" || device == "ChineseSimplified") return "Chinese";
  if (device == "cibarA" || device.find("عربى") != std::string_view::npos) return "Arabic";
  return std::nullopt;
}

}  // namespace

void AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties property, std::string_view value) {
  // Each call sends a single property, and the value is lost when there is no live manager.
  if (SwrveManager* live = SwrveManager::GetInstance()) {
    live->SetUserProperties({{std::string(UserPropertyName(property)), std::string(value)}});
  }
}

void AnalyticsManager::SetAllSwrveUserProperties() {
  SendSwrveUserProperties(Property::wallet_gc, std::to_string(PlayerWallet::coins.Get()));
  SendSwrveUserProperties(Property::wallet_pc, std::to_string(PlayerWallet::gems.Get()));
  // For a floating-point total, fmt prints the shortest exact form, such as 4.99, where
  // std::to_string would give 4.990000.
  SendSwrveUserProperties(Property::total_revenue, fmt::format("{}", Global::totalUsdSpentOnIap.Get()));
  SendSwrveUserProperties(Property::total_ads_watched, std::to_string(save::pending::TotalAdsViewedCount.Get()));
  SendSwrveUserProperties(Property::total_offers_completed, std::to_string(Global::totalOffersCompleted.Get()));
  SendSwrveUserProperties(Property::xp_level, std::to_string(PlayerWallet::playerLevel.Get()));
  SetTotalLevelsClearedProperties();
  // Counts the true entries of the whole array, whereas the cleared count below stops after
  // kCitiesCountedCleared cities.
  const auto bought = std::ranges::count(Global::citiesUnlocked, true);
  SendSwrveUserProperties(Property::total_locations_bought, std::to_string(bought));
  SetTotalLocationsCleared();
  SendSwrveUserProperties(Property::total_parties_completed, std::to_string(Global::noOfPartyBusRewared.Get()));
}

void AnalyticsManager::SetTotalLevelsClearedProperties() {
  // One star is enough for a level to count, and the count runs over the levels of all cities at
  // once.
  const auto cleared = std::ranges::count_if(Global::starsAchievedPerLevel, [](int stars) { return stars > 0; });
  SendSwrveUserProperties(Property::total_levels_cleared, std::to_string(cleared));
}

void AnalyticsManager::SetTotalLocationsCleared() {
  int cleared = 0;
  for (int city = 0; city < kCitiesCountedCleared; ++city) {
    // A street that plays fewer levels than its board is cleared at its own last level.
    const int lastLevel =
        MapTables::PlaysShortBoard(city) ? MapTables::LevelsIn(city) : Global::totalLevelsPerCity[city];
    // Stars lie in one flat array, kLevelsPerCity entries to a city, with levels counted from 1.
    // If that constant were 40, city 2 with last level 40 would read entry 2 * 40 + 40 - 1 = 119.
    // Only the last level decides; stars on earlier ones are not looked at.
    if (Global::starsAchievedPerLevel[city * Global::kLevelsPerCity + lastLevel - 1] > 0) ++cleared;
  }
  SendSwrveUserProperties(Property::total_locations_cleared, std::to_string(cleared));
}

void AnalyticsManager::LogGemPurchase(double amount) { LogSpend(SwrveCurrency::Gem, amount); }
void AnalyticsManager::LogCoinPurchase(double amount) { LogSpend(SwrveCurrency::Coin, amount); }

void AnalyticsManager::ResettingLanguage() {
  const std::string device = deviceLanguage ? deviceLanguage() : DesktopLanguage();
  // An English device ends the work here: no stored value changes, and setlanguageOnce is not set
  // by this call.
  if (device == "English") return;
  // Acting only on a change of device language keeps a language stored in oldLanguageSelected from
  // being overwritten at each start. The device name is stored even when the game does not follow
  // it, so "Dutch" is handled once and the earlier choice stays.
  if (Global::SystemOldlanguage.Get() != device) {
    Global::SystemOldlanguage.Set(device);
    if (std::optional<std::string> language = GameLanguageFor(device)) {
      Global::oldLanguageSelected.Set(*language);
      Localization::SetLanguage(*language);
    }
  }
  // Runs whether or not the device language changed, because languageSelected has to be set from
  // the stored name. A name that LanguageByName does not know leaves the index untouched.
  if (std::optional<Languages> index = LanguageByName(Global::oldLanguageSelected.Get())) {
    SettingScript::languageSelected = *index;
  }
  Global::setlanguageOnce.Set(true);
}

}  // namespace kalvette
