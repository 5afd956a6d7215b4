// Support grants arrive in pushes of the live-operations service and are
// applied on a calm screen, once; links of the game's own scheme are parsed.

#include <gtest/gtest.h>

#include "analytics/swrve_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "quests/custom_achievements_manager.h"
#include "services/cust_support.h"
#include "shell/menu_fixture.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

// Each test starts on the calm city map with the one-time grant switched off, so a change in coins
// or gems can be put down to the push it sends. The flags of CustSupport and SwrveManager are
// static and outlive a test, so they are written here and put back in TearDown.
class SupportPush : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SwrveManager::pushOnce = true;
    Start("MainMenu");
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs from a wrong
    // screen; TearDown still runs.
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    CustSupport::OnceTestRun = false;  // the one-time grant is looked at on its own
  }
  void TearDown() override {
    CustSupport::grantOnEntry = false;
    CustSupport::canGo = false;
    CustSupport::isCityUnlockedUsingCustomerSupport = false;
    SwrveManager::pushOnce = true;
    ShellTest::TearDown();
  }
  SwrveManager& Live() { return *SwrveManager::GetInstance(); }
  void Receive(SwrveManager::PushData push) {
    // The push is not expected to pay out within this call. Its text waits in
    // Global::FirebaseMessage until a calm screen takes it, and the 0.2 s give the current screen
    // the frames to do so.
    Live().OnNotificationReceived(push);
    driver.Wait(0.2);
  }
};

TEST_F(SupportPush, APushOfEachKindIsAppliedOnTheCityMapOnce) {
  const int coins = GameManager::TC(), gems = GameManager::TG();
  // The upper-case key must work like the lower-case one used below. The two progress lists are
  // paired by position: city 3 gets level 5.
  Receive({{"CS", R"({"gc":50,"pc":5,"progressLocation":[3],"progressLevel":[5],"playerLevel":0,"xp":0})"}});
  EXPECT_EQ(GameManager::TC(), coins + 50);
  EXPECT_EQ(GameManager::TG(), gems + 5);
  EXPECT_TRUE(Global::citiesUnlocked[3]);
  // Finishing level 5 opens the next one, hence 5 + 1 = 6.
  EXPECT_EQ(Global::latestLevelUnlocked[3], 6);
  // Stars lie in one flat table with 40 places per city. City 3 starts at 120, so levels 1 to 5
  // fill 120 to 124 and place 125 stays 0.
  for (int j = 0; j < 5; ++j) EXPECT_EQ(Global::starsAchievedPerLevel[3 * 40 + j], 3) << j;
  EXPECT_EQ(Global::starsAchievedPerLevel[3 * 40 + 5], 0);
  EXPECT_TRUE(Global::FirebaseMessage.Get().empty());

  // More calm frames pass here; a message left in the store would be paid out a second time.
  driver.Wait(0.5);
  EXPECT_EQ(GameManager::TC(), coins + 50) << "applied once";

  // The numbers in AutoCooker choose the cooker: 2 sets the three Maxicon flags, while 0 in the
  // next test sets isAutoCookerPurchased.
  Receive({{"carnival_cs", R"({"AutoCooker":[2]})"}});
  EXPECT_TRUE(Global::isAutoCookerUnlockedForMaxicon.Get());
  EXPECT_TRUE(Global::isAutoCookerPurchasedForMaxicon.Get());
  EXPECT_TRUE(Global::isAutoCookerEnabledForMaxicon.Get());
}

TEST_F(SupportPush, APushWithBothKeysGrantsBoth) {
  const int gems = GameManager::TG();
  // Neither key may push the other out, and an unknown key beside them must not spoil the grant.
  Receive({{"cs", R"({"gc":0,"pc":7})"}, {"carnival_cs", R"({"AutoCooker":[0]})"}, {"other", "x"}});
  EXPECT_EQ(GameManager::TG(), gems + 7);
  EXPECT_TRUE(Global::isAutoCookerPurchased.Get());
}

