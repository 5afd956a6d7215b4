#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "channel/pay_orders.h"
#include "events/star_collect_event_system.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/map_tables.h"
#include "missions/new_mission_manager.h"
#include "offers/resturant_unlock_offer_script.h"
#include "platform/files.h"
#include "platform/random.h"
#include "save/cloud_data_manager.h"
#include "save/conflict_rule.h"
#include "save/pending_feature_values.h"
#include "save/save_document.h"
#include "save/save_fields.h"
#include "save/save_file.h"
#include "save/save_fixture.h"
#include "save/sync_popup.h"
#include "startup/offer_sheet.h"
#include "startup/upgrade_fixture.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using save::SaveDocument;

using SaveDocumentTest = ChannelTest;

TEST_F(SaveDocumentTest, HoldsItsBlocksInOrderWithTheRecordsOfEachStreet) {
  Json doc = Json::parse(SaveDocument::Build(false));
  std::vector<std::string> keys;
  for (auto& [key, value] : doc.items()) {
    keys.push_back(key);
    EXPECT_TRUE(value.is_array() && value.size() == 1) << key;
  }
  std::vector<std::string> expected = {"DataInfo", "gameData"};
  for (int c = 0; c < 17; ++c) expected.push_back("City_" + std::to_string(c));
  for (const char* key :
       {"PARTY_BUS_DATA", "PARTY_BUS_INFO_DATA", "PROPERTIES_DATA", "SPACE_STREET_DATA", "REGEN_POPUP_DATA",
        "STAR_COLLECT_EVENT_DATA", "OFFER_DATA", "OFFER_COUNT", "LAST_PLAYED_LOCATION", "SUPER_CHEF_EVENT_DATA",
        "RESTURANT_OFFER_DATA", "QUILLO_EVENT_DATA", "QUILLO_COOKBOOK_DATA"})
    expected.push_back(key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(doc["gameData"][0].size(), 104u);
  EXPECT_EQ(doc["gameData"][0]["starsInEachLevel"].size(), 960u);
  EXPECT_EQ(doc["City_11"][0].size(), 10u);
  EXPECT_EQ(doc["City_12"][0].size(), 15u);
  EXPECT_EQ(doc["LAST_PLAYED_LOCATION"][0], -1);
  EXPECT_EQ(doc["OFFER_COUNT"][0]["uniqueId"], "OFFER_COUNT");
  Global::isDailyQuestEnabledFromSwrve = true;
  EXPECT_TRUE(Json::parse(SaveDocument::Build(true)).contains("DAILY_QUEST_DATA_V3"));
  Global::isDailyQuestEnabledFromSwrve = false;
}

TEST_F(SaveDocumentTest, AFreshDeviceGetsBackEverythingASaveHeld) {
  PlaySomeProgress();
  const std::string document = SaveDocument::Build(true);
  FreshDevice();
  std::optional<SaveDocument> copy = SaveDocument::Read(document);
  ASSERT_TRUE(copy);
  copy->Apply();
  ExpectProgress();
  // Members no feature of this build fills travel on unchanged.
  Json held = Json::parse(document);
  held["City_3"][0]["cityMissions"] = Json::array({{{"name", "m"}, {"isUnlocked", true}, {"isClaimed", false}}});
  ASSERT_TRUE(SaveDocument::Read(held.dump()));
  SaveDocument::Read(held.dump())->Apply();
  EXPECT_EQ(Json::parse(SaveDocument::Build(false))["City_3"][0]["cityMissions"], held["City_3"][0]["cityMissions"]);
}

// Which streets' unlock offers were shown travels with the copy, taken from
// the store (the offer may not have woken in this run) and stored back on
// arrival: the offer reloads its flags from the store when it wakes. A
// device that keeps its own progress still takes the copy's flags.
TEST_F(SaveDocumentTest, TheShownUnlockOffersTravelAndOutliveTheOffersWaking) {
  using Offer = ResturantUnlockOfferScript;
  Offer::isResturantOfferShownForCity.fill(false);
  Offer::isResturantOfferShownForCity[3] = true;
  Offer::SaveCityOfferShown(3);
  Offer::isResturantOfferShownForCity.fill(false);  // a run where the offer has not woken yet
  const Json saved = Json::parse(SaveDocument::Build(false))["RESTURANT_OFFER_DATA"][0];
  ASSERT_EQ(saved["isResturantOfferShownForCity_Data"].size(), 24u);
  EXPECT_TRUE(saved["isResturantOfferShownForCity_Data"][3]);
  EXPECT_FALSE(saved["isResturantOfferShownForCity_Data"][2]);
  for (bool whole : {true, false}) {
    Json held = Json::parse(SaveDocument::Build(false));
    FreshDevice();
    if (whole)
      SaveDocument::Read(held.dump())->Apply();
    else
      SaveDocument::Read(held.dump())->ApplyRestaurantOffers();
    EXPECT_TRUE(Offer::isResturantOfferShownForCity[3]) << whole;
    Offer::LoadCityOfferShown();
    EXPECT_TRUE(Offer::isResturantOfferShownForCity[3]) << whole;
    EXPECT_FALSE(Offer::isResturantOfferShownForCity[4]) << whole;
  }
  Offer::isResturantOfferShownForCity.fill(false);
}

// A received trip gets its end back from its start and the bus level's
// cool-down (the level capped at the top bus); a copy with no trip sets none.
TEST_F(SaveDocumentTest, AReceivedTripEndsAfterItsLevelsCoolDown) {
  auto& rows = ServerDataConfigHandler::Current().partyBusConfig;
  const auto oldRows = rows;
  rows.clear();
  for (float hours : {6.f, 8.f, 10.f, 12.f, 14.f}) rows.push_back({0, 0, 0, hours});
  Json held = Json::parse(SaveDocument::Build(false));
  Json& bus = held["PARTY_BUS_DATA"][0];
  bus["busLevel"] = "7";
  bus["startTime"] = "2027-01-07 12:00:00";
  FreshDevice();
  SaveDocument::Read(held.dump())->Apply();
  EXPECT_EQ(save::pending::partyBusLevel.Get(), 4);
  EXPECT_EQ(save::pending::ConverterTimerEndTime.Get(), "2027-01-08 02:00:00");
  bus["startTime"] = "0001-01-01 00:00:00";
  FreshDevice();
  SaveDocument::Read(held.dump())->Apply();
  EXPECT_EQ(save::pending::ConverterTimerEndTime.Get(), "");
  rows = oldRows;
}

// A received star count goes through the event's own setter: with a variant
// in force it stops at the top milestone, as a jar filled here would.
TEST_F(SaveDocumentTest, AReceivedStarCountStopsAtTheTopMilestone) {
  Json held = Json::parse(SaveDocument::Build(false));
  held["STAR_COLLECT_EVENT_DATA"][0]["collectedStars"] = 40;
  StarCollectEventSystem::gemRewards = std::array<double, 3>{1, 2, 3};
  StarCollectEventSystem::starsRequired = {4, 7, 10};
  FreshDevice();
  SaveDocument::Read(held.dump())->Apply();
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 10);
  StarCollectEventSystem::ResetRunStatics();
}

