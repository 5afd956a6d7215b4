// The city map and the level map, driven as a player drives them: touches and
// the back key, from the title to a level, through the weekly challenge.

#include <tuple>

#include "analytics/analytics_manager.h"
#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "events/seasonal_event_manager.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "map/weekly_challenge.h"
#include "missions/mission_keys.h"
#include "missions/new_mission_manager.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "services/cust_support.h"
#include "shell/connectivity.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/config_response.h"
#include "startup/google_play_services.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "upgrades/street_cards.h"

namespace kalvette::testing {
namespace {

class MapScreens : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ClearProgress();
    language_ = Localization::language();
  }
  void TearDown() override {
    ClearProgress();
    Localization::SetLanguage(language_);
    ShellTest::TearDown();
  }
  std::string language_;
  std::string LabelText(const std::string& node) {
    const platform::Node* n = driver.Find(node);
    const auto* label = n ? n->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : "(not shown)";
  }
  // The sprites the unlock popup's ingredient pictures show, in order.
  std::vector<std::string> IngredientPictures() {
    std::vector<std::string> names;
    for (const char* spot : {"IngredientImage1", "IngredientImage2"}) {
      const platform::Node* n = driver.Find(std::string("CityLockedPopUp/Window/Content/") + spot);
      const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
      if (image && image->sprite) names.push_back(image->sprite->name);
    }
    return names;
  }
  // A street's first two ingredient cards open from its start, at the look of their first upgrade.
  static std::vector<std::string> FirstOpenIngredients(int city) {
    std::vector<std::string> names;
    for (const UpgradeCard& card : Street::At(city).Cards()->cards) {
      if (card.kind == Global::KitchenUpgradeKind::kIngredient && !card.unlocked && names.size() < 2)
        names.push_back(card.picture + "1");
    }
    return names;
  }
  static void ClearProgress() {
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerChallangeLevel = {};
    Global::isChallangeCompleted = {};
    Global::isChallangeUnlocked = {};
    Global::isChallengeEnabled = {};
    Global::latestLevelUnlocked = Global::Filled(1);
    Global::isCarnivalChallengeOn = false;
    Global::preCityIDForEnableChallenge = -1;
    CitySelectionState::isChallengeOverPopUpShown = false;
  }
  // The street's level map, as the city map's play button leaves the intent.
  void OnLevelMap() {
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
  }
  // Back on the city map, as the curtain brings the player there.
  void ToCityMap() {
    Global::loadCitySelectionState = true;
    platform::SceneManager::Load("MainMenu");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
  }
  void StartAt(const std::string& now, std::filesystem::path profile = {}) {
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.now = now;
    options.profile = std::move(profile);
    options.registerMoreScenes = RegisterShellScenes;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
};

TEST_F(MapScreens, TouchesLeadFromTheTitleThroughTheMapAndTheLevelMapIntoALevel) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState) << "the title hands over to the map";
  Tap("City_1");
  driver.Wait(0.5);
  ASSERT_TRUE(Visible("StatScreen/Window")) << driver.Tree();
  Tap("StatPlayButton");
  driver.Wait(3.0);
  ASSERT_EQ(SceneName(), "City1");
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  driver.Wait(1.0);
  Tap("Level_1");
  driver.Wait(3.0);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(Global::levelNumber, 1);
  EXPECT_EQ(GameManager::levelNumber, 0);
}

// The curtain closing over the map takes no more screens: the goals button, touched before the clouds
// reach it, left the change with a screen that leads nowhere, and the map came back under the closed curtain.
TEST_F(MapScreens, TheGoalsButtonWaitsWhileTheCurtainClosesOverTheMap) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  Menu().CloudStateTransition(0);  // as the map's ways into a street close it
  driver.Frames(2);
  Tap("GoalsButton");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  driver.Wait(2.5);
  EXPECT_EQ(SceneName(), "City1") << "the closed curtain leads into the street";
}

TEST_F(MapScreens, ThePartyBusWaitsWhileTheCurtainClosesOverTheMap) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  ASSERT_TRUE(Visible("PartyBusButton")) << driver.Tree();
  Menu().CloudStateTransition(0);  // as the map's ways into a street close it
  driver.Frames(2);
  Tap("PartyBusButton");
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  driver.Wait(2.5);
  EXPECT_EQ(SceneName(), "City1") << "the closed curtain leads into the street";
}

