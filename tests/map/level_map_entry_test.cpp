// A street's level map as the player meets it: what entering shows and loads,
// what the back key closes first, the button row during a lesson, and the
// first street's notice of the sale street's half price.

#include "kitchen/street_list_scope.h"
#include "kitchens/heard_sounds.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "platform/services.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/google_play_services.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/level_map_fixture.h"
#include "tutorial/on_boarding.h"
#include "upgrades/upgrade_catalogue.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

class LevelMapEntry : public ShellTest {
 protected:
  // The streets answer which one is on sale and which player level opens it, as in the game.
  StreetListScope streets;
  void SetUp() override {
    ShellTest::SetUp();
    Clear();
  }
  void TearDown() override {
    Clear();
    ShellTest::TearDown();
  }
  static void Clear() {
    Global::starsAchievedPerLevel = {};
    Global::citiesUnlocked = {};
    Global::isDiscountAvailableForCity = false;
    Global::questSourceScreen.reset();
    Global::questFTUE = false;
  }
  // The street's level map, straight from a start, with the stored values `before` writes.
  LevelSelection& Enter(int city = 0, std::function<void()> before = {}) {
    driver.Stop();
    ResetRun();
    Global::cityID = city;
    Global::TempCityID.Set(city);
    Global::loadLevelSelectionScreen = true;
    registerExtra = std::move(before);
    Start("City" + std::to_string(city + 1));
    driver.Wait(1.5);
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    return *Menu().node().GetComponent<LevelSelection>();
  }
  // The tutorial driver, showing the given step (the test scenes carry none of their own).
  static OnBoarding& Guide(int step) {
    OnBoarding* guide = OnBoarding::Instance();
    if (!guide) guide = &platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
    guide->currentBoardingID = step;
    guide->onBoardingPlaying = step != defaultID;
    return *guide;
  }
  std::string Face(LevelSelection& map, int level) {
    platform::UiImage* face = map.levelDetails[static_cast<std::size_t>(level)].face.Get();
    return face && face->sprite ? face->sprite->name : "";
  }
};