// A street's bonus countdown comes back with a copy once its stars earn more
// than the opening bonus; a street that earns only that starts afresh.
TEST_F(SaveDocumentTest, ABonusClaimedElsewhereComesBackWithItsStreetsStars) {
  const float oldFactor = Global::dailyEarningsFactorFromSwrve;
  Global::dailyEarningsFactorFromSwrve = 1.0f;
  Json held = Json::parse(SaveDocument::Build(false));
  Json& player = held["gameData"][0];
  player["citiesUnlocked"][1] = true;
  for (int level = 40; level < 45; ++level) player["starsInEachLevel"][level] = 3;
  player["dailyBonusTimer"][0] = "2027-01-07 08:00:00";
  player["dailyBonusTimer"][1] = "2027-01-07 09:00:00";
  FreshDevice();
  Global::dailyBonusTimer = {};
  SaveDocument::Read(held.dump())->Apply();
  Global::dailyBonusTimer = {};
  Global::LoadDailyBonus();
  EXPECT_GT(Global::dailyBonusAmount[1], MapTables::DefaultDailyBonus(1));
  EXPECT_EQ(Global::dailyBonusTimer[1], "2027-01-07 09:00:00");
  EXPECT_EQ(Global::dailyBonusTimer[0], "");
  Global::dailyEarningsFactorFromSwrve = oldFactor;
  Global::dailyBonusTimer = {};
  Global::dailyBonusAmount = {};
}