// The stat screen tells the reports what the player did next: back to the map, or on into the first street.
TEST_F(MapScreens, TheStatScreenSaysWhereThePlayerWentNext) {
  Start("MainMenu");
  driver.Wait(1.0);
  Global::nextAction.reset();
  Tap("City_1");
  driver.Wait(0.5);
  // The street's name between two of what it cooks with.
  std::vector<std::string> pictures;
  for (const char* spot : {"IngredientImage1", "IngredientImage2"}) {
    const platform::Node* n = driver.Find(std::string("StatScreen/Window/Header/") + spot);
    const auto* image = n ? n->GetComponent<platform::UiImage>() : nullptr;
    if (image && image->sprite) pictures.push_back(image->sprite->name);
  }
  ASSERT_EQ(FirstOpenIngredients(0).size(), 2u);
  EXPECT_EQ(pictures, FirstOpenIngredients(0)) << driver.Tree();
  Tap("StatScreen/Window/CloseButton");
  EXPECT_EQ(Global::nextAction, "GoBackToCitySelection");
  driver.Wait(0.5);
  Tap("City_1");
  driver.Wait(0.5);
  Global::loadTime = 0;
  Tap("StatPlayButton");
  EXPECT_EQ(Global::nextAction, "GoToLevelSelection");
  EXPECT_GT(Global::loadTime, 0.f) << "the load into the street is timed from the tap";
  Global::nextAction.reset();
}

// The stat screen's ways to the street's upgrade screens tell the reports where the player went.
TEST_F(MapScreens, TheStatScreensUpgradeButtonsSayWhichUpgradeScreenThePlayerWentTo) {
  for (auto [button, action, screen] :
       {std::tuple{"ExteriorButton", "GoToExteriorUpgrades", StateID::ExteriorUpgradeState},
        std::tuple{"KitchenButton", "GoToKitchenUpgrades", StateID::UpgradeMenuState}}) {
    SCOPED_TRACE(button);
    driver.Stop();
    ResetRun();
    ClearProgress();
    Start("MainMenu");
    driver.Wait(1.0);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());  // the upgrade rows behind the two buttons
    Global::isUpgradeScreenOnBoardingDone.Set(true);     // the buttons show from then on
    Tap("City_1");
    driver.Wait(0.5);
    Tap(button);
    driver.Wait(3.0);
    ASSERT_EQ(Current(), screen);
    EXPECT_EQ(Global::nextAction, action);
    EXPECT_FALSE(CitySelectionState::upgradeScreenFromMap) << "taken by the screen it led to";
    Global::nextAction.reset();
  }
}

// Beside the kitchen's and the truck's progress the stat screen shows what the upgrades give and how many
// missions and goals are done, each as a whole percentage.
TEST_F(MapScreens, TheStatScreenShowsEveryShareAsAWholePercentage) {
  Start("MainMenu");
  driver.Wait(1.0);
  if (NewMissionManager::_newMissionLIst.empty()) ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  const auto& missions = NewMissionManager::_newMissionLIst;
  ASSERT_FALSE(missions.empty());
  const int count = static_cast<int>(missions[0].size());
  ASSERT_GT(count, 1);
  PlayerPrefsX::SetBool(KeysOfMission(0, 0).unlocked, true);  // one of the pasta street's missions done
  Tap("City_1");
  driver.Wait(0.5);
  auto shown = [&](const std::string& row) {
    const platform::Node* n = driver.Find("StatScreen/Window/Content/" + row + "/Bar/Label");
    const auto* label = n ? n->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : std::string("(not shown)");
  };
  EXPECT_EQ(shown("Missions"), std::to_string(100 / count) + "%") << "truncated, not rounded";
  for (const char* row : {"Kitchen", "PriceIncrease", "TimeDecrease", "Achievements", "Exterior", "ExtraCustomer",
                          "WaitTime", "TipTime", "TipAmount"}) {
    SCOPED_TRACE(row);
    const std::string text = shown(row);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '%');
    const int percent = std::stoi(text);
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 100);
  }
  PlayerPrefsX::SetBool(KeysOfMission(0, 0).unlocked, false);
}

TEST_F(MapScreens, ALockedLevelRefusesAndWritesNothing) {
  struct Case {
    const char* what;
    int firstLevelStars;
    const char* tapped;
    bool starts;
  };
  const Case cases[] = {
      {"the second level before the first has a star", 0, "Level_2", false},
      {"a level further on", 1, "Level_3", false},
      {"the second level once the first has a star", 1, "Level_2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.Stop();
    ResetRun();
    ClearProgress();
    Global::starsAchievedPerLevel[0] = c.firstLevelStars;
    OnLevelMap();
    Global::levelNumber = 7;  // what the last level left
    GameManager::levelNumber = 6;
    Tap(c.tapped);
    EXPECT_EQ(Global::isGamePlayState, c.starts);
    EXPECT_EQ(MenuSystem::isLevelClicked, c.starts);
    EXPECT_EQ(MenuSystem::isBackDisabled, c.starts) << "the curtain closes only for a start";
    if (!c.starts) {
      EXPECT_EQ(Global::levelNumber, 7);
      EXPECT_EQ(GameManager::levelNumber, 6);
    }
  }
}

TEST_F(MapScreens, ATapOnTheButtonRowWhileTheCurtainClosesIsIgnored) {
  OnLevelMap();
  std::string error;
  const std::optional<glm::vec2> back = driver.Centre("BackButton", &error);
  ASSERT_TRUE(back) << error;
  Tap("Level_1");
  driver.Frames(10);
  driver.TouchAt(*back, true);
  driver.Frames(2);
  driver.TouchAt(*back, false);
  driver.Wait(3.0);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::InGameState) << "the level chosen first goes on";
}