TEST_F(SupportPush, AnUnreadablePushGrantsNothingAndIsDroppedOnce) {
  // Progress is raised above a new player's, so that any overwriting shows as a drop.
  PlayerExperience::SetPL(6);
  Global::latestLevelUnlocked[0] = 9;
  const int coins = GameManager::TC();
  Receive({{"cs", "{not a record"}});
  EXPECT_EQ(PlayerExperience::PL(), 6) << "the defaults would have put the player back to level 1";
  EXPECT_EQ(Global::latestLevelUnlocked[0], 9);
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_TRUE(Global::FirebaseMessage.Get().empty());
  // Out-of-table values write nothing outside the tables.
  Receive({{"cs", R"({"gc":1,"progressLocation":[-4, 99, 2],"progressLevel":[3, 3, 60]})"}});
  // The pairs are -4 with 3, 99 with 3 and 2 with 60. The first two name no city; the third names
  // a real one, but 60 is cut to the 40 levels of a city, and 40 + 1 gives 41.
  EXPECT_EQ(Global::latestLevelUnlocked[2], 41);
  // Bad progress entries do not void the rest of the record: its one coin still arrives.
  EXPECT_EQ(GameManager::TC(), coins + 1);
}

TEST_F(SupportPush, AMessageWaitsWhileTheScreenIsBusy) {
  const int gems = GameManager::TG();
  // Two conditions hold a message back, and they are tried one after the other: first the disabled
  // back key on a calm screen, then a screen that is not calm with the back key enabled.
  MenuSystem::isBackDisabled = true;
  Receive({{"cs", R"({"pc":3})"}});
  EXPECT_EQ(GameManager::TG(), gems);
  EXPECT_FALSE(Global::FirebaseMessage.Get().empty());
  MenuSystem::isBackDisabled = false;
  Menu().changeState(StateID::CareerState, false);
  driver.Wait(0.3);
  EXPECT_EQ(GameManager::TG(), gems) << "the career screen is no calm screen";
  Menu().changeState(StateID::CitySelectionState, false);
  driver.Wait(0.3);
  EXPECT_EQ(GameManager::TG(), gems + 3);
  EXPECT_TRUE(Global::FirebaseMessage.Get().empty());
}

TEST_F(SupportPush, ClearCompletesAchievementsWithoutClaimingThem) {
  // The reference is the live static table and kept is a copy, which goes back at the end because
  // later tests share the table.
  auto& table = CustomAchievementsManager::customAchievements;
  const auto kept = table;
  // Eight entries make 7 the last valid id. In the list below, x is no number and 999 lies past
  // the end, and neither may stop 3 and 7 from being completed.
  table.assign(8, CustomAchievements{});
  for (CustomAchievements& a : table) a.targetProgress = 5;
  Receive({{"cs", R"({"gc":0,"pc":0})"}});
  // The message is written in its stored form, a kind and its JSON each closed by a bar, and
  // SavePlayerLostData is called directly, so no frames are needed.
  Global::FirebaseMessage.Set(R"(CLEAR|{"Achievement":"3,7,x,999"}|)");
  CustSupport::SavePlayerLostData();
  for (int id : {3, 7}) {
    const CustomAchievements& a = CustomAchievementsManager::customAchievements[static_cast<std::size_t>(id)];
    EXPECT_TRUE(a.isUnlocked) << id;
    EXPECT_FALSE(a.isClaimed) << id;
    EXPECT_EQ(a.currentProgress, a.targetProgress) << id;
  }
  EXPECT_FALSE(table[4].isUnlocked);
  table = kept;
}

TEST_F(SupportPush, TheOneTimeGrantComesOnceAndNeverLowersARestoredAccount) {
  PlayerExperience::SetPL(5);
  Global::latestLevelUnlocked[0] = 12;
  const int coins = GameManager::TC(), gems = GameManager::TG();
  CustSupport::OnceTestRun = true;
  CustSupport::SavePlayerLostData();
  EXPECT_EQ(GameManager::TC(), coins + 100);
  EXPECT_EQ(GameManager::TG(), gems + 10);
  EXPECT_EQ(PlayerExperience::PL(), 5);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 12);
  // The grant clears its own flag, which is why the second call below adds nothing.
  EXPECT_FALSE(CustSupport::OnceTestRun);
  CustSupport::SavePlayerLostData();
  EXPECT_EQ(GameManager::TC(), coins + 100);
}