// A restored player's level settles the starter pitch's clock and the party's lesson.
TEST_F(SaveDocumentTest, ARestoredLevelStartsTheStarterPitchAndEndsThePartyLesson) {
  struct Case {
    int level;
    bool pitchClock, lessonDone;
  };
  for (const Case& c : {Case{2, false, false}, Case{3, true, false}, Case{7, true, true}}) {
    Json held = Json::parse(SaveDocument::Build(false));
    held["gameData"][0]["playerLevel"] = c.level;
    FreshDevice();
    SaveDocument::Read(held.dump())->Apply();
    EXPECT_EQ(!Global::OfferTriggerTime.Get().empty(), c.pitchClock) << c.level;
    EXPECT_EQ(Global::isCruiseRoyaleOnBoardingDone.Get(), c.lessonDone) << c.level;
  }
}

// The restored challenge runs on the copy's open street, or on the one the
// service names when the player owns it and has not beaten it.
TEST_F(SaveDocumentTest, ARestoredChallengeKeepsItsStreet) {
  Json held = Json::parse(SaveDocument::Build(false));
  Json& player = held["gameData"][0];
  for (int city : {3, 5}) player["citiesUnlocked"][city] = true;
  player["isChallengeEnabled"][3] = true;
  for (int named : {-1, 5}) {
    Global::cityIDForEnableChallengeOnServer = named;
    FreshDevice();
    SaveDocument::Read(held.dump())->Apply();
    const int expected = named == -1 ? 3 : named;
    EXPECT_EQ(Global::cityIDForEnableChallenge.Get(), expected) << named;
    EXPECT_EQ(Global::preCityIDForEnableChallenge, expected) << named;
  }
  Global::cityIDForEnableChallengeOnServer = -1;
  Global::preCityIDForEnableChallenge = -1;
  Global::isChallengeEnabled = {};
}

TEST_F(SaveDocumentTest, AFirstStreetWithItsThirdApplianceUpgradedIsPastTheUpgradeLesson) {
  for (int level : {0, 1}) {
    UpgradeManager::applianceUpgradeLevel[2] = level;
    Json held = Json::parse(SaveDocument::Build(false));
    FreshDevice();
    SaveDocument::Read(held.dump())->Apply();
    EXPECT_EQ(Global::isUpgradeScreenOnBoardingDone.Get(), level > 0) << level;
  }
  UpgradeManager::applianceUpgradeLevel[2] = 0;
}

// A store value past a kitchen row's top (a damaged page that still reads)
// is saved as the top, so the copy is one the game takes back.
TEST_F(SaveDocumentTest, AKitchenLevelPastTheTopIsSavedAsTheTop) {
  UpgradeManager::applianceUpgradeLevel[1] = 7;
  UpgradeManager::newCitiesProductUpgradeLevel[0][2] = -4;
  const std::string document = SaveDocument::Build(false);
  UpgradeManager::applianceUpgradeLevel[1] = 0;
  UpgradeManager::newCitiesProductUpgradeLevel[0][2] = 0;
  std::string why;
  ASSERT_TRUE(SaveDocument::Read(document, &why)) << why;
  const Json held = Json::parse(document);
  EXPECT_EQ(held["City_0"][0]["appliances"][1]["level"], 3);
  EXPECT_EQ(held["City_1"][0]["products"][2]["level"], 0);
}

// The partner's granted orders travel with the wallet: a store restored from
// a copy knows them and grants none again; a copy only adds ids, and a list
// that is not order ids refuses the copy.
TEST_F(SaveDocumentTest, TheGrantedOrdersTravelWithTheCopyAndACopyOnlyAddsThem) {
  PayOrders::granted.Set("KV1;KV2;");
  Json held = Json::parse(SaveDocument::Build(true));
  FreshDevice();
  PayOrders::granted.Set("KV3;");
  SaveDocument::Read(held.dump())->Apply();
  EXPECT_EQ(PayOrders::granted.Get(), "KV3;KV1;KV2;");
  for (const char* bad : {"KV1;../KV2;", "KV1", "KV1;KV 2;"}) {
    held["gameData"][0]["PlayerPayList"] = bad;
    EXPECT_FALSE(SaveDocument::Read(held.dump())) << bad;
  }
}

