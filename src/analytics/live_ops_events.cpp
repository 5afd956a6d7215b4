// Which game events become live-operations events, under which name and with
// which payload. Only the events of the payload table are ever sent; the two
// currency events update the wallet and write currency records instead.

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <map>

#include "analytics/analytics_manager.h"
#include "analytics/player_wallet.h"
#include "analytics/swrve_manager.h"
#include "map/city_selection_state.h"
#include "platform/log.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

using Event = AnalyticsEventName;
using Property = SwrveUserProperties;
using Value = std::optional<std::string>;

// Shared by the store's tab names and SendSwrveEvent(), which recognizes the pitch by this name;
// both have to use the same text.
constexpr std::string_view kStarterPackPitch = "screen_shown.store.starter_pack_pitch";

// Amounts in the platform's general number format: whole amounts without a point.
std::string Amount(double value) { return fmt::format("{:.15g}", value); }
std::string Number(int value) { return std::to_string(value); }

// Tells whether the current level counts as a challenge: the city's challenge must be unlocked and
// enabled, and the play button not clicked. The range test comes first because the city indexes
// the arrays; a city outside it counts as campaign.
bool ChallengeLevel() {
  const int city = Global::cityID;
  return city >= 0 && city < static_cast<int>(Global::isChallengeEnabled.size()) && Global::isChallangeUnlocked[city] &&
         Global::isChallengeEnabled[city] && !CitySelectionState::isPlayButtonClicked;
}

// Collects one event's keys and values. Each step returns the builder so that steps can be
// chained, and the payload keeps the order of the calls. Add() appends without looking for an
// equal key, so a row must not add the same key twice. The values are read from the game's globals
// at the moment of the call.
struct PayloadBuilder {
  LiveOpsPayload payload;