// The channel plug-in, recording what it is told.
class RecordingChannel : public PluginActivity {
 public:
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    std::string call(method);
    for (const std::string& arg : args) call += " " + arg;
    calls.push_back(call);
  }
  std::optional<PluginMessage> Poll() override { return std::nullopt; }
  std::vector<std::string> calls;
};

TEST_F(MapScreens, TheButtonRowReportsItsUpgradeScreensAndRefusesWhileALevelUpIsOwed) {
  struct Case {
    const char* button;
    const char* report;
    StateID opens;
  };
  for (const Case& c : {Case{"KitchenButton", "Data_Event fc_kitchen", StateID::UpgradeMenuState},
                        Case{"ExteriorButton", "Data_Event fc_peripherals", StateID::ExteriorUpgradeState}}) {
    SCOPED_TRACE(c.button);
    for (bool owed : {true, false}) {
      driver.Stop();
      ResetRun();
      Global::starsAchievedPerLevel[0] = 1;
      OnLevelMap();
      Global::isUpgradeScreenOnBoardingDone.Set(true);  // the buttons come with their first lesson
      driver.Frames(1);
      RecordingChannel channel;
      platform::CreateNode("PluginHalvorn").AddComponent<PluginHalvorn>();
      PluginHalvorn::_plugin = &channel;
      Global::isPlayerLevelUp.Set(owed);
      // An owed level-up shows at once, and the popup in view takes the tap.
      if (owed) driver.Frames(2);
      Tap(c.button);
      driver.Wait(0.5);
      PluginHalvorn::_plugin = nullptr;
      if (owed) {
        EXPECT_EQ(Current(), StateID::LevelSelectionState) << "refused while the level-up popup is in view";
        EXPECT_TRUE(channel.calls.empty());
        continue;
      }
      EXPECT_EQ(Current(), c.opens);
      EXPECT_NE(std::find(channel.calls.begin(), channel.calls.end(), c.report), channel.calls.end());
    }
  }
  Global::isPlayerLevelUp.Set(false);
}