TEST_F(SupportPush, TheOpeningPushIsHandledOncePerRun) {
  const int gems = GameManager::TG();
  // Two equal pushes raise the gems by 2, not 4. The limit belongs to opening the game from a
  // push; pushes received while it runs are each applied, as the tests above show.
  Live().OnOpenedFromPushNotification({{"cs", R"({"pc":2})"}});
  driver.Wait(0.2);
  Live().OnOpenedFromPushNotification({{"cs", R"({"pc":2})"}});
  driver.Wait(0.2);
  EXPECT_EQ(GameManager::TG(), gems + 2);
}

TEST_F(SupportPush, LinksOfTheGameAreParsedAndTargetsOpenTheirScreen) {
  // Pairs keep the order of the link, and a name without an equals sign gets an empty value.
  const SwrveManager::LinkQuery query = Live().HandleDeeplink("zembrook://open?city=3&x");
  ASSERT_EQ(query.size(), 2u);
  EXPECT_EQ(query[0], (std::pair<std::string, std::string>{"city", "3"}));
  EXPECT_EQ(query[1], (std::pair<std::string, std::string>{"x", ""}));
  EXPECT_TRUE(Live().HandleDeeplink("https://example.com/page?a=1").empty());
  EXPECT_TRUE(Live().HandleDeeplink("not a link").empty());

  EXPECT_EQ(DeeplinkName(DeeplinkHost::upgrade_food_at_bbq_street).value_or(""), "upgrade_food_at_bbq_street");
  // The numbers are pinned, so a target inserted ahead of these two fails here.
  EXPECT_EQ(static_cast<int>(DeeplinkHost::upgrade_food_at_bbq_street), 19);
  EXPECT_EQ(static_cast<int>(DeeplinkHost::space_street), 13);
  Live().OpenScreen(DeeplinkHost::achievements_at_pizza_street, {});
  EXPECT_EQ(Global::cityID, 1);
  Live().OpenScreen(DeeplinkHost::missions_at_pizza_street, {});
  EXPECT_EQ(Global::cityID, 1) << "the mission targets open nothing";
}

// A link's target taken from the city map goes the map's own way to the
// street's kitchen upgrades, and the street's scene is where the upgrade screen opens.
TEST_F(SupportPush, AFoodUpgradeLinkFromTheMapOpensTheStreetsUpgradeScreen) {
  const std::optional<DeeplinkHost> target = DeeplinkByName("upgrade_food_at_pasta_street");
  ASSERT_TRUE(target);
  Live().OpenScreen(*target, Live().HandleDeeplink("zembrook://upgrade_food_at_pasta_street?from=push"));
  // The city is set at once, while the scene follows later. Cities count from 0 and scene names
  // from 1, so city 0 is City1.
  EXPECT_EQ(Global::cityID, 0);
  driver.Wait(4);
  ASSERT_NE(platform::SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "City1");
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
}

TEST_F(SupportPush, TheFirstCalmScreenOfANewAccountGivesTheOneTimeGrantOnce) {
  // The manager is fetched and given two frames before the balance is read, so that only later
  // changes are counted.
  Live();
  driver.Frames(2);
  const int coins = GameManager::TC(), gems = GameManager::TG();
  CustSupport::grantOnEntry = true;
  CustSupport::OnceTestRun = true;
  // A screen that is not calm gives nothing.
  Menu().changeState(StateID::CareerState, true);
  driver.Wait(0.2);
  EXPECT_EQ(GameManager::TC(), coins);
  Menu().changeState(StateID::CitySelectionState, true);
  driver.Wait(0.2);
  EXPECT_EQ(GameManager::TC(), coins + 100);
  EXPECT_EQ(GameManager::TG(), gems + 10);
  EXPECT_FALSE(CustSupport::OnceTestRun);
  EXPECT_TRUE(Global::isUpgradeScreenOnBoardingDone.Get());
  Global::cityID = 0;
  // Leaving and returning enters the map a second time; with OnceTestRun already cleared, that
  // entry must pay nothing.
  Menu().changeState(StateID::CareerState, true);
  driver.Wait(0.2);
  Menu().changeState(StateID::CitySelectionState, true);
  driver.Wait(0.2);
  EXPECT_EQ(GameManager::TC(), coins + 100) << "once per account";
}

}  // namespace
}  // namespace kalvette::testing
