// The analytics entry: what each event does to the context, and what reaches
// the live-operations service under which name with which payload.

#include "analytics_fixture.h"
#include "channel/plugin_halvorn.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_events.h"
#include "store/in_app_purchase_script.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::testing {
namespace {

using nlohmann::json;
using Event = AnalyticsEventName;

// A plain context: campaign play in the pasta street, nothing earned or spent.
void ResetContext() {
  // City ids count from 0 while the reports count from 1, so this 0 comes out as location_id "1"
  // with the name "Pasta Street".
  Global::cityID = 0;
  // The campaign win expects this 7 as its level_number; the challenge win takes
  // challangeLevelNumber instead.
  Global::levelNoForAnalytics.Set(7);
  Global::isChallangeUnlocked = {};
  Global::isChallengeEnabled = {};
  CitySelectionState::isPlayButtonClicked = false;
  // Context that is not reset here, such as earnedStars, errorCode, achievementName or
  // missionName, keeps what an earlier row gave it. A new row whose payload depends on such a
  // value has to set it itself.
  Global::gcSunkDouble = Global::pcSunkDouble = Global::gcSourcedDouble = Global::pcSourcedDouble = 0;
  Global::xpSourced = 0;
  Global::sinkType.clear();
  Global::sourceType.reset();
  Global::sourceName.reset();
  // Rows choose their store or goals screen through this tab, so one left over from an earlier row
  // would pick the wrong screen name.
  Global::newScreenTab.reset();
  Global::currencySunkNameForSwrve = "Booster";
  Global::invokedFromState = "CitySelectionScreen";
  Global::pitchID = "null";
  InAppPurchaseScript::productSKU = "pellacott.gems2";
  InAppPurchaseScript::skuCategory = "gems";
  InAppPurchaseScript::skuContent = "500";
  InAppPurchaseScript::usdPrice = "4.99";
  InAppPurchaseScript::offerName = "none";
}

// Builds the expected record of a named event. A null payload leaves the key out altogether,
// because the records are compared whole and a "payload": null would not match. An object that
// holds a null, as in the achievement row, is not itself null and is kept.
json Event_(std::string name, json payload = nullptr) {
  json record{{"type", "event"}, {"name", std::move(name)}};
  if (!payload.is_null()) record["payload"] = std::move(payload);
  return record;
}
// Builds the expected update of one wallet balance. The service gets the balance as text, hence
// "0" and not 0.
json Wallet(std::string property, std::string value) {
  return {{"type", "user_update"}, {"attributes", {{std::move(property), std::move(value)}}}};
}

// Walks the table: reset the context, apply the row's changes, empty the queue, send one event and
// compare all that was queued. The rows share the Global statics and one running game, so the
// reset and the flush are what keep them apart.
TEST_F(AnalyticsTest, EachEventReachesTheServiceWithItsNameAndPayload) {
  // The context function runs after ResetContext, so it states only what differs from plain
  // campaign play. The sent list is in queue order, and an empty list means that the event must
  // queue nothing.
  struct Case {
    const char* what;
    std::function<void()> context;
    Event event;
    std::vector<json> sent;
  };
  const Case cases[] = {
      {"a screen without payload",
       [] {},
       Event::daily_reward_shown,
       {Event_("screen_shown.daily_reward.regular_calendar")}},
      {"the starter pack tab adds its pitch",
       [] {
         // This tab selects the starter pack's screen name. The payload then combines the pitch
         // set below with invokedFromState from the reset, which travels as source_screen.
         Global::newScreenTab = "StoreOfferTab";
         Global::pitchID = "auto_pitch";
       },
       Event::store_screen_shown,
       {Event_("screen_shown.store.starter_pack_pitch",
               {{"source_screen", "CitySelectionScreen"}, {"pitch_id", "auto_pitch"}})}},
      {"a store tab without a name is dropped",
       [] { Global::newScreenTab = "IngredientsTab"; },
       Event::store_screen_shown,
       {}},
      {"any other goals tab is the quest tab",
       [] { Global::newScreenTab = "QuestsTab"; },
       Event::missions_and_achievements_shown,
       {Event_("screen_shown.achievement_mission_quest.quest_tab")}},
      {"the mini store's purchases report as cms",
       [] { InAppPurchaseScript::skuCategory = "miniStore"; },
       Event::swrve_iap_itemDelivered,
       {Event_("monetization.iap_transaction.item_delivered", {{"iap_sku_id", "pellacott.gems2"},
                                                               {"sku_category", "cms"},
                                                               {"sku_content", "500"},
                                                               {"usd_value", "4.99"},
                                                               {"offer_name", "none"}})}},
      {"a failed purchase carries its error code instead of the offer",
       [] { InAppPurchaseScript::errorCode = "user_cancelled"; },
       Event::iap_gp_transaction_failed,
       {Event_("monetization.iap_transaction.failed_at_store", {{"iap_sku_id", "pellacott.gems2"},
                                                                {"sku_category", "gems"},
                                                                {"sku_content", "500"},
                                                                {"usd_value", "4.99"},
                                                                {"error_code", "user_cancelled"}})}},
      {"a campaign win",
       [] {
         // Id 2 is reported as location_id "3", "Tex-Mex Street".
         Global::cityID = 2;
         Global::earnedStars = 3;
         // Amounts are doubles but travel as short text: 120 becomes "120" here, and 2.5 stays
         // "2.5" in the challenge row.
         Global::gcSourcedDouble = 120;
       },
       Event::swrve_Level_Won,
       {Event_("content.level.won", {{"location_name", "Tex-Mex Street"},
                                     {"location_id", "3"},
                                     {"level_number", "7"},
                                     {"mode", "campaign"},
                                     {"stars_earned", "3"},
                                     {"coins_earned", "120"}})}},
      {"a challenge win has no stars",
       [] {
         // Index 0 matches the cityID of the reset, and both flags are raised for the mode to read
         // "challenge". The stars must then come out as the text "null", although the campaign row
         // last set earnedStars to 3.
         Global::isChallangeUnlocked[0] = Global::isChallengeEnabled[0] = true;
         Global::challangeLevelNumber = 12;
         Global::gcSourcedDouble = 2.5;
       },
       Event::swrve_Level_Won,
       {Event_("content.level.won", {{"location_name", "Pasta Street"},
                                     {"location_id", "1"},
                                     {"level_number", "12"},
                                     {"mode", "challenge"},
                                     {"stars_earned", "null"},
                                     {"coins_earned", "2.5"}})}},
      {"an achievement without a title travels as null",
       [] { Global::achievementName.reset(); },
       Event::achievement_cleared,
       {Event_("content.achievement.completed", {{"achievement_name", nullptr}})}},
      {"the celebrity chef's target street is the stored number",
       [] { Global::QuilloEventCityIDFromServer.Set(15); },
       Event::quillo_ftue_start,
       {Event_("event.quillo.ftue_start",
               {{"target_location_number", "15"}, {"target_location_name", "Ramen Street"}})}},
      {"a mission reward: wallet, coins given, then the claim named by its source",
       [] {
         // The source type decides the outcome: this one yields three records in a fixed order,
         // while "Progression Bonus" with 80 coins below yields none, not even a wallet update.
         Global::sourceType = "Mission Reward";
         Global::sourceName = "Serve 10 pastas";
         // A decoy: the expected mission_name is the sourceName above, so a report that read
         // missionName would fail the row.
         Global::missionName = "not this one";
         // The 50 shows up twice, as the number 50.0 in the currency record and as the text "50"
         // in the claim. No gems were earned, so there is no gem wallet update, yet the claim
         // still lists pc_earned "0".
         Global::gcSourcedDouble = 50;
         Global::xpSourced = 5;
       },
       Event::currency_sourced,
       {Wallet("wallet_gc", "0"),
        {{"type", "currency_given"}, {"given_currency", "Coin"}, {"given_amount", 50.0}},
        Event_("content.mission.reward_claimed", {{"location_name", "Pasta Street"},
                                                  {"location_id", "1"},
                                                  {"mission_name", "Serve 10 pastas"},
                                                  {"gc_earned", "50"},
                                                  {"pc_earned", "0"},
                                                  {"xp_earned", "5"}})}},
      {"a progression bonus changes nothing",
       [] {
         Global::sourceType = "Progression Bonus";
         Global::gcSourcedDouble = 80;
       },
       Event::currency_sourced,
       {}},
      {"spending nothing still records a coin purchase of 0",
       [] {},
       Event::currency_sunk,
       {{{"type", "purchase"}, {"item", "booster"}, {"currency", "Coin"}, {"cost", 0}, {"quantity", 1}}}},
      {"spending both records only the gems, cut toward zero",
       [] {
         Global::gcSunkDouble = 100;
         // 2.9 must be recorded as 2, where rounding would give 3. Both wallets are updated, but
         // the 100 coins get no purchase record of their own.
         Global::pcSunkDouble = 2.9;
         // The item name is put in lower case with underscores for spaces, and its dots stay:
         // "Pasta Street" becomes "pasta_street".
         Global::currencySunkNameForSwrve = "special_item.Pasta Street.Pudding";
       },
       Event::currency_sunk,
       {Wallet("wallet_gc", "0"),
        Wallet("wallet_pc", "0"),
        {{"type", "purchase"},
         {"item", "special_item.pasta_street.pudding"},
         {"currency", "Gem"},
         {"cost", 2},
         {"quantity", 1}}}},
      {"buying into a challenge reports only the location bought",
       [] { Global::cityID = 4; },
       Event::challenge_bought_in,
       {Event_(
           "content.location.bought",
           {{"location_name", "Sandwich Street"}, {"location_id", "5"}, {"level_number", "0"}, {"mode", "campaign"}})}},
      {"an event without a live-operations name sends nothing", [] {}, Event::app_launch, {}},
      {"a named event without a payload row is not sent", [] {}, Event::swrve_first_level_entry_from_map, {}},
  };
  SwrveManager& live = Live();
  for (const Case& c : cases) {
    ResetContext();
    c.context();
    // Records queued at start-up or by the previous row must be gone first, or they would be
    // compared with this row's list. Sending needs frames to finish, which is why the wait drives
    // the game.
    live.Client().Flush();
    ASSERT_TRUE(Until([&] { return !live.Client().Sending(); }));
    ASSERT_TRUE(live.Client().Records().empty());
    AnalyticsManager::SendAnalyticsEvent(c.event);
    // No frame runs between the send and this read: Until tests its condition before it drives a
    // frame, and the resources have already settled. Comparing whole vectors makes an extra,
    // missing or reordered record fail the row.
    EXPECT_EQ(Records(), c.sent) << c.what;
  }
}

TEST_F(AnalyticsTest, TheEntryTidiesTheContextBeforeAndAfterTheEvent) {
  Live();  // Records are read in the frame that queued them, before a batch takes them.
  // The level is held within 1 to 40: 0 is raised to 1, 41 is lowered to 40, and 25 stays as it
  // is.
  for (auto [stored, kept] : {std::pair{0, 1}, {41, 40}, {25, 25}}) {
    Global::levelNoForAnalytics.Set(stored);
    // The running level number is corrected along with the stored one, so both start from the same
    // value and both are checked.
    Global::levelNumber = stored;
    AnalyticsManager::SendAnalyticsEvent(Event::ftue_l1_level_start);
    EXPECT_EQ(Global::levelNoForAnalytics.Get(), kept);
    EXPECT_EQ(Global::levelNumber, kept);
  }

  // A missing product becomes the text "null" in the context itself, not just in what is sent.
  InAppPurchaseScript::productSKU.reset();
  AnalyticsManager::SendAnalyticsEvent(Event::ftue_l1_level_start);
  EXPECT_EQ(InAppPurchaseScript::productSKU, "null");

  // A milestone reports the attempts as they stood, then they start over.
  Global::quilloEvent_Analytics_OneXAttempts = 4;
  Global::quilloEvent_Analytics_TwoXAttempts = 2;
  Global::quilloEvent_Analytics_ThreeXAttempts = 1;
  AnalyticsManager::SendAnalyticsEvent(Event::quillo_milestone_completed);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was queued.
  ASSERT_FALSE(Records().empty());
  json first = Records().back();
  // The attempt counters are numbers but travel as text: the OneX count of 4 is the easy total and
  // the ThreeX count of 1 the hard one.
  EXPECT_EQ(first["payload"]["total_easy_attempts"], "4");
  EXPECT_EQ(first["payload"]["total_hard_attempts"], "1");
  // Nothing is set between the two sends, so the "0" shows that the first one cleared the counter
  // after reading it.
  AnalyticsManager::SendAnalyticsEvent(Event::quillo_milestone_completed);
  EXPECT_EQ(Records().back()["payload"]["total_easy_attempts"], "0");

  Global::isDailyQuestOpenFromOnBoarding = true;
  AnalyticsManager::SendAnalyticsEvent(Event::quest_ui_list_opened);
  EXPECT_FALSE(Global::isDailyQuestOpenFromOnBoarding);
}

// Runs without the fixture, so no game or service is started; the names and the tracker id work on
// static state alone.
TEST(AnalyticsNames, CityNamesAndTrackerId) {
  EXPECT_EQ(AnalyticsManager::GetCityNameBasedOnID(0), "Pasta Street");
  // Id 18 is the last one with a name, numbered from 1 like the reports. Ids outside 0 to 18 give
  // an empty string.
  EXPECT_EQ(AnalyticsManager::GetCityNameBasedOnID(18), "City 19");
  EXPECT_EQ(AnalyticsManager::GetCityNameBasedOnID(19), "");
  EXPECT_EQ(AnalyticsManager::GetCityNameBasedOnID(-1), "");

  // The parts are listed in order, from part 1 to part 4.
  struct Case {
    std::string identity;
    std::array<double, 4> parts;
  };
  // The digits are picked out of the identity and cut into groups of nine. In the first row the
  // leftover group 0123 becomes 123, as a number keeps no leading zero. Forty sevens fill four
  // groups with 36 digits, and the last four are dropped.
  const Case cases[] = {
      {"ab12-3456-789x0123", {123456789, 123, 0, 0}},  // 13 digits: a full group and four left over
      {"123456789123456789", {123456789, 123456789, 0, 0}},
      {std::string(40, '7'), {777777777, 777777777, 777777777, 777777777}},
      {"no digits", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The calculation keeps a result it already has, so without this a row would see the numbers
    // of the row before it.
    Global::udidForAmazonaPart1 = Global::udidForAmazonaPart2 = 0;
    Global::udidForAmazonaPart3 = Global::udidForAmazonaPart4 = 0;
    PluginHalvorn::MyAndroidId = c.identity;
    AnalyticsManager::CalculateTrackerID();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{Global::udidForAmazonaPart1, Global::udidForAmazonaPart2, Global::udidForAmazonaPart3,
                          Global::udidForAmazonaPart4}),
              c.parts)
        << c.identity;
  }
  // This relies on the table ending with the row without digits, which left part 1 at 0.
  PluginHalvorn::MyAndroidId = "999999999";
  AnalyticsManager::CalculateTrackerID();
  EXPECT_EQ(Global::udidForAmazonaPart1, 999999999) << "an identity without digits is tried again";
  PluginHalvorn::MyAndroidId = "111111111";
  AnalyticsManager::CalculateTrackerID();
  EXPECT_EQ(Global::udidForAmazonaPart1, 999999999) << "computed once";
  // The identity and the parts are statics that outlive this test, so they are cleared for
  // whatever runs next.
  PluginHalvorn::MyAndroidId.clear();
  Global::udidForAmazonaPart1 = 0;
}

// The guide's hand on the level map's first stop tells the live service by
// name alone, each time it shows; the analytics entry has no payload for it.
TEST_F(AnalyticsTest, TheFirstStopsHandReachesTheServiceByNameAlone) {
  SwrveManager& live = Live();
  // The queue has to start empty, because the loop below compares the whole of it with its own
  // count.
  live.Client().Flush();
  ASSERT_TRUE(Until([&] { return !live.Client().Sending(); }));
  ASSERT_TRUE(live.Client().Records().empty());
  RegisterTutorialSteps();
  auto& guide = platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
  for (int shown = 1; shown <= 2; ++shown) {
    guide.DisplayInGameOnBoarding(LevelSelectionTapLevel1Again);
    guide.HideInGameOnBoarding(LevelSelectionTapLevel1Again);
    // Reading does not drain the queue and no frame runs in the loop, so the records add up: one
    // after the first round, two equal ones after the second.
    EXPECT_EQ(Records(), std::vector<json>(shown, Event_("ftue.level01.seq09.first_level_entry_from_map")));
  }
  guide.onBoardingPlaying = false;
}

}  // namespace
}  // namespace kalvette::testing