// A level-up earned where no screen announced it (the experience icon of a goal landed under a lesson,
// after the goals were closed) shows as soon as the curtain has opened, and the truck starts the next
// level once it is collected; before, the map refused every level with nothing on screen to say why.
TEST_F(MapScreens, AnOwedLevelUpShowsOnceTheCurtainIsOpenAndTheTruckGoesOnAfterIt) {
  OnLevelMap();
  MainMenuState& title = *MainMenuState::instance();
  MenuSystem::isBackDisabled = true;
  Global::isPlayerLevelUp.Set(true);
  driver.Wait(0.5);
  EXPECT_FALSE(Shown(title.playerLevelUpScreen)) << "not behind a closing curtain";
  MenuSystem::isBackDisabled = false;
  driver.Wait(0.5);
  ASSERT_TRUE(Shown(title.playerLevelUpScreen) || Shown(title.newCityUnlockLevelUpScreen)) << driver.Tree();
  Tap("CollectButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  Tap("Truck");
  driver.Wait(3.0);
  EXPECT_EQ(Current(), StateID::InGameState);
}

// A level-up over the goals shows one close button, its own; the goals' comes back once it is collected.
TEST_F(MapScreens, ALevelUpOverTheGoalsShowsOneCloseButton) {
  OnLevelMap();
  Tap("GoalsButton");
  driver.Wait(1);
  ASSERT_TRUE(Visible("GoalsScreen/Window/CloseButton")) << driver.Tree();
  Global::isPlayerLevelUp.Set(true);
  driver.Wait(1);
  ASSERT_TRUE(Visible("PlayerLevelUpScreen/Window/CloseButton") ||
              Visible("NewCityUnlockLevelUpScreen/Window/CloseButton"))
      << driver.Tree();
  EXPECT_FALSE(Visible("GoalsScreen/Window/CloseButton")) << "two crosses side by side";
  Tap("CollectButton");
  driver.Wait(0.5);
  EXPECT_TRUE(Visible("GoalsScreen/Window/CloseButton"));
}

// Experience for two level-ups comes in one grant: the first is shown, and collecting it settles the
// second at once, so the bar never stands full ("100 / 100") with its level-up held back.
TEST_F(MapScreens, ExperienceForTwoLevelUpsShowsBothOneAfterTheOther) {
  OnLevelMap();
  const PlayerXP& curve = PlayerExperience::Curve();
  PlayerExperience::SetPL(1);
  PlayerExperience::SetPX(curve.target.at(0) + curve.target.at(1) + 5);
  PlayerExperience::CalculatePlayerExperience();
  for (int level : {2, 3}) {
    SCOPED_TRACE(level);
    driver.Wait(0.5);
    ASSERT_TRUE(Visible("CollectButton")) << driver.Tree();
    EXPECT_EQ(PlayerExperience::PL(), level);
    Tap("CollectButton");
  }
  driver.Wait(0.5);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  EXPECT_EQ(MainMenuState::instance()->menuHudPlayerXpCurrentProgress->text,
            "5 / " + std::to_string(curve.target.at(2)));
}

TEST_F(MapScreens, TheNextLevelButtonStopsAtTheEndOfAFifteenLevelBoard) {
  OnLevelMap();
  Global::isChallangeUnlocked[0] = Global::isChallengeEnabled[0] = true;
  CitySelectionState::isPlayButtonClicked = false;
  for (int i = 0; i < 15; ++i) Global::starsAchievedPerChallangeLevel[i] = 1;
  GameManager::score = 100000;
  LevelSelection::ceshi = 14;
  const int loads = platform::SceneManager::LoadCount();
  Menu().node().GetComponent<LevelSelection>()->SelectLevel_1();
  driver.Wait(0.5);
  EXPECT_EQ(platform::SceneManager::LoadCount(), loads) << "no sixteenth level";
  EXPECT_FALSE(Global::isGamePlayState);
}

TEST_F(MapScreens, TheBackKeyClosesOnePopupAPressAndLeavesOnlyFromABareMap) {
  Start("MainMenu");
  driver.Wait(1.0);
  Tap("City_1");
  MainMenuState::instance()->DisplayTextPopUp(true, "a message over the stat screen", true, 0);
  driver.Wait(0.5);
  CitySelectionState& map = *CitySelectionState::instance();
  driver.Back();
  driver.Frames(1);
  EXPECT_FALSE(Shown(MainMenuState::instance()->textPopUp));
  EXPECT_TRUE(Shown(map.stats.statScreen));
  driver.Back();
  driver.Frames(1);
  EXPECT_FALSE(Shown(map.stats.statScreen));
  EXPECT_FALSE(Shown(map.pressAgainToExit)) << "a press that closed a popup is used up";
  driver.Wait(2.0);
  EXPECT_FALSE(platform::Engine::QuitRequested());

  driver.Back();
  driver.Frames(1);
  EXPECT_TRUE(Shown(map.pressAgainToExit));
  driver.Wait(3.5);
  EXPECT_FALSE(Shown(map.pressAgainToExit)) << "the hint goes after three seconds";
  EXPECT_FALSE(platform::Engine::QuitRequested());
}

// While the barbecue street's sale runs, buying it charges the halved prices
// the sale shows; without the sale the same wallet falls short, and the
// message leads to the store.
TEST_F(MapScreens, TheBarbecueStreetOnSaleIsBoughtForHalfItsPrice) {
  const int coins = Global::unlockCityCoinsRequired[6] / 2;
  const int gems = Global::unlockCityGemsRequired[6] / 2;
  for (bool sale : {false, true}) {
    SCOPED_TRACE(sale ? "on sale" : "full price");
    Global::citiesUnlocked[6] = false;
    Global::isDiscountAvailableForCity = sale;
    Start("MainMenu");
    driver.Wait(1.0);
    Global::LocationDiscountStartTime.Set(sale ? Global::DateText(platform::Services::Clock().LocalNow()) : "");
    PlayerExperience::SetPL(Global::unlockCityExperienceLevel[6]);
    GameManager::SetTC(coins);
    GameManager::SetTG(gems);
    // The barbecue street's card lies past the screen's right edge at the start: the map is dragged there.
    driver.DragBetween({1000, 420}, {600, 420}, 0.3);
    driver.Wait(0.5);
    Tap("City_7");
    driver.Wait(0.5);
    // The popup counts the sale down; the street's art ships with the game.
    EXPECT_EQ(driver.Find("CityLockedPopUp/Window/Content/SaleTimer") != nullptr, sale);
    if (sale) EXPECT_EQ(LabelText("CityLockedPopUp/Window/Content/SaleTimer/Timer/Text").substr(0, 5), "0d:7h");
    EXPECT_EQ(LabelText("CityLockedPopUp/Window/Content/Download/Text"), Localization::Get("mapDownloadNone"));
    // So its ingredients are pictured beside its dish, as its upgrade screen starts them.
    EXPECT_EQ(IngredientPictures(), FirstOpenIngredients(6));
    Tap("Content/UnlockButton");
    EXPECT_EQ(Global::citiesUnlocked[6], sale);
    EXPECT_EQ(GameManager::TC(), sale ? 0 : coins);
    EXPECT_EQ(GameManager::TG(), sale ? 0 : gems);
    // Short of coins, the message offers the store on its coin tab.
    const CitySelectionState& map = *CitySelectionState::instance();
    EXPECT_EQ(Shown(map.storeOkButton), !sale);
    if (!sale) EXPECT_EQ(map.storeID, 0);
    driver.Stop();
  }
  Global::citiesUnlocked[6] = false;
  Global::isDiscountAvailableForCity = false;
  Global::LocationDiscountStartTime.Set("");
}

// An open street's card shows its stars and its levels above the card's thick lower rim, where a
// "20/40" was cut by the card's edge, on a squarer screen as on a wide one.
TEST_F(MapScreens, AnOpenCardsCountsStandClearOfItsLowerRim) {
  constexpr float kRim = 18;  // the drawn rim and shadow along the card's foot, in layout pixels
  for (glm::ivec2 screen : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Start("MainMenu", screen);
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    const platform::Node* card = driver.Find("City_1");
    ASSERT_NE(card, nullptr);
    const glm::vec4 c = card->GetComponent<platform::UiRect>()->ScreenRect();
    const float scale = c.w / 232;  // the card's layout height
    for (const char* row : {"City_1/Unlock/StarRow/Stars/Text", "City_1/Unlock/LevelRow/Levels/Text"}) {
      const platform::Node* label = driver.Find(row);
      ASSERT_NE(label, nullptr) << row;
      const glm::vec4 r = label->GetComponent<platform::UiRect>()->ScreenRect();
      EXPECT_GE((c.y + c.w - (r.y + r.w)) / scale, kRim) << row << " runs into the card's rim";
      EXPECT_GE(r.y, c.y) << row;
    }
    driver.Stop();
  }
}

// A street finished with a star on every level is congratulated once, but
// never over the daily reward: the popup waits until the map asks again.
TEST_F(MapScreens, TheStreetFinishedPopupWaitsBehindTheDailyReward) {
  for (int i = 0; i < Global::kLevelsPerCity; ++i) Global::starsAchievedPerLevel[i] = 1;
  Global::lastLevelPopUpShowedPerCity[0] = false;
  Global::lastLevelPopUpShowedPerCityWithAll3StarComplete[0] = false;
  Global::isShowingDailyReward = true;
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  CitySelectionState& map = *CitySelectionState::instance();
  EXPECT_FALSE(Shown(map.allLevelsCompletedPopUp)) << "not over the daily reward";
  EXPECT_FALSE(Global::lastLevelPopUpShowedPerCity[0]) << "still owed";

  Global::isShowingDailyReward = false;
  map.ShowAllLevelsCompletePopUp();
  EXPECT_TRUE(Shown(map.allLevelsCompletedPopUp));
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCity[0]);
  map.DisableAllLevelComplete();
  Global::allLevelComplete = true;
  map.ShowAllLevelsCompletePopUp();
  EXPECT_FALSE(Shown(map.allLevelsCompletedPopUp)) << "once a street";
  Global::lastLevelPopUpShowedPerCity[0] = false;
  Global::allLevelComplete = false;
}

