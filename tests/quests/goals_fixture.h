#pragma once
// The goals screen and the achievements, reached as a player reaches them:
// the menu scene (city map) or a street scene (level map), with the shipped
// balance document, on a data folder that a test can close and open again
// like a player quitting and coming back. The platform's game services are a
// recorder of what is reported to them.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "missions/new_mission_manager.h"
#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/social_platform.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"

namespace kalvette::testing {

class RecordingSocial : public SocialPlatform {
 public:
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "chef"; }
  void Authenticate(Done done) override { done(signedIn); }
  void ReportProgress(std::string_view id, double percent, Done done) override {
    reports.emplace_back(id);
    done(accept);
  }
  void ReportScore(std::int64_t, std::string_view, Done) override {}
  void ShowAchievementsUI() override {}
  void ShowLeaderboardUI() override {}
  bool signedIn = true;
  bool accept = true;
  std::vector<std::string> reports;
};

class GoalsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FreshRun();
    std::string folder = (std::filesystem::temp_directory_path() / "kalvette-goals-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    profile_ = folder;
  }
  void TearDown() override {
    ShellTest::TearDown();
    SocialPlatform::Install(nullptr);
    FreshRun();
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }

  // What a new start of the program has: nothing of the last run in memory.
  void FreshRun() {
    CustomAchievementsManager::ResetRun();
    GPAchievementManager::ResetRun();
    AchievementsState::goalsBadges.clear();
    AchievementsState::comefromLevelSelection = AchievementsState::fromCitySelectionState = false;
    NewMissionManager::_newMissionLIst.clear();
    Global::starsAchievedPerLevel = {};
    Global::citiesUnlocked = {};
    Global::levelAllStars.clear();
    Global::isDishDumpInDustbinWhileEarningZero = Global::leaveBurntMealMoreThanAMinute = false;
    Global::isEarningDifferenceFromTargetIs200 = false;
    Global::noOfCustomerServedIn3Seconds = 0;
  }

  // Starts the game on scene (the menu scene lands on the city map), with the balance document read.
  void Boot(const std::string& scene = "MainMenu", bool offline = false) {
    playtest::DriverOptions options;
    options.firstScene = scene;
    options.now = "2027-01-07T12:00:00";
    options.language = "English";
    options.offline = offline;
    options.profile = profile_;
    options.registerMoreScenes = [] { RegisterShellScenes(); };
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    auto social = std::make_unique<RecordingSocial>();
    this->social = social.get();
    SocialPlatform::Install(std::move(social));
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    driver.Wait(0.3);
  }
  // The player quits and starts the game again.
  void Reopen(const std::string& scene = "MainMenu") {
    driver.Stop();
    SocialPlatform::Install(nullptr);
    ResetRun();
    FreshRun();
    Boot(scene);
  }
  // A street scene on its level map.
  void BootOnLevelMap(int city = 0) {
    Boot();
    EnterLevelMap(city);
  }
  void EnterLevelMap(int city = 0) {
    Global::isGamePlayState = false;
    Global::cityID = city;
    Global::TempCityID.Set(city);
    Global::loadLevelSelectionScreen = true;
    StoreProgressArrays();
    platform::SceneManager::Load("City" + std::to_string(city + 1));
    driver.Wait(1.8);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
  }

  CustomAchievements& Achievement(int id) { return *CustomAchievementsManager::Find(id); }
  int Coins() { return GameManager::TC(); }
  int Xp() { return PlayerExperience::PX(); }
  std::string Text(const std::string& node) {
    const platform::Node* n = driver.Find(node);
    const auto* label = n ? n->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : "(not shown)";
  }
  // The rows of a list from the top, by name.
  std::vector<std::string> RowOrder(const std::string& page, int first) {
    const platform::Node* rows = ScreenNode(page + "/List/Rows");
    std::vector<std::pair<float, std::string>> shown;
    for (int i = 0; rows && i < rows->ChildCount(); ++i) {
      const platform::Node* row = rows->Child(i);
      if (!row->ActiveSelf()) continue;
      shown.emplace_back(-row->GetComponent<platform::UiRect>()->anchoredPosition.y, row->name);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> names;
    for (int i = 0; i < first && i < static_cast<int>(shown.size()); ++i) names.push_back(shown[i].second);
    return names;
  }
  // A node of the goals screen by its path below the screen, shown or not.
  const platform::Node* ScreenNode(const std::string& path) {
    const AchievementsState* goals = AchievementsState::instance();
    const platform::Node* n = goals ? goals->achievementScreen.Get() : nullptr;
    std::size_t from = 0;
    while (n && from < path.size()) {
      const std::size_t slash = path.find('/', from);
      const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      const platform::Node* next = nullptr;
      for (int i = 0; i < n->ChildCount() && !next; ++i) {
        if (n->Child(i)->name == name) next = n->Child(i);
      }
      n = next;
      from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return n;
  }
  bool Shown(const std::string& path) {
    const platform::Node* n = ScreenNode(path);
    return n && n->ActiveInHierarchy();
  }
  void OpenGoalsFromCityMap() {
    Tap("GoalsButton");
    driver.Wait(0.4);
    ASSERT_EQ(Current(), StateID::AchievementState);
  }

  std::filesystem::path profile_;
  RecordingSocial* social = nullptr;
};

}  // namespace kalvette::testing