  PayloadBuilder& Add(std::string key, Value value) {
    payload.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  PayloadBuilder& Location() {
    // The name is looked up with the zero-based city, while the id goes out counted from one: city
    // 0 is sent as "1".
    return Add("location_name", AnalyticsManager::GetCityNameBasedOnID(Global::cityID))
        .Add("location_id", Number(Global::cityID + 1));
  }
  PayloadBuilder& Level() {
    // Asked once, so that the number and the mode always describe the same kind of level. A
    // challenge takes its number from the challenge counter, any other level from the stored
    // analytics level.
    const bool challenge = ChallengeLevel();
    return Add("level_number", Number(challenge ? Global::challangeLevelNumber : Global::levelNoForAnalytics.Get()))
        .Add("mode", challenge ? "challenge" : "campaign");
  }
  PayloadBuilder& Mode() { return Add("mode", ChallengeLevel() ? "challenge" : "campaign"); }
  // Both amounts are sent, also when one of them is zero. They are the globals CurrencySourced()
  // tests, so the claim events it sends carry the same figures.
  PayloadBuilder& Earned() {
    return Add("gc_earned", Amount(Global::gcSourcedDouble)).Add("pc_earned", Amount(Global::pcSourcedDouble));
  }
  PayloadBuilder& Ad() { return Add("ad_network_name", Global::sourceName).Add("placement_name", Global::pitchID); }
  PayloadBuilder& Sku() {
    Value category = InAppPurchaseScript::skuCategory;
    // The mini store is reported under the category "cms"; any other category goes out unchanged.
    // A missing value compares unequal to the text and stays missing.
    if (category == "miniStore") category = "cms";
    return Add("iap_sku_id", InAppPurchaseScript::productSKU)
        .Add("sku_category", category)
        .Add("sku_content", InAppPurchaseScript::skuContent)
        .Add("usd_value", InAppPurchaseScript::usdPrice);
  }
  // The city goes out as it is stored, without the one that Location() adds, and TargetName()
  // looks up the same number.
  PayloadBuilder& TargetNumber() { return Add("target_location_number", Number(QuilloCity())); }
  PayloadBuilder& TargetName() {
    return Add("target_location_name", AnalyticsManager::GetCityNameBasedOnID(QuilloCity()));
  }
  static int QuilloCity() { return Global::QuilloEventCityIDFromServer.Get(); }
};

using Build = std::function<void(PayloadBuilder&)>;

// The stored level counts from zero: a stored 0 is sent as "1". Both party events use this step,
// so their levels agree.
void PartyLevel(PayloadBuilder& p) { p.Add("party_bus_level", Number(Global::partyBusLevel.Get() + 1)); }

// The events that are sent, and what each carries, keys in order.
const std::map<Event, Build>& PayloadTable() {
  // The rows hold functions and not values: the table is built once, on the first call, while each
  // row's function runs anew for every event and reads the globals as they are then. Rows with
  // `none` still matter, since an event without a row is not sent at all. A new event needs a row
  // here and a name, from NameTable() or NameByScreen().
  auto none = [](PayloadBuilder&) {};
  auto levelKeys = [](PayloadBuilder& p) { p.Location().Level(); };
  auto ad = [](PayloadBuilder& p) { p.Ad(); };
  auto purchase = [](PayloadBuilder& p) { p.Sku().Add("offer_name", InAppPurchaseScript::offerName); };
  auto failedPurchase = [](PayloadBuilder& p) { p.Sku().Add("error_code", InAppPurchaseScript::errorCode); };
  static const std::map<Event, Build> table = {
      {Event::ftue_l1_first_prompt, none},
      {Event::ftue_l1_pasta_placed, none},
      {Event::ftue_l1_sauce_placed, none},
      {Event::ftue_l1_sauce_cooked, none},
      {Event::ftue_l1_mix_done, none},
      {Event::ftue_l1_served_to_customer, none},
      {Event::ftue_l1_tip_picked_up, none},
      {Event::ftue_l1_coffee_served, none},
      {Event::ftue_l1_achievement_reward_claimed, none},
      {Event::ftue_l1_first_upgrade_done, none},
      {Event::ftue_l1_second_level_clear, none},
      {Event::ftue_l1_whitesaucepasta_done, none},
      {Event::daily_reward_shown, none},
      {Event::missions_and_achievements_shown, none},
      {Event::party_bus_screen_shown, none},
      {Event::swrve_star_rating_pitch_shown, none},
      {Event::quest_ui_list_opened, none},
      {Event::store_screen_shown, [](PayloadBuilder& p) { p.Add("source_screen", Global::invokedFromState); }},
      {Event::incent_video_playback_finished, [](PayloadBuilder& p) { p.Ad().Earned(); }},
      {Event::incent_install_offerwall_opened,
       [](PayloadBuilder& p) { p.Add("offer_wall_provider_name", Global::sourceName); }},
      {Event::fb_invite_send,
       [](PayloadBuilder& p) { p.Add("number_of_players_invited", Number(Global::noOfFriendsInvited)); }},
      {Event::fb_invitee_join,
       [](PayloadBuilder& p) { p.Add("number_of_players_joined", Number(Global::FBFriendsCount.Get())); }},
      {Event::achievement_cleared, [](PayloadBuilder& p) { p.Add("achievement_name", Global::achievementName); }},
      {Event::mission_cleared, [](PayloadBuilder& p) { p.Location().Add("mission_name", Global::missionName); }},
      {Event::iap_gp_transaction_initated, purchase},
      {Event::iap_gp_transaction_succesful, purchase},
      {Event::iap_apple_transaction_initated, purchase},
      {Event::iap_apple_transaction_succesful, purchase},
      {Event::swrve_iap_itemDelivered, purchase},
      {Event::iap_gp_transaction_failed, failedPurchase},
      {Event::iap_apple_transaction_failed, failedPurchase},
      {Event::party_bus_funded, PartyLevel},
      {Event::party_bus_reward_claimed,
       [](PayloadBuilder& p) {
         // This row does more than fill the payload: it also sends the count of completed parties
         // as a user property. Running it just to look at the payload would send that property
         // too.
         PartyLevel(p);
         AnalyticsManager::SendSwrveUserProperties(Property::total_parties_completed,
                                                   Number(Global::noOfPartyBusRewared.Get()));
       }},
      {Event::swrve_Level_Start, levelKeys},
      {Event::swrve_Level_Failed, levelKeys},
      {Event::swrve_Level_Abandoned, levelKeys},
      {Event::swrve_Level_Won,
       [](PayloadBuilder& p) {
         p.Location().Level();
         // In a challenge the stars are the text "null", not a missing value, so the key is there
         // with text in both modes.
         p.Add("stars_earned", ChallengeLevel() ? "null" : Number(Global::earnedStars));
         p.Add("coins_earned", Amount(Global::gcSourcedDouble));
       }},
      {Event::swrve_Mission_Claimed,
       [](PayloadBuilder& p) {
         // The claim is sent from CurrencySourced(), so the mission's name is the source name of
         // that payment, whereas the mission_cleared row takes it from `missionName`. The amounts
         // belong to the same payment.
         p.Location().Add("mission_name", Global::sourceName).Earned().Add("xp_earned", Amount(Global::xpSourced));
       }},
      {Event::swrve_Achievement_Claimed,
       [](PayloadBuilder& p) {
         // As with missions, the name is the payment's source name; the achievement_cleared row
         // reads `achievementName` instead.
         p.Add("achievement_name", Global::sourceName).Earned().Add("xp_earned", Amount(Global::xpSourced));
       }},
      {Event::swrve_ads_tapped, ad},
      {Event::swrve_ads_failedToOpen, ad},
      {Event::swrve_ads_startedToPlay, ad},
      {Event::swrve_ads_completedToPlay, ad},
      {Event::swrve_offers_rewarded,
       [](PayloadBuilder& p) { p.Add("offer_wall_provider_name", Global::sourceName).Earned(); }},
      {Event::swrve_Location_Bought, [](PayloadBuilder& p) { p.Location().Add("level_number", "0").Mode(); }},
      {Event::swrve_Location_Completed, levelKeys},
      {Event::quest_cleared, [](PayloadBuilder& p) { p.Add("quest_name", Global::dailyQuestName); }},
      {Event::quest_reward_claimed, [](PayloadBuilder& p) { p.Add("quest_name", Global::dailyQuestName).Earned(); }},
      {Event::quillo_ftue_start, [](PayloadBuilder& p) { p.TargetNumber().TargetName(); }},
      {Event::quillo_level_complete,
       [](PayloadBuilder& p) {
         // The keys go out exactly as spelled, with the capitals and the slash of "Pass/Fail", so
         // tidying one up would change what is reported.
         p.Add("total_likes_earned", Number(Global::quilloEventLikesCollectedInLevel))
             .Add("tickets_spent", Number(Global::quilloEvent_Analytics_TicketsSpentOnALevel))
             .TargetNumber()
             .TargetName()
             .Add("difficulty_level", Global::quilloEvent_Analytics_DifficultyLevel)
             .Add("no_burn_activated", Global::quilloEvent_Analytics_NoBurnStatus)
             .Add("Pass/Fail", Global::quilloEvent_Analytics_LevelResultStatus);
       }},
      {Event::quillo_ingame_booster_used,
       [](PayloadBuilder& p) {
         // These tickets are the ones spent on the booster, a counter apart from the tickets spent
         // on a level in the row above, though both go out under the key "tickets_spent".
         p.Add("tickets_spent", Number(Global::quilloEvent_Analytics_TicketsSpentOnBooster))
             .TargetName()
             .Add("difficulty_level", Global::quilloEvent_Analytics_DifficultyLevel)
             .Add("no_burn_activated", Global::quilloEvent_Analytics_NoBurnStatus)
             .Add("booster_name", Global::quilloEvent_Analytics_BoosterName);
       }},
      {Event::quillo_tickets_earned,
       [](PayloadBuilder& p) {
         // The spaces and the slash belong to these keys: "tickets earned" and "level / iap" are
         // sent just so.
         p.Add("tickets earned", Number(Global::quilloEvent_Analytics_NumberOfTicketsBought))
             .TargetNumber()
             .TargetName()
             .Add("level / iap", Global::quilloEvent_Analytics_TicketBuyType);
       }},
      {Event::quillo_milestone_completed,
       [](PayloadBuilder& p) {
         // The one, two and three times attempt counters are reported as easy, medium and hard, in
         // that order.
         p.Add("Gems earned", Number(Global::quilloEvent_Analytics_GemsEarned))
             .Add("milestone-number", Number(Global::quilloEvent_Analytics_MileStoneCompleted))
             .TargetNumber()
             .TargetName()
             .Add("total_easy_attempts", Number(Global::quilloEvent_Analytics_OneXAttempts))
             .Add("total_medium_attempts", Number(Global::quilloEvent_Analytics_TwoXAttempts))
             .Add("total_hard_attempts", Number(Global::quilloEvent_Analytics_ThreeXAttempts));
       }},
  };
  // Returned by reference to the one static map, so an iterator from one call can be compared with
  // end() from another, as SendSwrveEvent() does.
  return table;
}

// Maps events to the names the service sees. The Google Play and Apple variants of a purchase step
// share one name, so the name does not tell the store apart. A name alone sends nothing:
// SendSwrveEvent() also wants a row in PayloadTable(). The three screen events named by
// NameByScreen() have no entry here.
const std::map<Event, std::string_view>& NameTable() {
  static const std::map<Event, std::string_view> table = {
      {Event::ftue_l1_first_prompt, "ftue.level00.seq01.first_prompt"},
      {Event::ftue_l1_pasta_placed, "ftue.level00.seq02.pasta_placed"},
      {Event::ftue_l1_sauce_placed, "ftue.level00.seq03.sauce_placed"},
      {Event::ftue_l1_sauce_cooked, "ftue.level00.seq04.sauce_cooked"},
      {Event::ftue_l1_mix_done, "ftue.level00.seq05.mix_done"},
      {Event::ftue_l1_served_to_customer, "ftue.level00.seq06.served_to_customer"},
      {Event::ftue_l1_tip_picked_up, "ftue.level00.seq07.tip_picked_up"},
      {Event::ftue_l1_coffee_served, "ftue.level00.seq08.coffee_served"},
      {Event::ftue_l1_achievement_reward_claimed, "ftue.level01.seq10.achievements_claimed"},
      {Event::ftue_l1_first_upgrade_done, "ftue.level02.seq12.first_upgrade_done"},
      {Event::ftue_l1_second_level_clear, "ftue.level02.seq11.second_level_clear"},
      {Event::ftue_l1_whitesaucepasta_done, "ftue.level04.seq13.white_sauce_pasta_done"},
      {Event::daily_reward_shown, "screen_shown.daily_reward.regular_calendar"},
      {Event::incent_video_playback_finished, "monetization.incent_video_ad.reward_delivered"},
      {Event::incent_install_offerwall_opened, "monetization.offer_wall.cta_tapped"},
      {Event::fb_invite_send, "social.fb.players_invited"},
      {Event::fb_invitee_join, "social.fb.players_joined"},
      {Event::achievement_cleared, "content.achievement.completed"},
      {Event::mission_cleared, "content.mission.completed"},
      {Event::iap_gp_transaction_initated, "monetization.iap_transaction.cta_tapped"},
      {Event::iap_apple_transaction_initated, "monetization.iap_transaction.cta_tapped"},
      {Event::iap_gp_transaction_succesful, "monetization.iap_transaction.cleared_at_store"},
      {Event::iap_apple_transaction_succesful, "monetization.iap_transaction.cleared_at_store"},
      {Event::iap_gp_transaction_failed, "monetization.iap_transaction.failed_at_store"},
      {Event::iap_apple_transaction_failed, "monetization.iap_transaction.failed_at_store"},
      {Event::iap_gp_double_verification_succesful, "monetization.iap_transaction.cleared_at_verification"},
      {Event::iap_double_verification_succesful, "monetization.iap_transaction.cleared_at_verification"},
      {Event::iap_gp_double_verification_failed, "monetization.iap_transaction.failed_at_verification"},
      {Event::iap_double_verification_failed, "monetization.iap_transaction.failed_at_verification"},
      {Event::party_bus_funded, "party_bus.party_started"},
      {Event::party_bus_reward_claimed, "party_bus.party_reward_claimed"},
      {Event::swrve_Level_Start, "content.level.attempted"},
      {Event::swrve_Level_Won, "content.level.won"},
      {Event::swrve_Level_Failed, "content.level.failed"},
      {Event::swrve_Level_Abandoned, "content.level.abandoned"},
      {Event::swrve_Mission_Claimed, "content.mission.reward_claimed"},
      {Event::swrve_Achievement_Claimed, "content.achievement.reward_claimed"},
      {Event::swrve_ads_tapped, "monetization.incent_video_ad.cta_tapped"},
      {Event::swrve_ads_failedToOpen, "monetization.incent_video_ad.failed_to_play_video"},
      {Event::swrve_ads_startedToPlay, "monetization.incent_video_ad.started_to_play_video"},
      {Event::swrve_ads_completedToPlay, "monetization.incent_video_ad.completed_playing_video"},
      {Event::swrve_offers_rewarded, "monetization.offer_wall.reward_delivered"},
      {Event::swrve_iap_itemDelivered, "monetization.iap_transaction.item_delivered"},
      {Event::swrve_Location_Available, "content.location.available"},
      {Event::swrve_Location_Bought, "content.location.bought"},
      {Event::swrve_Location_Completed, "content.location.completed"},
      {Event::swrve_first_level_entry_from_map, "ftue.level01.seq09.first_level_entry_from_map"},
      {Event::swrve_star_rating_pitch_shown, "ftue.level05.seq14.star_rating_pitch_shown"},
      {Event::quest_ui_list_opened, "screen_shown.daily_quest"},
      {Event::quest_cleared, "content.daily_quest.completed"},
      {Event::quest_reward_claimed, "content.daily_quest.reward_claimed"},
      {Event::quillo_ftue_start, "event.quillo.ftue_start"},
      {Event::quillo_level_complete, "event.quillo.level_complete"},
      {Event::quillo_ingame_booster_used, "event.quillo.ingame_booster_used"},
      {Event::quillo_tickets_earned, "event.quillo.tickets_earned"},
      {Event::quillo_milestone_completed, "event.quillo.milestone_completed"},
  };
  return table;
}

// The name of an event whose name depends on the tab or screen state shown.
std::optional<std::string> NameByScreen(Event event) {
  // There are three kinds of answer. A name is used as it is; empty text means the screen is in a
  // state that has no name, and the event is then not sent; nullopt means the name does not depend
  // on the screen, and NameTable() is asked.
  if (event == Event::missions_and_achievements_shown) {
    if (Global::newScreenTab == "AchievementsTab") return "screen_shown.achievement_mission_quest.achievement_tab";
    if (Global::newScreenTab == "MissionsTab") return "screen_shown.achievement_mission_quest.mission_tab";
    // Any tab other than the two above is reported as the quest tab, so this event always has a
    // name.
    return "screen_shown.achievement_mission_quest.quest_tab";
  }
  if (event == Event::store_screen_shown) {
    static constexpr std::pair<std::string_view, std::string_view> kTabs[] = {
        {"FreeTab", "screen_shown.store.main_store.free_tab"},
        {"GCTab", "screen_shown.store.main_store.coins_tab"},
        {"PCTab", "screen_shown.store.main_store.gems_tab"},
        {"StoreOfferTab", kStarterPackPitch},
    };
    for (auto [tab, name] : kTabs) {
      if (Global::newScreenTab == tab) return std::string(name);
    }
    // An unknown tab gives empty text and not nullopt, which ends the search here and makes
    // SendSwrveEvent() drop the event.
    return std::string();
  }
  // Only the two states below are reported; a bus in any other state gives empty text, and the
  // screen goes unreported.
  if (event == Event::party_bus_screen_shown) {
    if (Global::partyBusStatus == "bus_party_done_reward_ready") return "screen_shown.party_bus.reward_claim_mode";
    if (Global::partyBusStatus == "bus_idle") return "screen_shown.party_bus.party_starter_screen";
    return std::string();
  }
  return std::nullopt;
}

void WalletProperty(Property property, int value) {
  AnalyticsManager::SendSwrveUserProperties(property, std::to_string(value));
}

void CurrencySunk() {
  // The balance is read from the wallet now, not worked out from the amount spent, so the property
  // shows whatever the wallet holds when the event is raised. Each currency is sent only if some
  // of it was spent.
  if (Global::gcSunkDouble > 0) WalletProperty(Property::wallet_gc, PlayerWallet::coins.Get());
  if (Global::pcSunkDouble > 0) WalletProperty(Property::wallet_pc, PlayerWallet::gems.Get());
  // Exactly one of the two purchase logs is called, and gems win: 3 gems and 500 coins log the
  // gems, 500 coins alone log the coins.
  if (Global::pcSunkDouble > 0) {
    AnalyticsManager::LogGemPurchase(Global::pcSunkDouble);
  } else {
    AnalyticsManager::LogCoinPurchase(Global::gcSunkDouble);
  }
  // This goes back into SendSwrveEvent() with an ordinary event that has its own payload row, so
  // the nesting ends after one step.
  if (Global::sinkType == "Location Unlock") AnalyticsManager::SendSwrveEvent(Event::swrve_Location_Bought);
}

void CurrencySourced() {
  // Leaves before anything is sent: a progression bonus changes no wallet property and writes no
  // currency record.
  if (Global::sourceType == "Progression Bonus") return;
  // A level-up sends the new level in addition to what follows; any coins or gems it paid are
  // still reported below.
  if (Global::sourceType == "Player Level Up Reward")
    WalletProperty(Property::xp_level, PlayerWallet::playerLevel.Get());
  // May be null. The wallet properties go through AnalyticsManager and are sent regardless; only
  // the currency records need the manager.
  SwrveManager* live = SwrveManager::GetInstance();
  if (Global::gcSourcedDouble > 0) {
    WalletProperty(Property::wallet_gc, PlayerWallet::coins.Get());
    if (live) live->LogCurrencyGiven(SwrveCurrency::Coin, Global::gcSourcedDouble);
  }
  if (Global::pcSourcedDouble > 0) {
    WalletProperty(Property::wallet_pc, PlayerWallet::gems.Get());
    if (live) live->LogCurrencyGiven(SwrveCurrency::Gem, Global::pcSourcedDouble);
  }
  // Payments that also count as an event of their own. The source type must match the text
  // exactly, and as the three texts differ, one payment sends at most one follow-up.
  static constexpr std::pair<std::string_view, Event> kFollowUps[] = {
      {"Mission Reward", Event::swrve_Mission_Claimed},
      {"Achievement Reward", Event::swrve_Achievement_Claimed},
      {"Offerwall Offer Completion Reward", Event::swrve_offers_rewarded},
  };
  for (auto [source, followUp] : kFollowUps) {
    // The follow-up's payload reads the source name and the sourced amounts again, so those
    // globals must keep their values until this call returns.
    if (Global::sourceType == source) AnalyticsManager::SendSwrveEvent(followUp);
  }
}

}  // namespace