TEST_F(SaveDocumentTest, AchievementsTakenBeforeTheirTableIsReadArriveWithIt) {
  ReadAchievements();
  PlaySomeAchievements();
  const std::string document = SaveDocument::Build(false);
  FreshDevice();
  CustomAchievementsManager::ResetRun();
  // Until the table is read, a save passes the copy's entries on.
  SaveDocument::Read(document)->Apply();
  EXPECT_EQ(Json::parse(SaveDocument::Build(false))["gameData"][0]["saveCityAchievements"][3],
            (Json{{"name", "Goal 3"}, {"isUnlocked", true}, {"isClaimed", true}}));
  ReadAchievements();
  ExpectAchievements();
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone.Get());
  CustomAchievementsManager::ResetRun();
}

TEST_F(SaveDocumentTest, ADamagedCopyIsRefusedWholeAndChangesNothing) {
  PlaySomeProgress();
  const Json good = Json::parse(SaveDocument::Build(false));
  auto with = [&good](const char* block, const char* member, Json value) {
    Json doc = good;
    doc[block][0][member] = std::move(value);
    return doc.dump();
  };
  const std::string text = good.dump();
  struct Case {
    const char* name;
    std::string document;
  };
  const Case cases[] = {
      {"empty", ""},
      {"no JSON", "ZBK"},
      {"cut short", text.substr(0, text.size() / 2)},
      {"an array", "[1,2]"},
      {"a block without its record",
       [&] {
         Json doc = good;
         doc["gameData"] = Json::array();
         return doc.dump();
       }()},
      {"a record that is a number",
       [&] {
         Json doc = good;
         doc["City_4"] = Json::array({5});
         return doc.dump();
       }()},
      {"coins as text", with("gameData", "coins", "lots")},
      {"coins past 32 bits", with("gameData", "coins", 5000000000LL)},
      // Numbers no play can reach: a forged or damaged copy.
      {"coins below nothing", with("gameData", "coins", -5000)},
      {"a target below nothing", with("gameData", "playerExperienceTarget", -1)},
      {"a player level at the integer's end", with("gameData", "playerLevel", 2147483647)},
      {"experience below nothing", with("gameData", "playerExperience", -10)},
      {"a copy far larger than any save", with("gameData", "lastPartyStartTime", std::string(9u << 20, 'x'))},
      {"a star count of 7", with("gameData", "starsInEachLevel", Json::array({7}))},
      {"flags of the wrong kind", with("gameData", "citiesUnlocked", Json::array({1, 0}))},
      {"an achievement claimed as text",
       with("gameData", "saveCityAchievements", Json::array({{{"name", "a"}, {"isClaimed", "yes"}}}))},
      {"a bus level that is no number", with("PARTY_BUS_DATA", "busLevel", "four")},
      {"an upgrade level of 9", with("City_0", "products", Json::array({{{"level", 9}}}))},
      // The bad member is in a block applied late: nothing before it may be written either.
      {"a bad last block", with("QUILLO_COOKBOOK_DATA", "quilloRecipeUnlocked_Data", 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Were any of the copy applied, the gems would read 1.
    std::string document = c.document;
    Json damaged = Json::parse(document, nullptr, false);
    if (damaged.is_object() && damaged.contains("gameData") && damaged["gameData"].size() == 1) {
      damaged["gameData"][0]["gems"] = 1;
      document = damaged.dump();
    }
    EXPECT_FALSE(SaveDocument::Read(document));
    EXPECT_FALSE(CloudDataManager::Instance()->WriteAllCloudDataToLocal(document));
    ExpectProgress();
  }
}

// A member nested a hundred thousand deep would overflow the stack when the
// copy is taken apart; it is refused as damaged, wherever it arrives from.
TEST_F(SaveDocumentTest, ACopyNestedBeyondAnySaveIsRefusedAsDamaged) {
  PlaySomeProgress();
  constexpr int kDepth = 100'000;
  std::string deep = R"({"gameData":[{"gems":1,"iapData":)";
  for (int i = 0; i < kDepth; ++i) deep += R"({"a":)";
  deep += "1";
  deep.append(kDepth, '}');
  deep += "}]}";
  std::string why;
  EXPECT_FALSE(SaveDocument::Read(deep, &why));
  EXPECT_NE(why.find("deep"), std::string::npos) << why;
  bool done = false;
  CloudDataManager::Instance()->WriteToLocal(deep, [&] { done = true; });
  // The splash moves on half a second later, as after any copy.
  Frames(27);
  EXPECT_FALSE(done);
  Frames(4);
  EXPECT_TRUE(done);
  ExpectProgress();
}

TEST_F(SaveDocumentTest, NoByteFlippedOrCutCopyCrashesOrLowersTheLevel) {
  PlaySomeProgress();
  const std::string text = SaveDocument::Build(false);
  platform::Random random(7);
  bool done = true;
  for (int round = 0; round < 300; ++round) {
    std::string damaged = text;
    if (round % 3 == 0) {
      damaged.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))));
    } else {
      damaged[static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())))] ^=
          static_cast<char>(1 << random.Range(0, 8));
    }
    done = false;
    CloudDataManager::Instance()->WriteToLocal(damaged, [&] { done = true; });
    // Wallets that differ put it to the player: keep the device's copy.
    if (auto* popup = platform::FindObjectOfType<save::SyncPopup>(true); popup && !done) {
      popup->OnClickSelectSyncOption(2);
      popup->OnClickApply();
    }
    if (!done) Frames(31);
    ASSERT_TRUE(done);
    ASSERT_GE(PlayerExperience::PL(), 7) << damaged;
    PlayerExperience::SetPL(7);
  }
}

