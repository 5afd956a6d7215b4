// The player-wide record of the save document: wallet, experience, the stars
// of every level, owned streets, the weekly challenge, the cookers and
// desserts of the older streets, offer and social flags and lifetime
// counters. Members are listed in document order.

#include "save/save_records.h"

#include <algorithm>
#include <cctype>

#include "channel/pay_orders.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "level/rewards_in_flight.h"
#include "save/pending_feature_values.h"
#include "state/global.h"
#include "state/progress_bounds.h"
#include "store/in_app_purchase_script.h"

namespace kalvette::save {
namespace {

using namespace Global;

// Tests the type and not the content. An empty string has to pass, because challangeStartTime is
// written as "" when it is unset and several kept dates start out as "".
bool IsAnyText(const Json& v) { return v.is_string(); }
// Only JSON true and false pass; a 0, a 1 or the text "true" does not.
bool IsAnyBool(const Json& v) { return v.is_boolean(); }
// Takes whole and fractional numbers alike, so a money total passes whether the copy holds 5 or
// 4.99.
bool IsAnyNumber(const Json& v) { return v.is_number(); }
// Order ids, each followed by ";", of letters, digits, "-" and "_" only.
bool IsOrderList(const Json& v) {
  // This test has to come first: get_ref throws when the value is not a string, and a damaged copy
  // should be refused by a false result, not by an exception.
  if (!v.is_string()) return false;
  const std::string& text = v.get_ref<const std::string&>();
  // An empty text is a valid list with no orders. "A1;B2;" passes, while "A1;B2" is refused
  // because its last id has no closing ";".
  if (!text.empty() && text.back() != ';') return false;
  // The characters are taken as unsigned char because isalnum is undefined for negative values,
  // which bytes above 127 become where char is signed. A doubled ";" gets through here, so the
  // code that applies the list has to skip empty ids.
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == ';'; });
}
// IsInt guards both reads: without it get<int> would throw on text and would read true as 1.
bool IsStar(const Json& v) { return IsInt(v) && v.get<int>() >= 0 && v.get<int>() <= 3; }

// Builds a check with both bounds included: IntFrom(0, 3) accepts 0 and 3 and refuses -1 and 4.
// The bounds are captured by value because the check is called long after this function has
// returned.
std::function<bool(const Json&)> IntFrom(int least, int most) {
  return [least, most](const Json& v) { return IsInt(v) && v.get<int>() >= least && v.get<int>() <= most; };
}

// Swaps the field's check for a range check and leaves its writer and its apply as they were. The
// check refuses an outside value and does not trim it, so a writer whose live value can pass the
// bounds must bring it inside them first, as the coins and gems entries do with WithinWallet;
// otherwise the game would refuse its own copy.
SaveField Within(SaveField field, int least, int most) {
  field.fits = IntFrom(least, most);
  return field;
}

// Makes the starting value of a per-street list: Repeated(15, 3) gives [15,15,15]. Starting from
// Json::array() means that a count of zero gives an empty list and not null, which a list check
// would refuse.
Json Repeated(const Json& value, int count) {
  Json out = Json::array();
  for (int i = 0; i < count; ++i) out.push_back(value);
  return out;
}

// Stars are 0 to 3; anything else is damage, and refuses the copy.
template <std::size_t N>
SaveField StarsField(std::string_view name, std::array<int, N>& live, void (*store)(), std::size_t total) {
  SaveField field = ArrayField(name, live, store, total);
  // Replaces the element check that ArrayField set, so that one bad element is enough to refuse
  // the list: [3,0,2] passes and [3,0,4] does not.
  field.fits = ArrayOf(IsStar);
  return field;
}