std::string AnalyticsManager::GetSwrveEventName(AnalyticsEventName event) {
  // The screen is asked first, and its answer is final even when empty. Empty text from this
  // method therefore means that the event has no name, either in the present screen state or at
  // all.
  if (std::optional<std::string> byScreen = NameByScreen(event)) return *byScreen;
  auto found = NameTable().find(event);
  return found == NameTable().end() ? std::string() : std::string(found->second);
}

void AnalyticsManager::SendSwrveEvent(AnalyticsEventName event) {
  // An exception costs one report and never reaches the game code that raised the event. A
  // follow-up sent from the currency functions passes through its own try block, so its failure
  // does not stop the rest of the currency event.
  try {
    // The currency events are handled before the table lookup because they have no payload row and
    // would be dropped there.
    if (event == Event::currency_sunk) return CurrencySunk();
    if (event == Event::currency_sourced) return CurrencySourced();
    auto row = PayloadTable().find(event);
    if (row == PayloadTable().end()) return;
    PayloadBuilder builder;
    // The payload is built before the name and the manager are checked, so a property sent by the
    // row goes out even if the event itself does not.
    row->second(builder);
    const std::string name = GetSwrveEventName(event);
    if (name.empty()) return;
    // All store tabs share one event, so the pitch can be told only by its name. The pitch id
    // comes after the source screen already in the payload.
    if (name == kStarterPackPitch) builder.Add("pitch_id", Global::pitchID);
    SwrveManager* live = SwrveManager::GetInstance();
    if (!live) return;
    // Events whose row is `none` take the call without a payload, instead of passing an empty one.
    if (builder.payload.empty()) {
      live->LogEvent(name);
    } else {
      live->LogEvent(name, builder.payload);
    }
  } catch (const std::exception& e) {
    // Logs the event's number and not its name, since finding the name may be the very step that
    // threw.
    platform::LogWarning("analytics: live-operations event {} lost: {}", static_cast<int>(event), e.what());
  }
}

}  // namespace kalvette