TEST_F(SaveDocumentTest, TheRuleWeighsLevelThenExperienceThenCoinsThenGems) {
  using save::Verdict;
  struct Case {
    save::PlayerStanding device, server;
    Verdict verdict;
  };
  const Case cases[] = {
      {{.level = 11}, {.level = 12}, Verdict::kServerAhead},
      {{.level = 12, .coins = 900}, {.level = 11}, Verdict::kDeviceAhead},
      {{.level = 3, .experience = 150}, {.level = 3, .experience = 100}, Verdict::kDeviceAhead},
      {{.level = 3, .experience = 10}, {.level = 3, .experience = 100, .coins = 0}, Verdict::kServerAhead},
      {{.coins = 5, .gems = 5}, {.coins = 5, .gems = 5}, Verdict::kSame},
      {{.coins = 500}, {.coins = 800}, Verdict::kWalletsServerRicher},
      {{.gems = 30}, {.gems = 20}, Verdict::kWalletsDeviceRicher},
      // Coins decide the code when both differ.
      {{.coins = 500, .gems = 30}, {.coins = 800, .gems = 20}, Verdict::kWalletsServerRicher},
  };
  for (const Case& c : cases) EXPECT_EQ(save::ReturnHigherData(c.device, c.server), c.verdict);
}

TEST_F(SaveDocumentTest, AFailedFileOperationLeavesTheOldOrTheNewCopyWhole) {
  const std::filesystem::path file = folder.Path() / "saves" / "copy.txt";
  ASSERT_TRUE(save::WriteSaveFile(file, "{\"old\":[1]}"));
  expectedErrors = 0;
  for (int nth = 1; nth <= 8; ++nth) {
    SCOPED_TRACE(nth);
    const std::string before = save::ReadSaveFile(file);
    const std::string next = "{\"new\":[" + std::to_string(nth) + "]}";
    platform::FailNthFileOperationForTests(nth);
    const bool written = static_cast<bool>(save::WriteSaveFile(file, next));
    platform::FailNthFileOperationForTests(0);
    if (!written) ++expectedErrors;
    const std::string after = save::ReadSaveFile(file);
    EXPECT_TRUE(after == before || after == next) << after;
    if (written) EXPECT_EQ(after, next);
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(file.parent_path())) ++files;
    EXPECT_EQ(files, 1);
  }
  EXPECT_GT(expectedErrors, 0);
}

// Exterior texts are made again only for rows that changed; every save must
// still carry each row as it is now.
TEST_F(SaveDocumentTest, EachSaveCarriesTheExteriorItemsAsTheyAreNow) {
  UpgradeManager::ParseUpgradeData(kalvette_test::Document().dump());
  auto saved = [] {
    const Json doc = Json::parse(SaveDocument::Build(false));
    return Json::parse(doc["City_0"][0]["interiorUpgrade"][0].get<std::string>());
  };
  EXPECT_EQ(saved()["upgradeLevel"], 0);
  InteriorUpgrade& row = *UpgradeManager::Exterior(0, 0);
  row.upgradeLevel = 2;
  row.isUpgradeStarted = true;
  row.startDate = "12/29/2026 10:00:00";
  const Json now = saved();
  EXPECT_EQ(now["upgradeLevel"], 2);
  EXPECT_EQ(now["isUpgradeStarted"], true);
  EXPECT_EQ(now["startDate"], "12/29/2026 10:00:00");
  row.timeProgress = 0.5f;
  EXPECT_FLOAT_EQ(saved()["timeProgress"].get<float>(), 0.5f);
  UpgradeManager::exteriorUpgradePerCity.clear();
}

