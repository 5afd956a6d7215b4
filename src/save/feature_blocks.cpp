// The save document's feature blocks: the party bus, analytics properties,
// the space street reward, the last-level popups, the events, the offers and
// the last played street. Each is a record of members in document order.

#include <algorithm>
#include <string>
#include <tuple>

#include "analytics/swrve_manager.h"
#include "events/star_collect_event_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "save/pending_feature_values.h"
#include "save/save_records.h"
#include "startup/offer_sheet.h"
#include "state/date_text.h"
#include "state/global.h"

namespace kalvette::save {
namespace {

using namespace Global;

bool IsText(const Json& v) { return v.is_string(); }
bool IsObject(const Json& v) { return v.is_object(); }

constexpr std::string_view kMinimumDate = "0001-01-01 00:00:00";
constexpr int kHighestBusLevel = 4;

Record PartyBus() {
  return {
      {"startTime",
       [](const Json&) {
         std::string start = pending::ConverterTimerStaredTime.Get();
         return Json(start.empty() ? std::string(kMinimumDate) : start);
       },
       IsText, [](const Json& v) { pending::ConverterTimerStaredTime.Set(v.get<std::string>()); }},
      FlagField("isCooldownTimerActive", pending::IsCoolDownPeriodOn),
      FlagField("isRewardClaimed", pending::CanClaimConvertedReward),
      {"busLevel", [](const Json&) { return Json(std::to_string(pending::partyBusLevel.Get())); }, IsNumberText,
       [](const Json& v) { pending::partyBusLevel.Set(std::min(NumberText(v), kHighestBusLevel)); }},
      NumberTextField("noOfClaims", noOfPartyBusRewared),
      NumberTextField("noOfParticipates", noOfPartyBusFunded),
  };
}

// A received trip's end: its start plus the cool-down of the bus's level,
// or a day where the variant has no levels. No trip, no end.
void SetTripEnd() {
  const platform::DateTime start = Global::ConvertDate(pending::ConverterTimerStaredTime.Get());
  if (start.IsUnset()) return;
  double hours = 24;
  const SwrveManager* swrve = SwrveManager::Existing();
  const PartyBus_Variant_Type variant = swrve ? swrve->partyBus_Variant_Type : PartyBus_Variant_Type::oldPartyBus;
  if (variant == PartyBus_Variant_Type::oldPartyBus || variant == PartyBus_Variant_Type::PartyBus_With_Ads) {
    const auto& rows = ServerDataConfigHandler::Current().partyBusConfig;
    if (rows.empty()) return;  // no terms read yet: the bus sets the end when it next starts
    const auto level = static_cast<std::size_t>(std::clamp(pending::partyBusLevel.Get(), 0, kHighestBusLevel));
    hours = rows[std::min(level, rows.size() - 1)].coolDownTimeInHours;
  }
  pending::ConverterTimerEndTime.Set(Global::DateText(start.AddHours(hours)));
}

Record Properties() {
  return {
      IntField("totalAdsViewed", pending::TotalAdsViewedCount),
      {"firstLaunchDate", [](const Json&) { return Json(FirstLaunchDate.Get()); }, IsText,
       [](const Json& v) {
         if (!v.get_ref<const std::string&>().empty()) FirstLaunchDate.Set(v.get<std::string>());
       }},
      IntField("sessionCount", SessionCount),
      IntField("challengeCountForAnalytics", challengeCountForAnalytics),
      IntField("totalOffersCompleted", totalOffersCompleted),
      IntField("statPastaLevel", statPastaLevel),
      IntField("totalPartiesStarted", totalPartiesStarted),
      Kept("iapData", Json{{"purchaseDataList", Json::array()}}, IsObject),
      IntField("totalChallengesBoughtin", totalChallengesBoughtin),
      DateField("lastPartyStartTime", LastPartyStartTime),
      DateField("lastPartyClaimTime", lastPartyClaimTime),
      FloatField("totalUsdSpentOnIap", totalUsdSpentOnIap),
  };
}

Record StarCollect() {
  return {
      FlagField("isTimerStarted", pending::IsStarCollectEventTimerStarted),
      FlagField("isTimerEnded", pending::IsStarCollectEventTimerEnded),
      DateField("eventStartDate", pending::StarCollectEventStartTime),
      DateField("eventEndDate", pending::StarCollectEventEndTime),
      // Through the event's own setter: a copy's count is capped at its top milestone.
      IntLive("collectedStars", StarCollectEventSystem::EventStarsCollected,
              StarCollectEventSystem::SetEventStarsCollected),
      IntField("currentEventVersionNum", pending::CurrenctStarCollectEventVersionNum),
      IntField("currentAssetVersionNum", pending::CurrenctStarCollectAssetVersionNum),
      IntField("gemsEarned", pending::EventGemsCollected),
      FlagField("milestone1Collected", pending::Milestone1RewardCollected),
      FlagField("milestone2Collected", pending::Milestone2RewardCollected),
      FlagField("milestone3Collected", pending::Milestone3RewardCollected),
  };
}

Record SuperChef() {
  return {
      DateField("superChefEventStartDate_Data", superChefEventStartDateFromServer),
      DateField("superChefEventEndDate_Data", superChefEventEndDateForUser),
      FlagField("superChefEventStartOnBoardingDone_Data", SuperChefBoardingDone),
      FlagField("superChefEventTastyPastryOnBoardingDone_Data", SuperChefTastryPastryOnBoardingDone),
      FlagField("superChefEventGetStartedClicked_Data", SuperChefGetStartedClicked),
      NumberTextField("superChefEventRunningVersion_Data", SuperChefEventRunningVersion),
      NumberTextField("superChefEventCityID_Data", superChefCityIDFromServer),
      FlagField("superChefEventMilestine1Claimed_Data", SuperChefMilestone1Collected),
      FlagField("superChefEventMilestine2Claimed_Data", SuperChefMilestone2Collected),
      FlagField("superChefEventMilestine3Claimed_Data", SuperChefMilestone3Collected),
      FlagField("superChefEventEndedForCheck_Data", SuperChefEventEndedForCheck),
      NumberTextField("superChefEventLikesCollected_Data", SuperChefEventLikesCollected),
      NumberTextField("superChefEventTicketsCollected_Data", SuperChefEventTicketsCollected),
      NumberTextField("superChefEventTastyPastryCollected_Data", SuperChefTastyPastryCount),
      FlagField("superChefEventNoBurnOnBoardingDone_Data", SuperChefNoBurnOnBoardingDone),
      NumberTextField("superChefEventEndedVersion_Data", SuperChefEventEndedVersion),
  };
}

Record Quillo() {
  SaveField started = FlagField("quilloEventStartOnBoarding_Data", QuilloEventBoardingDone);
  // Seeing the event's start also counts as having pressed its button.
  started.apply = [](const Json& v) {
    QuilloEventBoardingDone.Set(v.get<bool>());
    QuilloEventGetStartedClicked.Set(v.get<bool>());
  };
  return {
      DateField("quilloEventEndDateForUser_Data", QuilloEventEndDateForUser),
      started,
      FlagField("quilloEventTastyPastryOnBoardingDone_Data", QuilloEventTastryPastryOnBoardingDone),
      FlagField("quilloEventNoBurnOnBoardingDone_Data", QuilloEventNoBurnOnBoardingDone),
      NumberTextField("quilloEventLikesCollected_Data", QuilloEventLikesCollected),
      NumberTextField("quilloEventRunningVersion_Data", QuilloEventRunningVersion),
      NumberTextField("quilloEventTicketsCollected_Data", QuilloEventTicketsCollected),
      NumberTextField("quilloEventEndedVersion_Data", QuilloEventEndedVersion),
      FlagField("quilloEventEndedForCheck_Data", QuilloEventEndedForCheck),
  };
}

// Which streets' unlock offers were shown. The offer reads its flags from
// the store only when it wakes, and stores each one as it is shown, so the
// store is the truth at any moment of a run: it is what a save carries, and
// a received copy is stored as well as put in memory, or the offer would
// forget it the next time it wakes.
constexpr std::size_t kSlots = std::tuple_size_v<decltype(ResturantUnlockOfferScript::isResturantOfferShownForCity)>;

std::string ShownKey(std::size_t city) { return "isResturantOfferShownForCity" + std::to_string(city); }

SaveField OffersShown() {
  using Offer = ResturantUnlockOfferScript;
  SaveField field;
  field.name = "isResturantOfferShownForCity_Data";
  field.write = [](std::string& out, const Json&) {
    out += '[';
    for (std::size_t c = 0; c < kSlots; ++c) {
      if (c > 0) out += ',';
      WriteValue(out, Flag::Read(ShownKey(c), false));
    }
    out += ']';
  };
  field.fits = ArrayOf(IsAnyBool);
  field.apply = [](const Json& value) {
    const std::size_t n = std::min(value.size(), kSlots);
    for (std::size_t c = 0; c < n; ++c) {
      Offer::isResturantOfferShownForCity[c] = value[c].get<bool>();
      Offer::SaveCityOfferShown(static_cast<int>(c));
    }
  };
  return field;
}

std::vector<FeatureBlock> Build() {
  using B = FeatureBlock;
  return {
      B{"PARTY_BUS_DATA", PartyBus(), 2, SetTripEnd},
      B{"PARTY_BUS_INFO_DATA", {FlagField("isInfoOnBoardingSeen", IsPartyBusInfoOnBoardingDone)}, 3},
      B{"PROPERTIES_DATA", Properties(), 4},
      B{"SPACE_STREET_DATA", {FlagField("is30GemRewardRecieved", IsSpaceStreetAllLevelsCompleted)}, 5},
      B{"REGEN_POPUP_DATA",
        {ArrayField("isRegenPopUpSeen", lastLevelPopUpShowedPerCityWithAll3StarComplete, SaveCityDetails)},
        6},
      B{"STAR_COLLECT_EVENT_DATA", StarCollect(), 7},
      // The offer stack's states are the store's; a received copy never replaces them.
      B{"OFFER_DATA", {Kept("list", Json::array(), ArrayOf(IsObject))}, -1},
      B{"OFFER_COUNT",
        {{"uniqueId", [](const Json&) { return Json("OFFER_COUNT"); }, IsText, nullptr},
         SavedOnly(IntField("count", pending::OfferBuyCount))},
        -1},
      B{"LAST_PLAYED_LOCATION", {}, -1},
      B{"SUPER_CHEF_EVENT_DATA", SuperChef(), 8},
      B{"RESTURANT_OFFER_DATA", {OffersShown()}, 1},
      B{"QUILLO_EVENT_DATA", Quillo(), 10},
      B{"QUILLO_COOKBOOK_DATA", {TextField("quilloRecipeUnlocked_Data", QuilloEventRecipeUnlockNo)}, 9},
  };
}

}  // namespace

bool IsAnyBool(const Json& v) { return v.is_boolean(); }

const std::vector<FeatureBlock>& FeatureBlocks() {
  static const std::vector<FeatureBlock> blocks = Build();
  return blocks;
}

int LastPlayedCity() { return pending::LastPlayedCityID.Get(); }

}  // namespace kalvette::save