// Lists how each member is written, checked and applied. Lambdas read the live state each time
// they are called, but plain arguments are evaluated once, when this function runs. A member with
// a null apply is written to the document and never taken from a received copy.
Record Build() {
  return {
      // A claim's coins riding on a flying icon are the player's already: a copy
      // counts them in the wallet, and taking a copy drops what this device held.
      Within(IntLive(
                 "coins", [] { return WithinWallet(SaturatingAdd(GameManager::TC(), RewardsInFlight::HeldCoins())); },
                 [](int coins) {
                   // The held coins have to go because the copy replaces the whole wallet. With
                   // 500 coins and 40 in flight the document says 540; if this device took that
                   // copy back and still held the 40, they would be paid a second time and make
                   // 580.
                   RewardsInFlight::Forget();
                   GameManager::SetTC(coins);
                 }),
             0, kMostCoinsOrGems),
      // A wallet stored past the top by an older build is written at the top, so the copy restores.
      Within(IntLive(
                 "gems", [] { return WithinWallet(GameManager::TG()); }, GameManager::SetTG),
             0, kMostCoinsOrGems),
      Within(IntLive("playerExperience", PlayerExperience::PX, PlayerExperience::SetPX), 0, kMostExperience),
      Within(IntLive("playerExperienceTarget", PlayerExperience::Target, PlayerExperience::SetTarget), 0,
             kMostExperience),
      Within(
          IntLive("playerLevel", PlayerExperience::PL, [](int level) { PlayerExperience::SetPL(std::max(level, 1)); }),
          0, kHighestPlayerLevel),
      AchievementList(),
      StarsField("starsInEachLevel", starsAchievedPerLevel, SaveStarsAchievedPerLevel, kLevelStars),
      // The pasta street is always owned, whatever a copy says.
      ArrayField("citiesUnlocked", citiesUnlocked, [] { citiesUnlocked[0] = true; }),
      ArrayField("latestLevelUnlockedPerCity", latestLevelUnlocked, nullptr),
      FlagField("isCollectAllCoinsOnBoardingDone", isCollectAllCoinsOnBoardingDone),
      FlagField("isAutoCookerUnlockedForPasta", isAutoCookerUnlockedForPasta),
      FlagField("isAutoCookerUnlockedForMaxicon", isAutoCookerUnlockedForMaxicon),
      FlagField("isAutoCookerEnabledForPasta", isAutoCookerEnabledForPasta),
      FlagField("isAutoCookerEnabledForMaxicon", isAutoCookerEnabledForMaxicon),
      FlagField("isAutoCookerPurchased", isAutoCookerPurchased),
      FlagField("isAutoCookerPurchasedForMaxicon", isAutoCookerPurchasedForMaxicon),
      IntField("IsSpecialItem_1_Unlocked", IsSpecialItem_1_Unlocked),
      IntField("IsSpecialItem_2_Unlocked", IsSpecialItem_2_Unlocked),
      IntField("ChocolateTruffleUnlocked", ChocolateTruffleUnlocked),
      IntField("ChurrosUnlocked", ChurrosUnlocked),
      IntField("BBQKeyLimePieUnlock", BBQKeyLimePieUnlock),
      IntField("DonutUnlocked", DonutUnlocked),
      IntField("asianPuddingUnlocked", AsianPuddingUnlocked),
      FlagField("isAutoCookerUnlockedForAsian", isAutoCookerUnlockedForAsian),
      FlagField("isAutoCookerEnabledForAsian", isAutoCookerEnabledForAsian),
      FlagField("isAutoCookerPurchasedForAsian", isAutoCookerPurchasedForAsian),
      IntField("BreakfastDanishPastryUnlock", BreakfastDanishPastryUnlock),
      FlagField("isAutoCookerEnabledForBreakfast", isAutoCookerEnabledForBreakfast),
      FlagField("isAutoCookerPurchasedForBreakFast", isAutoCookerPurchasedForBreakFast),
      FlagField("isAutoCookerUnlockedForBreakFast", isAutoCookerUnlockedForBreakFast),
      IntField("CakePopUnlocked", CakePopUnlock),
      FlagField("isAutoCookerEnabledForIceCream", isAutoCookerEnabledForIceCream),
      FlagField("isAutoCookerPurchasedForIceCream", isAutoCookerPurchasedForIceCream),
      FlagField("isAutoCookerUnlockedForIceCream", isAutoCookerUnlockedForIceCream),
      IntField("CupCakeUnlocked", CupCakeUnlocked),
      IntField("cherryTartUnlocked", FishAndChipsCherryTratUnlock),
      FlagField("isAutoCookerEnabledForBubbleTea", isAutoCookerEnabledForBubbleTea),
      FlagField("isAutoCookerPurchasedForBubbleTea", isAutoCookerPurchasedForBubbleTea),
      FlagField("isAutoCookerUnlockedForBubbleTea", isAutoCookerUnlockedForBubbleTea),
      IntField("FortuneCookiesUnlocked", BubbleTeaFortuneCookiesUnlock),
      FlagField("IsCityUnlockOnboardingDone", IsCityUnlockOnBoardingDone),
      IntField("roundRobinIndexForChallenge", RoundRobinIndexForChallenge),
      Kept("totalChallengeLevelsPerCity", Repeated(15, totalNumberOfCities), ArrayOf(IsInt)),
      ArrayField("isChallengeEnabled", isChallengeEnabled, nullptr),
      ArrayField("isChallangeUnlocked", isChallangeUnlocked, nullptr),
      ArrayField("isChallangeCompleted", isChallangeCompleted, nullptr),
      ArrayField("isChallangeRewardClaimed", isChallangeRewardClaimed, nullptr),
      ArrayField("latestChallangeLevelUnlocked", latestChallangeLevelUnlocked, nullptr),
      ArrayField("isChallangeTimerEnd", isChallangedtimerEnd, nullptr),
      // The device's own challenge timers and start stay in force.
      [] {
        // The lambda is called on the spot, which allows one part of a ready-made field to be
        // changed before it joins the list. The other entries of this shape below work the same
        // way.
        SaveField f = ArrayField("challangeTimer", challangeTimer, nullptr);
        // Clearing only the apply keeps the member and its place in the document, filled from the
        // live timers.
        f.apply = nullptr;
        return f;
      }(),
      StarsField("starsAchievedPerChallangeLevel", starsAchievedPerChallangeLevel, SaveChallangeStarsAchievedPerLevel,
                 kLevelStars),
      IntLive(
          "challangeElapsedTime", [] { return challangeElapsedTime; }, nullptr),
      IntField("CookiesUnlocked", CookiesUnlocked),
      IntLive(
          "challangeStartDate", [] { return challangeStartDate; }, nullptr),
      IntLive(
          "challangeStartMonth", [] { return challangeStartMonth; }, nullptr),
      IntLive(
          "challangeStartYear", [] { return challangeStartYear; }, nullptr),
      {"challangeStartTime", [](const Json&) { return Json(challangeStartTime.value_or("")); }, IsAnyText, nullptr},
      FlagField("challengeFirstTime", ChallengeFirstTime),
      FlagField("isPitchingSystemVariableSet", isPitchingSystemVariableSet),
      FlagField("canShowPitchingSystem", canShowPitchingSystem),
      FlagField("IsStarterPackShown", pending::IsStarterPackShown),
      FlagField("IsPurchasedHigherThanStarterPack", pending::IsPurchasedHigherThanStarterPack),
      IntField("PurchasedIAP_ID", pending::PurchasedIAP_ID),
      FlagField("IsPurchasedStarterPack", pending::IsPurchasedStarterPack),
      TextField("CityIDStr", pending::CityIDStr),
      FlagField("IsStarterPackTimerEnded", pending::IsStarterPackTimerEnded),
      FlagField("IsStarterPackTimerStarted", pending::IsStarterPackTimerStarted),
      Kept("isGoogleplayLoggedinOnce", false, IsAnyBool),
      Kept("isFBLoggedinOnce", false, IsAnyBool),
      FlagField("isFBLikedOnce", pending::isFBPageLiked),
      FlagField("fbLikePopShown", pending::fbLikePopShown),
      FlagField("isTwitterFollowed", pending::isTwitterFollowed),
      FlagField("twitterFollowedPopShown", pending::twitterFollowedPopShown),
      Kept("isDataMigrationDone", false, IsAnyBool),
      Kept("isIOSDataMigrationDone", false, IsAnyBool),
      FlagField("isAutoOvenEnabledForBBQ", isAutoOvenEnabledForBBQ),
      FlagField("isAutoOvenPurchasedForBBQ", isAutoOvenPurchasedForBBQ),
      FlagField("isAutoOvenUnlockedForBBQ", isAutoOvenUnlockedForBBQ),
      FlagField("isExteriorUpgradeOnBoardingDone", isExteriorUpgradeOnBoardingDone),
      FlagField("isFBLaunchedOnce", pending::launchedOnce),
      DateField("startDateAutoCookerAvailableForPasta", pending::startDateAutoCookerTimer),
      DateField("startDateAutoCookerAvailableForTexMex", pending::startDateAutoCookerTimerTexMex),
      DateField("startDateAutoCookerAvailableForAsian", pending::startDateAutoCookerTimerAsian),
      DateField("startDateAutoOvenAvailableForBBQ", pending::startDateAutoOvenTimerBBQ),
      Kept("startDateAutoCookerAvailableForBreakFast", "", IsAnyText),
      DateField("startDateAutoCookerAvailableForIceCream", pending::startDateAutoCookerAvailableForIceCream),
      DateField("startDateAutoCookerAvailableForBubbleTea", pending::startDateAutoCookerAvailableForBubbleTea),
      Kept("firstLaunchDate", Global::FirstLaunchDate.Get(), IsAnyText),
      // Kept by the writer, yet taken from a received copy.
      [] {
        // The live count is written by the sessionCount member of PROPERTIES_DATA; this older
        // place only carries a value along.
        SaveField f = Kept("sessionCount", 0, IsInt);
        // The received count replaces the device's, even when it is lower. IsInt has already
        // accepted the value, so get<int> cannot meet another type here.
        f.apply = [](const Json& v) { SessionCount.Set(v.get<int>()); };
        return f;
      }(),
      Kept("challengeCountForAnalytics", 0, IsInt),
      [] {
        // Same arrangement as sessionCount: PROPERTIES_DATA writes the live total, and a received
        // copy can set it from this member too.
        SaveField f = Kept("totalOffersCompleted", 0, IsInt);
        f.apply = [](const Json& v) { totalOffersCompleted.Set(v.get<int>()); };
        return f;
      }(),
      IntField("statPastaLevel", statPastaLevel),
      IntField("totalPartiesStarted", totalPartiesStarted),
      Kept("iapData", Json{{"purchaseDataList", Json::array()}}, [](const Json& v) { return v.is_object(); }),
      Kept("totalChallengesBoughtin", 0, IsInt),
      Kept("lastPartyStartTime", "", IsAnyText),
      Kept("lastPartyClaimTime", "", IsAnyText),
      [] {
        // The starting value is 0.0 and not 0, so the member begins as a fractional number, and
        // the check is the wide IsAnyNumber because IsInt would refuse a total such as 4.99.
        SaveField f = Kept("totalUsdSpentOnIap", 0.0, IsAnyNumber);
        // The total is stored as a float, so a received fractional number is rounded to the
        // nearest float.
        f.apply = [](const Json& v) { totalUsdSpentOnIap.Set(v.get<float>()); };
        return f;
      }(),
      [] {
        SaveField f = ArrayField("dailyBonusTimer", dailyBonusTimer, nullptr);
        // The load must stay ahead of the return: Json(dailyBonusTimer) copies the array as it
        // stands at that moment, so a later load would leave older timers in the document.
        f.save = [](const Json&) {
          LoadDailyBonus();
          return Json(dailyBonusTimer);
        };
        f.apply = nullptr;  // restored per street with its bonus, after the stars
        return f;
      }(),
      [] {
        SaveField f = FlagField("isRewardGivenForDataLoss", isRewardGivenForDataLoss);
        // A device that already gave the compensation keeps its flag.
        f.apply = [](const Json& v) {
          // The flag can go from false to true through a copy, but never back. A device with true
          // that takes an older copy with false stays at true, so the compensation is not offered
          // again; a device with false takes whatever the copy says.
          if (!isRewardGivenForDataLoss.Get()) isRewardGivenForDataLoss.Set(v.get<bool>());
        };
        return f;
      }(),
      IntField("offerBuyCounterDuringChineseEventPB", pending::OfferBuyCounterDuringChineseEvent),
      IntLive(
          "playerTypePB", [] { return static_cast<int>(InAppPurchaseScript::typeOfPayer); },
          [](int type) {
            // A number outside 0 to 2 is skipped without refusing the copy: a 3 leaves typeOfPayer
            // as it was. The test also keeps the cast below from producing a value outside that
            // range.
            if (type >= 0 && type <= 2)
              InAppPurchaseScript::typeOfPayer = static_cast<InAppPurchaseScript::TypeOfPayer>(type);
          }),
      Kept("noOfPurchasesDonePB", 0, IsInt),
      // The partner's orders granted here travel with the wallet they paid into:
      // a store restored from a copy never grants one of them again. A copy only
      // adds ids, so an older one cannot take back a grant made since.
      {"PlayerPayList", [](const Json&) { return Json(PayOrders::granted.Get()); }, IsOrderList,
       [](const Json& v) {
         // IsOrderList has made sure that this is text, which get_ref needs. A device holding A1
         // that takes a copy with "B2;" ends up with both. Empty pieces, such as the one between
         // two ";" in a row, are skipped so that no blank id is recorded as granted.
         for (const std::string& id : PayOrders::SplitString(v.get_ref<const std::string&>(), ';'))
           if (!id.empty()) PayOrders::AddGranted(id);
       }},
  };
}

}  // namespace

// The list is built on the first call and the same object is returned from then on, so callers may
// keep the reference for the rest of the run. Since Build does not run again, a value that must
// follow the live state has to be read inside a member's lambda and not passed as a plain
// argument.
const Record& PlayerRecord() {
  static const Record record = Build();
  return record;
}

}  // namespace kalvette::save