// Back from the store the kitchen keeps its tab; a later way in that records no way back (the level map's
// kitchen button) opens it on the appliances again, so a tap meant for an appliance buys no ingredient.
TEST_F(LevelMapEntry, OnlyTheWayBackFromTheStoreKeepsTheKitchensIngredientsTab) {
  Enter(0, [] { Global::isUpgradeScreenOnBoardingDone.Set(true); });
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());  // the cards' rows
  GameManager::SetTC(0);
  GameManager::SetTG(0);
  Tap("KitchenButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  Tap("UpgCard_I1/BuyButton");
  Tap("UpgradeStoreOkButton");
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  driver.Back();
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  EXPECT_EQ(UpgradeMenuState::categoryID, 1) << "back from the store, on the tab it left";
  Tap("UpgradeLevels");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  Tap("KitchenButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  EXPECT_EQ(UpgradeMenuState::categoryID, 0) << "a new visit opens on the appliances";
  EXPECT_TRUE(Visible("UpgCard_A1/BuyButton"));
  ClearCatalogue();
}

// The board reads its stars from the store each time it is entered: a copy
// received while the player was on another screen shows when they come back.
TEST_F(LevelMapEntry, TheBoardShowsTheStoredStarsEachTimeItIsEntered) {
  Global::starsAchievedPerLevel[0] = 3;
  LevelSelection& map = Enter(0, [] { Global::isUpgradeScreenOnBoardingDone.Set(true); });
  ASSERT_EQ(Face(map, 1), "LevelStopNext");
  Tap("KitchenButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  Global::starsAchievedPerLevel[1] = 2;
  Global::SaveStarsAchievedPerLevel();
  Global::starsAchievedPerLevel[1] = 0;  // what memory held before the copy came
  driver.Back();
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  EXPECT_EQ(Face(map, 1), "LevelStopCleared");
  EXPECT_EQ(Face(map, 2), "LevelStopNext");
}

// Coming back from a result screen measures its load once; the city map's way in does not.
TEST_F(LevelMapEntry, OnlyTheWayBackFromAResultIsMeasuredAsALoad) {
  LevelSelection& map = Enter();
  Global::starsAchievedPerLevel[0] = 1;
  Global::loadTimeScenario.clear();
  map.OnExit();
  map.OnEnter();
  EXPECT_EQ(Global::loadTimeScenario, "") << "entered without a result";
  map.OnExit();
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  LevelSelection::fromLevelResultState = true;
  driver.Wait(0.5);
  map.OnEnter();
  EXPECT_EQ(Global::loadTimeScenario, "level_complete_to_level_map");
  EXPECT_FALSE(LevelSelection::fromLevelResultState);
  EXPECT_GE(Global::loadTime, 0.4f) << "the time since the result screen left";
  EXPECT_LT(Global::loadTime, 5.f);
}

// The kitchen and truck buttons come with their first lesson; the row carries
// the screen's only settings button.
TEST_F(LevelMapEntry, TheRowShowsItsUpgradeButtonsOnceLearntAndOneSettingsButton) {
  for (bool learnt : {false, true}) {
    SCOPED_TRACE(learnt ? "the upgrade lesson done" : "a new player");
    Enter(0, [learnt] { Global::isUpgradeScreenOnBoardingDone.Set(learnt); });
    EXPECT_EQ(Visible("KitchenButton"), learnt);
    EXPECT_EQ(Visible("ExteriorButton"), learnt);
    EXPECT_TRUE(Visible("MapSettingsButton"));
    EXPECT_FALSE(Visible("Treasury/SettingsButton")) << "one settings button on the screen";
  }
  // The lesson that points at the kitchen button brings both out.
  Enter(0, [] { Global::isUpgradeScreenOnBoardingDone.Set(false); });
  Guide(tapHereForUpgrade);
  driver.Frames(1);
  EXPECT_TRUE(Visible("KitchenButton"));
  EXPECT_TRUE(Visible("ExteriorButton"));
  Guide(defaultID);

  HeardSounds sounds;
  Tap("MapSettingsButton");
  driver.Wait(0.5);
  EXPECT_TRUE(Visible("SettingScreen/Window"));
  EXPECT_EQ(sounds.Count(SoundState::SFX_BUTTON_TAP), 1);
}

// During a lesson the row answers only the buttons a lesson points at, and without its tap.
TEST_F(LevelMapEntry, TheRowDuringALessonAnswersOnlyTheButtonThatLessonPointsAt) {
  struct Case {
    const char* what;
    int step;
    bool achievementsLearnt;
    const char* button;
    StateID opens;
  };
  const Case cases[] = {
      {"the kitchen lesson, its button", tapHereForUpgrade, false, "KitchenButton", StateID::UpgradeMenuState},
      {"the truck lesson, its button", tapHereForExteriorUpgrade, false, "ExteriorButton",
       StateID::ExteriorUpgradeState},
      {"the second stop's lesson", LevelSelectionTapLevel2, false, "KitchenButton", StateID::LevelSelectionState},
      {"the goals lesson once learnt", achievementTapOnMissionBtn, true, "GoalsButton", StateID::LevelSelectionState},
      {"the goals lesson", achievementTapOnMissionBtn, false, "GoalsButton", StateID::AchievementState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::starsAchievedPerLevel[0] = 1;
    Enter(0, [&c] {
      Global::isUpgradeScreenOnBoardingDone.Set(true);
      Global::isAchievementOnBoardingDone.Set(c.achievementsLearnt);
    });
    OnBoarding& guide = Guide(c.step);
    HeardSounds sounds;
    Tap(c.button);
    driver.Wait(0.5);
    EXPECT_EQ(Current(), c.opens);
    EXPECT_EQ(sounds.Count(SoundState::SFX_BUTTON_TAP), 0) << "a lesson's tap is its own";
    guide.onBoardingPlaying = false;
  }
}

// The goals button tells the quests' reports where they were opened from.
TEST_F(LevelMapEntry, TheGoalsButtonSaysTheQuestsWereOpenedFromTheLevelMap) {
  struct Case {
    const char* what;
    bool lessonsDone;
    int step;
    std::optional<std::string> source;
    bool firstTime;
  };
  const Case cases[] = {
      {"quests learnt", true, defaultID, "Level_Selection", false},
      {"the quest lesson's tap", false, TapOnTheTrohpyToSeeYourQuests, "Level_Selection", true},
      {"quests not yet met", false, defaultID, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Enter(0, [&c] {
      Global::shouldActivateQuestForPlayer.Set(true);
      Global::autoEnableQuestPopup.Set(false);
      Global::IsQuestActivatedOnBoardingDone.Set(c.lessonsDone);
      Global::IsQuestClaimedOnBoardingDone.Set(c.lessonsDone);
    });
    OnBoarding& guide = Guide(c.step);
    Tap("GoalsButton");
    driver.Wait(0.5);
    EXPECT_EQ(Current(), StateID::AchievementState);
    EXPECT_EQ(Global::questSourceScreen, c.source);
    EXPECT_EQ(Global::questFTUE, c.firstTime);
    guide.onBoardingPlaying = false;
  }
}

// The notice shows once per player, on the first street, for a player who has
// reached the sale street's level while it is still locked and on sale.
TEST_F(LevelMapEntry, TheSaleNoticeShowsOnceToAPlayerWhoCanBuyTheSaleStreet) {
  const int sale = MapTables::SaleStreet();
  ASSERT_GE(sale, 0);
  const int level = Global::unlockCityExperienceLevel[static_cast<std::size_t>(sale)];
  struct Case {
    const char* what;
    bool on;
    int city;
    int playerLevel;
    bool owned;
    bool shows;
  };
  const Case cases[] = {
      {"on sale, the first street, level reached", true, 0, level, false, true},
      {"the sale switched off", false, 0, level, false, false},
      {"a level short", true, 0, level - 1, false, false},
      {"another street's map", true, 1, level, false, false},
      {"the street owned already", true, 0, level, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::isDiscountAvailableForCity = c.on;
    Global::citiesUnlocked[static_cast<std::size_t>(sale)] = c.owned;
    LevelSelection& map = Enter(c.city, [&c] {
      PlayerExperience::SetPL(c.playerLevel);
      Global::IsLocationDiscountShown.Set(false);
      Global::LocationDiscountStartTime.Set("");
    });
    EXPECT_EQ(Shown(map.locationDiscountPopUp), c.shows);
    EXPECT_EQ(Global::IsLocationDiscountShown.Get(), c.shows);
    EXPECT_EQ(Global::LocationDiscountStartTime.Get().empty(), !c.shows);
    if (!c.shows) continue;
    EXPECT_EQ(map.locationDiscountPopUpTimer->text, "0d:7h:59m");
    // Closed, and not shown again on the next visit.
    HeardSounds sounds;
    Tap("LocationDiscountPopUp/Window/Content/OkButton");
    EXPECT_FALSE(Shown(map.locationDiscountPopUp));
    EXPECT_EQ(sounds.Count(SoundState::SFX_BUTTON_TAP), 1);
    map.OnExit();
    map.OnEnter();
    EXPECT_FALSE(Shown(map.locationDiscountPopUp));
  }
}

// The sale's count ends once its eight hours have passed.
TEST_F(LevelMapEntry, TheSaleNoticesCountEndsAfterEightHours) {
  const int sale = MapTables::SaleStreet();
  Global::isDiscountAvailableForCity = true;
  LevelSelection& map =
      Enter(0, [sale] { PlayerExperience::SetPL(Global::unlockCityExperienceLevel[static_cast<std::size_t>(sale)]); });
  ASSERT_TRUE(Shown(map.locationDiscountPopUp));
  const platform::DateTime now = platform::Services::Clock().LocalNow();
  Global::LocationDiscountStartTime.Set(Global::DateText(now - platform::TimeSpan(0, 7, 59, 50)));
  driver.Wait(0.3);
  EXPECT_EQ(map.locationDiscountPopUpTimer->text, "0d:0h:0m");
  EXPECT_FALSE(Global::LocationDiscountStartTime.Get().empty()) << "ten seconds are left";
  Global::LocationDiscountStartTime.Set(Global::DateText(now - platform::TimeSpan(0, 8, 0, 1)));
  driver.Wait(0.3);
  EXPECT_EQ(Global::LocationDiscountStartTime.Get(), "");
}

// The back key closes one thing a press, the sale notice first, and leaves only from a bare board.
TEST_F(LevelMapEntry, TheBackKeyClosesTheSaleNoticeAndMessagesBeforeLeaving) {
  const int sale = MapTables::SaleStreet();
  Global::isDiscountAvailableForCity = true;
  LevelSelection& map = Enter(0, [sale] {
    PlayerExperience::SetPL(Global::unlockCityExperienceLevel[static_cast<std::size_t>(sale)]);
    Global::isWelcomingOnBoardingDone.Set(true);
  });
  ASSERT_TRUE(Shown(map.locationDiscountPopUp));
  MainMenuState* title = MainMenuState::instance();
  ASSERT_NE(title, nullptr);
  title->DisplayNotificationPopUp(true, "a title", "a message");
  HeardSounds sounds;
  driver.Back();
  driver.Frames(1);
  EXPECT_FALSE(Shown(map.locationDiscountPopUp)) << "the sale notice closes first";
  EXPECT_TRUE(Shown(title->notificationPopUp));
  driver.Back();
  driver.Frames(1);
  EXPECT_FALSE(Shown(title->notificationPopUp));
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "still on the board";
  sounds.Forget();
  driver.Back();
  driver.Frames(1);
  EXPECT_TRUE(MenuSystem::isBackDisabled) << "the curtain closes towards the city map";
  EXPECT_EQ(sounds.Count(SoundState::SFX_BUTTON_TAP), 1) << "one tap for one press";
  driver.Wait(3.0);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

// The result's next-level button arms the save upload whether or not a next level follows.
TEST_F(LevelMapEntry, TheNextLevelButtonArmsTheSaveUpload) {
  struct Case {
    const char* what;
    int score;
    bool loads;
  };
  for (const Case& c : {Case{"a passed level", 100000, true}, Case{"a level not passed", 0, false}}) {
    SCOPED_TRACE(c.what);
    Global::starsAchievedPerLevel[0] = 1;
    LevelSelection& map = Enter();
    GooglePlayServices::isLoadCalled = false;
    GameManager::score = c.score;
    LevelSelection::ceshi = 0;
    const int loads = platform::SceneManager::LoadCount();
    map.SelectLevel_1();
    EXPECT_TRUE(GooglePlayServices::isLoadCalled);
    driver.Wait(0.5);
    EXPECT_EQ(platform::SceneManager::LoadCount() > loads, c.loads);
  }
  GooglePlayServices::isLoadCalled = false;
}

class LevelMapHold : public LevelMapFixture {};

// The second stop's lesson holds the board still, so the stop stays under the hand, until it is tapped.
TEST_F(LevelMapHold, TheBoardStandsStillUnderTheSecondStopsLessonUntilItsStopIsTapped) {
  Global::starsAchievedPerLevel[0] = 2;
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel2);
  driver.Frames(2);
  LevelSelection* map = MenuSystem::instance()->node().GetComponent<LevelSelection>();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->levelSelectionScrollRect->Enabled());
  FollowHand();
  EXPECT_TRUE(map->levelSelectionScrollRect->Enabled());
}

}  // namespace
}  // namespace kalvette::testing