// A street bought on the map goes up with the next save and is reported as
// spent: the spend with its name, and the streets owned before it.
TEST_F(MapScreens, AStreetBoughtOnTheMapArmsTheUploadAndReportsTheSpend) {
  Global::citiesUnlocked[2] = false;
  Start("MainMenu");
  driver.Wait(1.0);
  GooglePlayServices::isLoadCalled = false;
  CustSupport::isCityUnlockedUsingCustomerSupport = true;
  PlayerExperience::SetPL(Global::unlockCityExperienceLevel[2]);
  const int coins = Global::unlockCityCoinsRequired[2], gems = Global::unlockCityGemsRequired[2];
  GameManager::SetTC(coins);
  GameManager::SetTG(gems);
  Tap("City_3");
  driver.Wait(0.5);
  // The popup shows the street's dish and the size of its art's download.
  EXPECT_EQ(LabelText("CityLockedPopUp/Window/Content/Download/Text"),
            Localization::ReplaceLocalize("mapDownloadSize", "XX", "5.6 MB"));
  const platform::Node* dish = driver.Find("CityLockedPopUp/Window/Content/DishImage");
  ASSERT_TRUE(dish);
  const auto* picture = dish->GetComponent<platform::UiImage>();
  ASSERT_TRUE(picture && picture->sprite);
  EXPECT_EQ(picture->sprite->name, "StreetDish2");
  EXPECT_TRUE(IngredientPictures().empty()) << "no ingredients while the street's art is not on the device";
  Tap("Content/UnlockButton");
  ASSERT_TRUE(Global::citiesUnlocked[2]);
  EXPECT_TRUE(GooglePlayServices::isLoadCalled);
  EXPECT_FALSE(CustSupport::isCityUnlockedUsingCustomerSupport);
  EXPECT_EQ(Global::sinkType, "Location Unlock");
  EXPECT_EQ(Global::currencySunkNameForSwrve, "location_unlock." + AnalyticsManager::GetCityNameBasedOnID(2));
  Global::citiesUnlocked[2] = false;
  GooglePlayServices::isLoadCalled = false;
}

