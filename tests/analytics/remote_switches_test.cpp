// The remote switches: read from the live-operations service at start, and
// left at their built-in defaults whenever the service cannot be read.

#include <fmt/format.h>

#include "analytics/swrve_constants.h"
#include "analytics_fixture.h"
#include "events/quillo_event_master.h"
#include "offers/coin_to_gem_converter.h"
#include "platform/files.h"
#include "sandbox/switch_file.h"
#include "services/rateus_manager.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/stored_account.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"

namespace kalvette::testing {
namespace {

namespace Id = SwrveConstants::AbTest::Id;

class RemoteSwitchesTest : public AnalyticsTest {
 protected:
  // Lays these resources over the sandbox's own: {id: {attribute: value}}.
  void Assign(const nlohmann::json& resources) {
    // Builds the shape the sandbox reads: {"x": {"a": "1"}} becomes {"resources": {"x": {"id":
    // "x", "attributes": {"a": "1"}}}}.
    nlohmann::json file{{"resources", nlohmann::json::object()}};
    for (const auto& [id, attributes] : resources.items()) {
      file["resources"][id] = {{"id", id}, {"attributes", attributes}};
    }
    // A failed assertion here leaves only this helper; the calling test is marked failed but runs
    // on.
    ASSERT_TRUE(platform::WriteFileAtomic(folder / sandbox::SwitchFile::kFileName, file.dump()));
  }
  // Call it after Assign, because the switches are taken once a run and a file written later
  // changes nothing. SwitchesRead means the reading has ended, not that it succeeded: it is also
  // true when the service was unavailable.
  SwrveManager& Read() {
    SwrveManager& live = Live();
    live.CheckAnyABTestingEnabled();
    EXPECT_TRUE(SwrveManager::SwitchesRead());
    return live;
  }
};

// What a player gets when nothing at all is assigned.
void ExpectBuiltInDefaults(const SwrveManager& live) {
  // These values must hold whatever kept the service from answering, so a changed default in the
  // game has to be changed here too.
  EXPECT_FALSE(CoinToGemConverter::partyBusCapEnabled);
  EXPECT_EQ(CoinToGemConverter::capLimit, 40);
  EXPECT_TRUE(live.RedirectToLastPlayedCity());
  EXPECT_TRUE(live.RamenEnabled());
  // Entry 15 is the ramen street's player level: 36 while the street is on, 2000 once it is
  // switched off.
  EXPECT_EQ(Global::unlockCityExperienceLevel[15], 36);
  EXPECT_TRUE(Global::isDemoLevelEnabled);
  EXPECT_EQ(live.iAP_Type, IAP_type::case_none);
  EXPECT_TRUE(Global::isDailyQuestEnabledFromSwrve);
  EXPECT_EQ(Global::dailyQuestVariant, "A");
  EXPECT_TRUE(live._cms_StoreActive);
  EXPECT_EQ(live.starterPackType, StarterPackType::var_no_starter_pack);
  EXPECT_TRUE(live.TacoEnabled());
  EXPECT_EQ(Global::unlockCityExperienceLevel[16], 38);
  EXPECT_TRUE(Global::isOfferWallEnabledFromServer);
  EXPECT_FALSE(Global::isCarnivalChallengeOn);
  EXPECT_FALSE(live.IsStarCollectEventOn());
  EXPECT_FALSE(Global::isFeaturesActiveForPredictedNonPayer);
  EXPECT_FALSE(Global::IsResturantOfferEnabledFromSwrve.Get());
  EXPECT_FALSE(Global::IsQuilloEventEnabledFromSwrve);
  EXPECT_FALSE(Global::isSuperChefEnabledFromSwrve);
  EXPECT_EQ(Global::dailyEarningsFactorFromSwrve, 1.0f);
  EXPECT_EQ(live.rateUsVariant, RateUsVariantNew::var_rate_us_old_flow);
  EXPECT_EQ(live.xpRebalancingVariant, XpRebalancingVariant::variant_a);
  EXPECT_FALSE(Global::isNewLevelData);
}

TEST_F(RemoteSwitchesTest, TheSandboxKeepsUnbuiltFeaturesOffAndEditsCount) {
  // Must come before Live and the reader, since SwitchesRead turns true for the rest of the run.
  EXPECT_FALSE(SwrveManager::SwitchesRead()) << "nothing read before the reader ran";
  // Good and unusable values are mixed on purpose, to show that one bad attribute spoils neither
  // its neighbours nor the other resources.
  Assign({{Id::IapTesting, {{"iap_type", "type2"}}},
          {Id::StarterPackMaster, {{"starter_pack_type", "VAR_NEW_STARTER_PACK"}}},
          {Id::StarterPackSkuSet, {{"starter_pack_sku_sets", "var_large_combo_pack"}}},
          {Id::PartyBusCapMaster, {{"party_bus_cap_master", "ON"}}},
          {Id::PartyBusCapNumbers, {{"party_bus_cap_numbers", "abc"}}},
          {Id::DailyEarning, {{"multiply_with", "0.75"}}},
          {Id::RateUsMasterNew, {{"rateus_type", "var_rate_us_with_reward"}}},
          {Id::UpdatedRateusRewardValues, {{"gem_reward", "5"}, {"coin_reward", "many"}}},
          {Id::LevelRebalancingExperiment, {{"NewData", "TRUE"}}}});
  // Set before the read, so that a reader that wrote a default or zero for the text "many" would
  // be noticed.
  RateusManager::CoinRewardOnRate = 7;
  SwrveManager& live = Read();

  // The sandbox's own switches: features not built yet are off; the ramen
  // street is built, so it opens at its own player level.
  EXPECT_TRUE(live.RamenEnabled());
  EXPECT_EQ(Global::unlockCityExperienceLevel[15], 36);
  EXPECT_TRUE(live.TacoEnabled()) << "the taco street is offered whatever its switch says";
  // The built ones are on: a fresh player plays the demo and gets daily quests.
  EXPECT_TRUE(Global::isDemoLevelEnabled);
  EXPECT_FALSE(Global::IsDemoLevelCompleted.Get());
  EXPECT_TRUE(Global::isDailyQuestEnabledFromSwrve);
  // The edited ones.
  EXPECT_EQ(live.iAP_Type, IAP_type::case_1_3_D);
  // The file says VAR_NEW_STARTER_PACK while the enum member is written in lower case.
  EXPECT_EQ(live.starterPackType, StarterPackType::var_new_starter_pack) << "member names ignore case";
  EXPECT_EQ(live.starterPackSkuSet, StarterPackSkuSet::var_large_combo_pack);
  // The master switch and the cap number are taken separately: "ON" enables the cap although its
  // number "abc" is unusable, and the limit stays at 40.
  EXPECT_TRUE(CoinToGemConverter::partyBusCapEnabled);
  EXPECT_EQ(CoinToGemConverter::capLimit, 40) << "a cap that is no number";
  // 0.75 has an exact binary form, so comparing the floats for equality is sound.
  EXPECT_EQ(Global::dailyEarningsFactorFromSwrve, 0.75f);
  EXPECT_EQ(RateusManager::GemRewardOnRate, 5);
  EXPECT_EQ(RateusManager::CoinRewardOnRate, 7) << "a reward that is no number stays";
  EXPECT_TRUE(Global::isNewLevelData);

  // Read once a run: a later change is not taken.
  Assign({{Id::RamenStreet, {{"ramen_street", "OFF"}}}});
  // The file now says OFF, yet this second check leaves the street on, as the first read already
  // settled the run.
  live.CheckAnyABTestingEnabled();
  EXPECT_TRUE(live.RamenEnabled());
}

// Switched off, the ramen street is out of every player's reach.
TEST_F(RemoteSwitchesTest, TheRamenStreetSwitchedOffCannotBeReached) {
  Assign({{Id::RamenStreet, {{"ramen_street", "OFF"}}}});
  SwrveManager& live = Read();
  EXPECT_FALSE(live.RamenEnabled());
  // The street is closed by raising its required level from 36 to 2000, not by a flag alone.
  EXPECT_EQ(Global::unlockCityExperienceLevel[15], 2000);
}

TEST_F(RemoteSwitchesTest, AnAssignedExperimentRegistersThePlayersBucket) {
  // Event_Key names an attribute of the main event resource. Here "carnival_exp" is found there as
  // "True", so the key is stored as the experiment and Variant "b" as the bucket.
  Assign({{Id::CarnivalChallenge, {{"carnival_challenge", "ON"}, {"Event_Key", "carnival_exp"}, {"Variant", "b"}}},
          {Id::MainEventResource, {{"carnival_exp", "True"}}}});
  Read();
  EXPECT_TRUE(Global::isCarnivalChallengeOn);
  EXPECT_EQ(Global::experimentID.Get(), "carnival_exp");
  EXPECT_EQ(Global::bucketID.Get(), "b");
}

TEST_F(RemoteSwitchesTest, AServiceThatCannotBeReadLeavesEveryDefault) {
  // A case either puts a fault on the resources address, or keeps the default fault and sends the
  // client to another page through its path.
  struct Case {
    const char* what;
    sandbox::Fault fault;
    std::string path = "/liveops/resources";
  };
  // Builds 100,000 opening objects, the value 1 and as many closing braces. The text is
  // well-formed JSON, so its depth is the only thing that can make it unreadable.
  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
  deep += "1" + std::string(100'000, '}');
  const Case cases[] = {
      {"nested 100,000 deep", {.body = deep, .contentType = "application/json"}},
      {"slow", {.delayMs = 1500}},
      {"down", {.status = 503}},
      {"cut short", {.truncateBytes = 40}},
      {"connection dropped", {.drop = true}},
      {"an HTML page", {}, "/services/index.php?p="},
      {"JSON of another shape", {}, "/api/account/get?number=x&p="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a run of its own, because switches are read once a run and a second read
    // would only repeat the first result.
    driver.Stop();
    server->Faults().ClearAll();
    server->Faults().Set("/liveops/resources", c.fault);
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    // For the default path the plain base address is used. Otherwise the address ends in "p=", so
    // the resource path the client appends becomes a query value:
    // /services/index.php?p=/liveops/resources is answered by the index page.
    options.server = server->BaseUrl() + (c.path == "/liveops/resources" ? "" : c.path);
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    // Half a second lies below the slow case's delay of 1500 ms, so that answer comes too late,
    // and it keeps the whole loop short.
    LiveOpsClient::settings.resourceTimeoutSeconds = 0.5;
    SwrveManager& live = Read();
    // Tells a failed read from a successful one that happened to assign nothing; the defaults
    // alone would look the same.
    EXPECT_EQ(live.Client().ResourceState(), LiveOpsClient::Resources::kUnavailable);
    ExpectBuiltInDefaults(live);
  }
  server->Faults().ClearAll();
}

}  // namespace
}  // namespace kalvette::testing