// The street lists are written as text straight into the document: texts
// that need escaping must come out as JSON would write them, and a street
// whose tables are not read carries the last copy's lists byte for byte.
TEST_F(SaveDocumentTest, TheStreetListsAreWrittenAsJsonWouldWriteThem) {
  const std::string awkward = "a \"quoted\" \\ path\tand caf\u00e9 \u00fcber";
  const Json exteriors = Json::array({awkward, "{\"upgradeLevel\":1}", ""});
  const Json missions = Json::array({{{"name", awkward}, {"isUnlocked", true}, {"isClaimed", false}},
                                     {{"name", "plain"}, {"isUnlocked", false}, {"isClaimed", true}}});
  Json copy = Json::parse(SaveDocument::Build(false));
  copy["City_5"][0]["interiorUpgrade"] = exteriors;
  copy["City_5"][0]["cityMissions"] = missions;
  std::optional<SaveDocument> read = SaveDocument::Read(copy.dump());
  ASSERT_TRUE(read);
  read->Hold();
  const std::string document = SaveDocument::Build(false);
  EXPECT_NE(document.find("\"interiorUpgrade\":" + exteriors.dump()), std::string::npos);
  EXPECT_NE(document.find("\"cityMissions\":" + missions.dump()), std::string::npos);

  // With the tables read, every row of the street is written as its own text.
  UpgradeManager::ParseUpgradeData(kalvette_test::Document().dump());
  NewMissionManager::_newMissionLIst.assign(6, {});
  NewMissionManager::_newMissionLIst[5].resize(2);
  NewMissionManager::_newMissionLIst[5][0].name = awkward;
  NewMissionManager::_newMissionLIst[5][0].isUnlocked = true;
  NewMissionManager::_newMissionLIst[5][1].name = "plain";
  NewMissionManager::_newMissionLIst[5][1].isClaimed = true;
  const Json street = Json::parse(SaveDocument::Build(false))["City_0"][0];
  const Json fifth = Json::parse(SaveDocument::Build(false))["City_5"][0];
  EXPECT_EQ(fifth["cityMissions"], missions);
  ASSERT_EQ(street["interiorUpgrade"].size(), UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade.size());
  for (std::size_t i = 0; i < street["interiorUpgrade"].size(); ++i)
    EXPECT_EQ(street["interiorUpgrade"][i].get<std::string>(),
              InteriorUpgradeToJson(UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade[i]))
        << i;
  NewMissionManager::_newMissionLIst.clear();
  UpgradeManager::exteriorUpgradePerCity.clear();
}

// A value carried over from a copy is written from the text made last time
// only while it would write the same text: values equal as JSON but written
// apart, or members reordered, are written anew.
TEST(HeldTextTest, WritesTheValueAsItIsNow) {
  const std::vector<std::pair<Json, Json>> cases = {
      {Json::array({"a", "b"}), Json::array({"a", "b"})},
      {Json::array({"a", "b"}), Json::array({"a", "c"})},
      {Json::array({"a"}), Json::array({"a", "b"})},
      {Json(1), Json(1.0)},
      {Json(0.0), Json(-0.0)},
      {Json(1u), Json(1)},
      {Json::parse(R"({"x":1,"y":2})"), Json::parse(R"({"y":2,"x":1})")},
      {Json::parse(R"({"x":[true,null]})"), Json::parse(R"({"x":[true,false]})")},
      {Json("\u00e9\"\\"), Json("\u00e9\"\\")},
  };
  for (const auto& [first, second] : cases) {
    save::HeldText text;
    std::string out;
    text.Write(out, first);
    EXPECT_EQ(out, first.dump());
    out.clear();
    text.Write(out, second);
    EXPECT_EQ(out, second.dump()) << first.dump() << " then " << second.dump();
  }
}

}  // namespace
}  // namespace kalvette::testing