// The statistics screen's ways to the upgrade screens show while a level is
// left to buy there, each marked while the wallet pays for one.
TEST_F(MapScreens, TheStatScreensUpgradeButtonsShowWhatIsLeftAndMarkWhatIsAffordable) {
  Global::starsAchievedPerLevel[0] = Global::starsAchievedPerLevel[1] = 1;  // the third level is open
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  GameManager::SetTC(0);
  GameManager::SetTG(0);
  Tap("City_1");
  driver.Wait(0.5);
  EXPECT_TRUE(Visible("StatScreen/Window/Content/KitchenButton"));
  EXPECT_FALSE(Visible("KitchenButton/UpgradeIndicator"));
  EXPECT_TRUE(Visible("ExteriorButton/UpgradeIndicator")) << "the speakers' first level is free";

  for (InteriorUpgrade& item : UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade) {
    item.upgradeLevel = item.maxUpgradeLevel;
  }
  GameManager::SetTC(10'000'000);
  CitySelectionState::instance()->HideStatScreen();
  Tap("City_1");
  driver.Wait(0.5);
  EXPECT_TRUE(Visible("KitchenButton/UpgradeIndicator"));
  EXPECT_FALSE(Visible("ExteriorButton")) << "every exterior item is at its best";
}

// Before the upgrade lesson the first street's buttons wait for its third
// level and the coins for the lesson's item; the truck's mark waits for the
// lesson and that level, the kitchen's for either.
TEST_F(MapScreens, TheFirstStreetsUpgradeButtonsAndMarksFollowItsUpgradeLesson) {
  struct Case {
    const char* what;
    bool lessonDone;
    int starredLevels;
    bool buttons, kitchenMark, exteriorMark;
  };
  const Case cases[] = {
      {"before the lesson, the second level open", false, 1, false, false, false},
      {"before the lesson, the third level open", false, 2, true, true, false},
      {"after the lesson, on the first level", true, 0, true, true, false},
      {"after the lesson, the third level open", true, 2, true, true, true},
  };
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::isUpgradeScreenOnBoardingDone.Set(c.lessonDone);
    Global::starsAchievedPerLevel = {};
    for (int i = 0; i < c.starredLevels; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 1;
    GameManager::SetTC(100'000);
    GameManager::SetTG(100);
    Tap("City_1");
    driver.Wait(0.5);
    EXPECT_EQ(Visible("StatScreen/Window/Content/KitchenButton"), c.buttons);
    EXPECT_EQ(Visible("StatScreen/Window/Content/ExteriorButton"), c.buttons);
    EXPECT_EQ(Visible("KitchenButton/UpgradeIndicator"), c.kitchenMark);
    EXPECT_EQ(Visible("ExteriorButton/UpgradeIndicator"), c.exteriorMark);
    CitySelectionState::instance()->HideStatScreen();
  }
  Global::isUpgradeScreenOnBoardingDone.Set(false);
}

// The seasonal event chosen on the map opens its street's stat screen with the
// event's panel: its name, its fifteen-star road, its reward and its countdown.
// Offline the map says the event needs the network in place of the screen.
TEST_F(MapScreens, TheSeasonalEventsStreetShowsItsChallengePanelAndNeedsTheNetwork) {
  Start("MainMenu");
  driver.Wait(1.0);
  CitySelectionState& map = *CitySelectionState::instance();
  Global::citiesUnlocked[1] = true;
  SeasonalEventManager::isSeasonalEventRunning = true;
  SeasonalEventManager::IsSeasonalEventClicked = 1;
  // Joined, with half of the player's five days left.
  Global::EventParticipated.Set(true);
  Global::seasonalEventEndDate.Set(Global::DateText(SessionHandler::CurrentTimeFromServer().AddHours(60)));
  for (int level : {0, 1, 4}) VX_Data::SetInt("starsAchievedPerSeasonalEventLevel" + std::to_string(level), 0);
  Global::starsAchievedPerSeasonalEvent = {};
  for (int level : {0, 1, 4}) Global::starsAchievedPerSeasonalEvent[static_cast<std::size_t>(level)] = 2;
  Global::SaveEventStarsAchievedPerLevel();
  map.SetStatScreen(1);
  driver.Wait(0.5);
  ASSERT_TRUE(Shown(map.stats.statScreen));
  EXPECT_TRUE(Shown(map.stats.challangestatScreen));
  EXPECT_EQ(map.stats.challengeTitle->text, Localization::Get("seasonalEventName"));
  EXPECT_EQ(map.stats.completeLevelstext->text, "3/15");
  EXPECT_EQ(map.stats.coinReward->text, "30000");
  EXPECT_EQ(map.stats.gemReward->text, "30");
  EXPECT_EQ(map.stats.challangeTimer->text.substr(0, 6), "2d:11h") << "60 hours, less the second just gone";
  EXPECT_NEAR(map.stats.challangeTimerProgressBar->fillAmount, 0.5f, 0.01f);
  map.HideStatScreen();

  Connectivity::SetReachability(NetworkReachability::NotReachable);
  map.SetStatScreen(1);
  driver.Wait(0.5);
  EXPECT_FALSE(Shown(map.stats.statScreen));
  MainMenuState& title = *MainMenuState::instance();
  EXPECT_TRUE(Shown(title.notificationPopUp));
  EXPECT_EQ(title.notificationText->text, Localization::Get("onlineToParticipateInChallenge"));
  EXPECT_TRUE(CitySelectionState::challengeOfflinePopupActive);
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  CitySelectionState::challengeOfflinePopupActive = false;
  SeasonalEventManager::isSeasonalEventRunning = false;
  SeasonalEventManager::IsSeasonalEventClicked = 0;
  Global::EventParticipated.Set(false);
  Global::seasonalEventEndDate.Set("");
  Global::starsAchievedPerSeasonalEvent = {};
  Global::SaveEventStarsAchievedPerLevel();
  Global::citiesUnlocked[1] = false;
}

TEST_F(MapScreens, TheCareerScreensBackKeyClosesAMessageBeforeLeaving) {
  Start("MainMenu");
  driver.Wait(1.0);
  Menu().changeState(StateID::CareerState, true);
  driver.Wait(0.3);
  MainMenuState::instance()->DisplayNotificationPopUp(true, "a title", "a message over the career");
  driver.Back();
  driver.Frames(1);
  EXPECT_FALSE(Shown(MainMenuState::instance()->notificationPopUp));
  EXPECT_EQ(Current(), StateID::CareerState);
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

TEST_F(MapScreens, TheCookOffsShortageAsksToTheStoreAndTakesNothing) {
  struct Case {
    const char* what;
    int coinsShort, gemsShort;
    const char* message;
    int storeID;
  };
  const Case cases[] = {
      {"a coin short", 1, 0, "Not Enough Coins. Visit Store?", 0},
      {"a gem short", 0, 1, "Not Enough Gems. Visit Store?", 1},
      {"both short: the coins are named", 1, 1, "Not Enough Coins. Visit Store?", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.Stop();
    ResetRun();
    StartAt("2027-01-08T12:00:00");
    for (int i = 0; i < 20; ++i) Global::starsAchievedPerLevel[i] = 1;
    Global::SaveStarsAchievedPerLevel();
    PlayerExperience::SetPL(5);
    const int coins = Global::challengeCoinCost[0] - c.coinsShort;
    const int gems = Global::challengeGemCost[0] - c.gemsShort;
    GameManager::SetTC(coins);
    GameManager::SetTG(gems);
    Global::isCarnivalChallengeOn = true;
    WeeklyChallenge::AdoptTrigger("2027-01-07 00:00:00", WeeklyChallenge::Now());
    ToCityMap();
    CitySelectionState& map = *CitySelectionState::instance();
    ASSERT_TRUE(Shown(map.challenge.participate));
    Localization::SetLanguage("English");
    Tap("ParticipateButton");
    driver.Wait(0.3);
    MainMenuState& title = *MainMenuState::instance();
    EXPECT_TRUE(Shown(title.textPopUp));
    EXPECT_EQ(title.popupText->text, c.message);
    EXPECT_EQ(map.storeID, c.storeID);
    EXPECT_EQ(GameManager::TC(), coins);
    EXPECT_EQ(GameManager::TG(), gems);
    EXPECT_FALSE(WeeklyChallenge::BoughtIn(0));
  }
}

// A street short of the levels the cook-off asks for says which and how many, to the end of its
// sentence, under its greyed button.
TEST_F(MapScreens, TheCookOffShortOfLevelsSaysWhatItNeedsToTakePart) {
  StartAt("2027-01-08T12:00:00");
  for (int i = 0; i < 10; ++i) Global::starsAchievedPerLevel[i] = 1;
  Global::SaveStarsAchievedPerLevel();
  PlayerExperience::SetPL(5);
  GameManager::SetTC(Global::challengeCoinCost[0]);
  GameManager::SetTG(Global::challengeGemCost[0]);
  Global::isCarnivalChallengeOn = true;
  WeeklyChallenge::AdoptTrigger("2027-01-07 00:00:00", WeeklyChallenge::Now());
  ToCityMap();
  CitySelectionState& map = *CitySelectionState::instance();
  ASSERT_TRUE(Shown(map.challenge.participate));
  EXPECT_FALSE(Shown(map.challenge.participateEnabled));
  ASSERT_TRUE(map.challenge.requirementText);
  EXPECT_EQ(map.challenge.requirementText->text, Localization::Get("carnivalRequirementComplete") + " " +
                                                     std::to_string(WeeklyChallenge::RequiredLevels(0)) + " " +
                                                     Localization::Get("carnivalRequirementLevelsOf") + " " +
                                                     Localization::Get("pastaStreet") + " " +
                                                     Localization::Get("carnivalRequirementToParticipate"));
  EXPECT_EQ(GameManager::TC(), Global::challengeCoinCost[0]);
  EXPECT_FALSE(WeeklyChallenge::BoughtIn(0));
}

TEST_F(MapScreens, ALockedStreetsPopupSaysWhichLevelUnlocksIt) {
  Start("MainMenu");
  Localization::SetLanguage("English");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  Tap("City_2");  // the pizza street, opened at player level 4
  driver.Wait(0.5);
  CitySelectionState& map = *CitySelectionState::instance();
  ASSERT_TRUE(Shown(map.cityUnlockInfoObjects.cityLockedPopUp));
  EXPECT_EQ(map.cityUnlockInfoObjects.unlockInfoText->text, "Reach player level 4\n to unlock");
}

// A street still being built says so on its card, even to a player past its level: "For sale!"
// would offer what its popup then refuses.
TEST_F(MapScreens, AStreetStillBeingBuiltSaysSoOnItsCardAtAnyLevel) {
  Start("MainMenu");
  Localization::SetLanguage("English");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  CitySelectionState& map = *CitySelectionState::instance();
  int planned = -1;
  for (int c = 0; c < static_cast<int>(map.cities.size()) && planned < 0; ++c)
    if (!Street::Of(c)) planned = c;
  if (planned < 0) GTEST_SKIP() << "every street has its kitchen";
  for (int level : {1, 60}) {
    PlayerExperience::SetPL(level);
    map.CheckCities();
    EXPECT_EQ(map.cities[static_cast<std::size_t>(planned)].lockText->text, "Coming soon") << "player level " << level;
  }
  EXPECT_EQ(map.cities[0].lockText->text, "For sale!") << "a built street past its level is for sale";
}

TEST_F(MapScreens, TwoChallengesInSuccessiveWindowsAreEachEnteredWonAndPaidOnce) {
  struct Window {
    const char* announced;  // three days before the trigger
    const char* open;       // a day after it
    const char* trigger;
  };
  const Window windows[] = {{"2027-01-05T12:00:00", "2027-01-08T12:00:00", "2027-01-07 00:00:00"},
                            {"2027-01-19T12:00:00", "2027-01-22T12:00:00", "2027-01-21 00:00:00"}};
  platform::testing::TempFolder scratch;  // of its own: runs side by side must not share it
  std::filesystem::path profile = scratch / "map-challenge";
  std::filesystem::remove_all(profile);
  int expectedCoins = 20000;
  bool first = true;
  for (const Window& w : windows) {
    SCOPED_TRACE(w.trigger);
    for (const char* now : {w.announced, w.open}) {
      driver.Stop();
      ResetRun();
      StartAt(now, profile);
      if (first) {
        for (int i = 0; i < 20; ++i) Global::starsAchievedPerLevel[i] = 1;
        Global::SaveStarsAchievedPerLevel();
        PlayerExperience::SetPL(5);
        GameManager::SetTC(expectedCoins);
        GameManager::SetTG(40);
        first = false;
      }
      // What the live-operations service says at the start.
      Global::isCarnivalChallengeOn = true;
      WeeklyChallenge::AdoptTrigger(w.trigger, WeeklyChallenge::Now());
      ToCityMap();
      CitySelectionState& map = *CitySelectionState::instance();
      if (now == w.announced) {
        EXPECT_TRUE(Shown(map.challenge.announcementButton));
        EXPECT_FALSE(Shown(map.challenge.participate));
        continue;
      }
      ASSERT_TRUE(Shown(map.challenge.participate)) << "the street's invitation opens by itself";
      Tap("ParticipateButton");
      driver.Wait(0.3);
      expectedCoins -= Global::challengeCoinCost[0];
      EXPECT_EQ(GameManager::TC(), expectedCoins);
      EXPECT_TRUE(WeeklyChallenge::BoughtIn(0));
      // The fifteen levels won, as the result screen stores them.
      for (int i = 0; i < 15; ++i) Global::starsAchievedPerChallangeLevel[i] = 2;
      Global::SaveChallangeStarsAchievedPerLevel();
      for (int visit = 0; visit < 2; ++visit) {
        ToCityMap();
        expectedCoins += visit == 0 ? Global::challengeCoinRewarded[0] : 0;
        EXPECT_EQ(GameManager::TC(), expectedCoins) << "visit " << visit;
        EXPECT_EQ(Shown(CitySelectionState::instance()->challenge.reward), visit == 0);
      }
    }
  }
  driver.Stop();
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace kalvette::testing
