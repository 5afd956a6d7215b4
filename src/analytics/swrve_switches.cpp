// The remote switches, read once a run in a fixed order. Every switch is a
// text; "DEFAULT" means the service assigned nothing, and each row says what
// its default stands for. A text that names no variant or is no number falls
// back as its row says and never stops the reading.

#include <charconv>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_constants.h"
#include "analytics/swrve_manager.h"
#include "analytics/swrve_utility.h"
#include "events/event_server_dates.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "level/xp_tables.h"
#include "map/weekly_challenge.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/dated_offers.h"
#include "platform/log.h"
#include "quests/daily_quest_document.h"
#include "services/rateus_manager.h"
#include "shell/menu_system.h"
#include "startup/game_data_download_handler.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/stored_account.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"

namespace kalvette {
namespace {

constexpr std::string_view kCookOffTriggerAttribute = "challenge_trigger_time";

namespace Id = SwrveConstants::AbTest::Id;
namespace Attr = SwrveConstants::AbTest::ResourceAttribute;
namespace AbEvent = SwrveConstants::AbTest::EventName;

// Serves both as the fallback handed to the lookup and as the text compared afterwards, so an
// unassigned switch and one assigned "DEFAULT" take the same path.
constexpr std::string_view kDefault = "DEFAULT";
constexpr int kDefaultPartyBusCap = 40;
// Indexes into Global's per-city tables, counted from zero: city 15 is the one whose scene is
// named "City16".
constexpr int kRamenCity = 15, kTacoCity = 16;
// A closed Ramen street stays in the unlock table, but with level 2000 in place of 36.
constexpr int kRamenUnlockLevel = 36, kRamenOffLevel = 2000, kTacoUnlockLevel = 38;

// The whole text must be one number that fits an int: "40" gives 40 and "-3" gives -3, while "",
// "40 ", "+5", "4x" and an overflowing number give none. No range is checked, so a caller has to
// accept negative values.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "DEFAULT" gives the default, "ON" is on, anything else off.
bool OnSwitch(std::string_view value, bool fallback) { return value == kDefault ? fallback : value == "ON"; }

// The fallback covers two cases, nothing assigned and a name the enum lacks. Letter case is
// ignored for the variant names but not for "DEFAULT" itself. E needs a VariantNames entry whose
// names stand in the order of the enum's values, because ToEnum casts the index.
template <typename E>
E Variant(std::string_view value, E fallback) {
  if (value == kDefault) return fallback;
  return SwrveUtility::ToEnum<E>(value, true).value_or(fallback);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: std::tolower is undefined for a negative char, which bytes
  // outside ASCII can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

float DailyEarningsFactor(std::string_view value) {
  // Matched as text, not as numbers: "0.5" halves the factor, but "0.50" is unknown and gives 1.0.
  static constexpr std::pair<std::string_view, float> kFactors[] = {{"0.75", 0.75f}, {"0.5", 0.5f}, {"0", 0.0f}};
  for (auto [text, factor] : kFactors) {
    if (value == text) return factor;
  }
  return 1.0f;  // "DEFAULT", "1.0" and anything unknown
}

// Lives on the stack for one ReadSwitches call and keeps no results itself. Each public group
// method looks up its texts, turns them into values and writes them to the manager's fields, to
// Global or to the feature concerned. A dependent switch is looked up only after its master allows
// it, so keep the master first within a group.
class SwitchReader {
 public:
  explicit SwitchReader(SwrveManager& live) : m(live) {}

  // Goes through the lookup that can also register the player's experiment, so calling it has an
  // effect even when the result is dropped. Without an event name an empty one is passed on.
  std::string Switch(std::string_view id, std::string_view attribute, std::string_view eventName = {}) {
    return m.GetResourceForABTesting(id, attribute, kDefault, eventName);
  }
  // Lookup without registration. The caller picks the fallback, so an unassigned value may come
  // back as "OFF", "FALSE" or empty text instead of "DEFAULT".
  std::string Plain(std::string_view id, std::string_view attribute, std::string_view fallback) {
    return m.GetResource(id, attribute, fallback);
  }

  // Only the exact "ON" enables the cap, so "DEFAULT" means off here. The number is looked up only
  // when on: "25" gives a limit of 25, "abc" gives 40. When off, the limit is still written as 40.
  void PartyBusCap() {
    bool on = Switch(Id::PartyBusCapMaster, Attr::PartyBusCapMaster, AbEvent::PartyBusCap) == "ON";
    int cap = kDefaultPartyBusCap;
    if (on) {
      std::string numbers = Switch(Id::PartyBusCapNumbers, Attr::PartyBusCapNumbers, AbEvent::PartyBusCap);
      cap = WholeNumber(numbers).value_or(kDefaultPartyBusCap);
    }
    CoinToGemConverter::partyBusCapEnabled = on;
    CoinToGemConverter::capLimit = cap;
  }

  void Streets() {
    m._redirectToLastPlayedCity = OnSwitch(Switch(Id::CityPlayButton, Attr::CityPlayButton), true);
    m._ramenEnabled = OnSwitch(Switch(Id::RamenStreet, Attr::RamenStreet), true);
    // Written in both cases, so the table agrees with _ramenEnabled, which LevelsSwitchedOff
    // reads.
    Global::unlockCityExperienceLevel[kRamenCity] = m._ramenEnabled ? kRamenUnlockLevel : kRamenOffLevel;
  }

  void DemoLevel() {
    m._demoLevelEnabled = OnSwitch(Switch(Id::DemoLevel, Attr::DemoLevel), true);
    Global::isDemoLevelEnabled = m._demoLevelEnabled;
    // Switching the level off also marks it completed and withdraws its open state. The on case
    // writes neither, so it does not undo an earlier completion.
    if (!m._demoLevelEnabled) {
      ServerDataHandler::SetOpenDemoLevel(false);
      Global::IsDemoLevelCompleted.Set(true);
    }
  }

  void StoreLayout() {
    std::string type = Switch(Id::IapTesting, Attr::IapTesting);
    // An unknown text lands in the last case, case_1_3_D, not in the default. "DEFAULT" gives
    // case_none, which replaces the field's initial case_Only_1_D.
    m.iAP_Type = type == kDefault || type == "type3" ? IAP_type::case_none
                 : type == "type1"                   ? IAP_type::case_Only_1_D
                                                     : IAP_type::case_1_3_D;
    m.levelCompleteAdBoosterType = Variant(Switch(Id::LevelCompleteAd, Attr::LevelCompleteAd),
                                           LevelCompleteAdBoosterType::var_zbk_50percentcoin_ad_onforall);
  }

  void DailyQuests() {
    std::string onOff = Switch(Id::DailyQuestOnOff, Attr::DailyQuestOnOff);
    Global::isDailyQuestEnabledFromSwrve = onOff == kDefault || onOff == "ON";
    // Off settles on variant "A" and leaves before the reward lookup and the download.
    if (!Global::isDailyQuestEnabledFromSwrve) {
      Global::dailyQuestVariant = "A";
      return;
    }
    std::string numbers = Switch(Id::DailyQuestRewardValues, Attr::DailyQuestRewardValues);
    // A text other than "DEFAULT", "low" or "high" matches neither line and keeps the variant
    // already in Global. The variant is settled before the download starts.
    if (numbers == kDefault || numbers == "low") Global::dailyQuestVariant = "A";
    if (numbers == "high") Global::dailyQuestVariant = "B";
    DailyQuestServerHandler::DownloadDataFromServer();
  }

  void MiniStoreAndStarterPack() {
    m._cms_StoreActive = OnSwitch(Switch(Id::CMS_Store, Attr::CMS_Store), true);
    SessionHandler::isMiniStoreEnabled = m._cms_StoreActive;
    // With nothing assigned the result is no starter pack, although the field starts as
    // var_new_starter_pack until the read.
    m.starterPackType =
        Variant(Switch(Id::StarterPackMaster, Attr::StarterPackMaster), StarterPackType::var_no_starter_pack);
    // The SKU set matters only to the new pack, so for other types it is not looked up and the
    // field keeps its value.
    if (m.starterPackType == StarterPackType::var_new_starter_pack) {
      m.starterPackSkuSet =
          Variant(Switch(Id::StarterPackSkuSet, Attr::StarterPackSkuSet), StarterPackSkuSet::var_escalating_combo_pack);
    }
  }

  void TacoOfferWallCarnival() {
    Switch(Id::TacoStreet, Attr::TacoStreet);  // Read for its registration; the street is always offered.
    m._tacoEnabled = true;
    Global::unlockCityExperienceLevel[kTacoCity] = kTacoUnlockLevel;
    m._offerWall = OnSwitch(Switch(Id::OfferWall, Attr::OfferWall), false);
    Global::isOfferWallEnabledFromServer = true;
    m._carnivalChallenge = OnSwitch(Switch(Id::CarnivalChallenge, Attr::CarnivalChallenge), false);
    Global::isCarnivalChallengeOn = m._carnivalChallenge;
    // The service names the cook-off's trigger time; the game takes it when it has none or its window is over.
    if (m._carnivalChallenge) {
      // The trigger time is a second attribute of the carnival resource, read without
      // registration; empty text stands for none assigned.
      WeeklyChallenge::AdoptTrigger(Plain(Id::CarnivalChallenge, kCookOffTriggerAttribute, ""), WeeklyChallenge::Now());
    }
  }

  void StarCollect() {
    m._isStarCollectEventOn = OnSwitch(Switch(Id::StarCollectEventMaster, Attr::StarCollectEventMaster), false);
    // While the event is off its numbers are not looked up, and the field stays as it was.
    if (m._isStarCollectEventOn) {
      m.starCollectEventNumbers = Variant(Switch(Id::StarCollectEventNumbers, Attr::StarCollectEventNumbers),
                                          StarCollectEventNumbers::variant_a);
    }
  }

  void PredictedNonPayer() {
    m._isPnpFeatureActive = OnSwitch(Switch(Id::PnpMonetMaster, Attr::PnpMonetMaster), false);
    Global::isFeaturesActiveForPredictedNonPayer = m._isPnpFeatureActive;
    // Leaving here keeps the interstitial numbers in Global untouched.
    if (!m._isPnpFeatureActive) return;
    std::string first = Plain(Id::PnpMonetValues, Attr::PnpMonetValuesFirstTime, kDefault);
    std::string repeated = Plain(Id::PnpMonetValues, Attr::PnpMonetValuesRepeat, kDefault);
    std::optional<int> firstValue = first == kDefault ? 1 : WholeNumber(first);
    std::optional<int> repeatedValue = repeated == kDefault ? 3 : WholeNumber(repeated);
    // The two numbers are taken as a pair. "2" and "DEFAULT" give 2 and 3, but "2" and "x" give 1
    // and 3, because one unreadable text discards both.
    bool numbers = firstValue && repeatedValue;
    m._pnpMonnetFirstTimeValue = numbers ? *firstValue : 1;
    m._pnpMonnetRepeatedValue = numbers ? *repeatedValue : 3;
    Global::interstitialShowAfterLevelAttemptFirstShow = m._pnpMonnetFirstTimeValue;
    Global::interstitialShowAfterLevelAttemptRepeated = m._pnpMonnetRepeatedValue;
  }

  void Events() {
    Global::IsResturantOfferEnabledFromSwrve.Set(Switch(Id::ResturantOffer, Attr::ResturantOfferVarient) ==
                                                 "var_restaurant_on");
    std::string quillo = Plain(Id::QuilloEventMaster, Attr::QuilloEventMaster, "FALSE");
    // Letter case counts: "true" matches neither line and leaves the flag as it was.
    if (quillo == kDefault || quillo == "FALSE") Global::IsQuilloEventEnabledFromSwrve = false;
    if (quillo == "TRUE") Global::IsQuilloEventEnabledFromSwrve = true;
    Switch(Id::ZBK_Feature, Attr::ZBK_Feature);  // Read for its registration only.
    Global::ZBK_Feature_Enabled.Set(0);
    QuilloEventMaster::enum_PlayerQuilloEventVarient = Variant(
        Switch(Id::QuilloEventVariantFinal, Attr::QuilloEventVariantFinal), PlayerQuilloEventVarient::variant_a);
    // The dated offers: the service keeps each switch on around its window.
    Global::isChristmasOfferEnabledOnServer = Plain(Id::ChristmasOffer, Attr::ChristmasOffer, "OFF") == "ON";
    Global::isChineseOfferEnabledOnServer = Plain(Id::SummerOffer, Attr::SummerOffer, "OFF") == "ON";
    Global::isThanksGivingEnabledOnServer = Plain(Id::ThanksGivingOffer, Attr::ThanksGivingOffer, "OFF") == "ON";
    Global::isCyberMondayEnabledOnServer = Plain(Id::CyberMondayOffer, Attr::CyberMondayOffer, "OFF") == "ON";
    // The switches come after the map has opened: a map on screen looks at the dated offers again.
    if (Global::isChristmasOfferEnabledOnServer || Global::isChineseOfferEnabledOnServer) {
      // Only these two screens trigger a new check. With no menu the screen is NullStateID and the
      // check is skipped.
      MenuSystem* menu = MenuSystem::instance();
      const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
      if (screen == StateID::CitySelectionState || screen == StateID::LevelSelectionState) dated_offers::Check();
    }
    SuperChef();
    // The lambda borrows this reader, which ends with ReadSwitches, so a copy kept beyond that
    // would dangle.
    TakeEventDates([this](std::string_view id, std::string_view attribute) { return Plain(id, attribute, ""); });
  }

  void SuperChef() {
    // One flag picks both the master switch and the variant resource, so the two must change
    // together. The final test wants the exact "ON"; the other master accepts "true" in any letter
    // case. "DEFAULT" is off for both, and the variant is looked up only when on.
    bool finalTest = Plain(Id::MainEventResource, Attr::SuperChefAbTestHandler, "FALSE") == "TRUE";
    std::string_view variantId = finalTest ? Id::SuperChefVariantFINAL : Id::SuperChefVarient;
    Global::isSuperChefEnabledFromSwrve = finalTest
                                              ? Switch(Id::SuperChefFINAL, Attr::SuperChefFINAL) == "ON"
                                              : Lower(Switch(Id::SuperChefMaster, Attr::SuperChefMaster)) == "true";
    if (Global::isSuperChefEnabledFromSwrve) {
      SuperChefMaster::enum_PlayerSuperchefVarient =
          Variant(Switch(variantId, Attr::SuperChefVarient), PlayerSuperChefVarient::varient_a);
    }
  }

  void Rewards() {
    Global::dailyEarningsFactorFromSwrve = DailyEarningsFactor(Switch(Id::DailyEarning, Attr::DailyEarning));
    std::string rateUs = Switch(Id::RateUsMasterNew, Attr::RateUsMasterNew);
    m.rateUsVariant = Variant(rateUs, RateUsVariantNew::var_rate_us_old_flow);
    // Every variant except the one with a reward clears both amounts, so no earlier reward stays
    // in RateusManager.
    if (m.rateUsVariant != RateUsVariantNew::var_rate_us_with_reward) {
      RateusManager::GemRewardOnRate = 0;
      RateusManager::CoinRewardOnRate = 0;
      return;
    }
    // "DEFAULT" sets 0 and a number sets itself, so "5" gives 5. Any other text leaves the amount
    // as it was.
    auto reward = [&](std::string_view attribute, int& into) {
      std::string text = Plain(Id::UpdatedRateusRewardValues, attribute, kDefault);
      if (text == kDefault) into = 0;
      if (std::optional<int> n = WholeNumber(text)) into = *n;
    };
    reward(Attr::UpdatedRateusGemReward, RateusManager::GemRewardOnRate);
    reward(Attr::UpdatedRateusCoinReward, RateusManager::CoinRewardOnRate);
  }

  void Experience() {
    m.xpRebalancingVariant = Variant(Switch(Id::XpRebalancing, Attr::XpRebalancing), XpRebalancingVariant::variant_a);
    XpRebalancing* tables = XpRebalancing::Instance();
    // The variant is already stored by now; without the tables only the version step is skipped.
    if (!tables) return;
    std::string version = Plain(Id::XpRebalancingVersionHandler, Attr::XpRebalancingVersionHandler, kDefault);
    // Must be set before CheckVersion runs. Unassigned and unreadable versions both become 1.
    tables->xpRebalancingVersion = WholeNumber(version).value_or(1);
    tables->CheckVersion();
  }

 private:
  SwrveManager& m;
};

}  // namespace

void SwrveManager::ReadSwitches() {
  if (isABTestingValuesAssigned) return;
  // Set before the work, so a repeated or nested call returns at once. A reading that found only
  // defaults counts as done too and is not repeated.
  isABTestingValuesAssigned = true;
  if (AnalyticsManager::Existing()) {
    AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties::predicted_non_buyer,
                                              Global::IsPredictedNonPayer.Get() ? "True" : "False");
  }
  SwitchReader read(*this);
  read.PartyBusCap();
  read.Streets();
  read.DemoLevel();
  read.StoreLayout();
  read.DailyQuests();
  read.MiniStoreAndStarterPack();
  read.TacoOfferWallCarnival();
  read.StarCollect();
  read.PredictedNonPayer();
  read.Events();
  read.Rewards();
  read.Experience();
  LoadABTestingDetailsForLevelData();
  DownloadABTestingRebalancingDataAfterSessionHandlerFinishes();
  platform::LogInfo("live operations: remote switches read ({})",
                    Client().ResourceState() == LiveOpsClient::Resources::kArrived ? "from the service" : "defaults");
}

void SwrveManager::LoadABTestingDetailsForLevelData() {
  // Has a flag of its own because it can be called apart from ReadSwitches; whichever call comes
  // first decides Global::isNewLevelData.
  if (isABTestingValuesAssignedForLevelData) return;
  isABTestingValuesAssignedForLevelData = true;
  std::string newData =
      GetResourceForABTesting(Id::LevelRebalancingExperiment, Attr::LevelRebalancingExp, kDefault, {});
  Global::isNewLevelData = newData != kDefault && Lower(newData) == "true";
}

// Looks for the download component on the manager's own node. Without it or a connection nothing
// starts, and no retry is arranged here. ReadSwitches calls this last, once the switches are in
// place.
void SwrveManager::DownloadABTestingRebalancingDataAfterSessionHandlerFinishes() {
  GameDataDownloadHandler* download = node().GetComponent<GameDataDownloadHandler>();
  if (download && MenuSystem::CheckInternetConnection()) download->CheckForDownloadingUpgradeData();
}

// Both street flags start false, so before the read the levels of both cities are counted.
// Afterwards Taco adds 0, and Ramen adds its city's total only when closed.
int SwrveManager::LevelsSwitchedOff() const {
  return (_ramenEnabled ? 0 : Global::totalLevelsPerCity[kRamenCity]) +
         (_tacoEnabled ? 0 : Global::totalLevelsPerCity[kTacoCity]);
}

}  // namespace kalvette
