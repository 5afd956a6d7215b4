// The truck on a street's level map: where it stands on arrival, its hop to
// the next level to play, its sound, and what is stored after it.

#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class TruckTeleport : public ShellTest {
 protected:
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
    Global::latestLevelUnlocked = Global::Filled(1);
    Global::currentLevelNo = {};
    Global::nextLevelNo = {};
    Global::starsAchievedPerChallangeLevel = {};
    Global::challangeCurrentLevelNo = {};
    Global::challangeNextLevelNo = {};
    Global::isChallangeUnlocked = {};
    Global::isChallengeEnabled = {};
    Global::cityIDForEnableChallenge.Set(-1);
  }
  // The first street's cook-off board, bought in, with `won` of its levels won and the truck's
  // numbers as the last visit stored them; the player comes back to it from a level.
  // Unless `held`, no street holds the cook-off any more, so the board is not paid and closed as it opens.
  void EnterChallengeBoard(int won, int storedCurrent, int storedNext, double settle = 1.0, bool held = false) {
    driver.Stop();
    ResetRun();
    Clear();
    for (int i = 0; i < won; ++i) Global::starsAchievedPerChallangeLevel[i] = 1;
    Global::SaveChallangeStarsAchievedPerLevel();
    Global::challangeCurrentLevelNo[0] = storedCurrent;
    Global::challangeNextLevelNo[0] = storedNext;
    Global::SaveChallangeCurrentLevelOfCities();
    if (held) registerExtra = [] { Global::cityIDForEnableChallenge.Set(0); };  // the first street holds it
    Global::isChallangeUnlocked[0] = Global::isChallengeEnabled[0] = true;
    Global::SaveChallengeCityDetails();
    CitySelectionState::isPlayButtonClicked = false;  // the board was entered from the cook-off's own button
    EnterFinishedStreet(settle);
    if (!held) ASSERT_EQ(LevelSelection::CurrentBoard(), CityProgress::Board::kChallenge);
  }
  // From the city map through the stat screen, as the player goes, with the truck's
  // numbers as the last visit stored them; stops on the first frame of the level map.
  void EnterLevelMap(int storedCurrent, int storedNext) {
    if (Global::starsAchievedPerLevel[Global::kLevelsPerCity - 1] > 0) return EnterFinishedStreet();
    Start("MainMenu");
    driver.Wait(0.7);
    Global::currentLevelNo[0] = storedCurrent;
    Global::nextLevelNo[0] = storedNext;
    Global::SaveCurrentLevelOfCities();
    Tap("City_1");
    driver.Wait(0.5);
    Tap("StatPlayButton");
    for (int frame = 0; frame < 600; ++frame) {
      driver.Frames(1);
      if (platform::SceneManager::ActiveScene()->name == "City1" && Current() == StateID::LevelSelectionState) break;
    }
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    map = Menu().node().GetComponent<LevelSelection>();
  }
  // A finished street's map has no play button: the player comes back from its last level.
  void EnterFinishedStreet(double settle = 1.0) {
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    for (int frame = 0; frame < 600 && Current() != StateID::LevelSelectionState; ++frame) driver.Frames(1);
    driver.Wait(settle);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    map = Menu().node().GetComponent<LevelSelection>();
  }
  // The level the truck stands at, or -1 when it is not shown.
  int TruckAt() {
    platform::UiRect* truck = map->truckMarker.Get();
    if (!truck || !truck->node().ActiveInHierarchy()) return -1;
    for (int i = 0; i < Global::kLevelsPerCity; ++i) {
      if (truck->anchoredPosition == LevelSelection::TruckPosition(i)) return i;
    }
    return -2;
  }
  // Effects that began over the given game seconds; once the curtain is open,
  // nothing but the truck's puff makes one.
  int EffectsBegunOver(double seconds) {
    SoundManager* sound = SoundManager::Instance();
    int begun = 0;
    std::size_t last = sound->GetSFXAudioSources().size();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver.Frames(1);
      const std::size_t now = sound->GetSFXAudioSources().size();
      if (now > last) begun += static_cast<int>(now - last);
      last = now;
    }
    return begun;
  }
  void UntilCurtainOpen() {
    for (int frame = 0; frame < 600 && MenuSystem::isBackDisabled; ++frame) driver.Frames(1);
  }
  static std::pair<int, int> Stored() {
    const auto current = Global::currentLevelNo, next = Global::nextLevelNo;
    Global::LoadCurrentLevelOfCities();
    std::pair<int, int> stored{Global::currentLevelNo[0], Global::nextLevelNo[0]};
    Global::currentLevelNo = current;
    Global::nextLevelNo = next;
    return stored;
  }

  LevelSelection* map = nullptr;
};

TEST_F(TruckTeleport, TheTruckHopsFromTheLevelBeforeTheNextToTheNextAndStoresItThen) {
  struct Case {
    const char* what;
    int won;  // levels won from the first
    int storedCurrent, storedNext;
    int startsAt, endsAt;  // -1: no truck
    int poofs;
  };
  const Case cases[] = {
      {"the fifth level won since the last visit", 5, 4, 4, 4, 5, 2},
      {"the same, the truck a level behind", 5, 3, 4, 4, 5, 2},
      {"several levels won since", 6, 2, 2, 5, 6, 2},
      {"a fresh street", 0, 0, 0, 0, 0, 0},
      {"every level won", Global::kLevelsPerCity, 0, 0, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.Stop();
    ResetRun();
    Clear();
    for (int i = 0; i < c.won; ++i) Global::starsAchievedPerLevel[i] = 1;
    EnterLevelMap(c.storedCurrent, c.storedNext);
    EXPECT_EQ(TruckAt(), c.startsAt);
    EXPECT_EQ(Stored(), std::make_pair(c.storedCurrent, c.storedNext)) << "nothing is stored before the hop ends";
    UntilCurtainOpen();
    EXPECT_EQ(EffectsBegunOver(3.5), c.poofs) << "a puff heard as it vanishes and one as it arrives";
    EXPECT_EQ(TruckAt(), c.endsAt);
    EXPECT_FALSE(Visible("TeleportEffect")) << "the puff is gone after the hop";
    if (c.won == Global::kLevelsPerCity) {
      EXPECT_EQ(Global::currentLevelNo[0], Global::totalLevelsPerCity[0]);
      EXPECT_EQ(Global::nextLevelNo[0], Global::totalLevelsPerCity[0]);
    } else if (c.startsAt != c.endsAt) {
      EXPECT_EQ(Stored(), std::make_pair(c.endsAt, c.endsAt));
    }
  }
}

TEST_F(TruckTeleport, TheHopWaitsForTheCurtainUnlessALessonStepHasTheScreen) {
  for (const bool lesson : {false, true}) {
    SCOPED_TRACE(lesson ? "a lesson step playing" : "no lesson");
    driver.Stop();
    ResetRun();
    Clear();
    for (int i = 0; i < 5; ++i) Global::starsAchievedPerLevel[i] = 1;
    EnterLevelMap(4, 4);
    if (lesson) {
      OnBoarding& guide = platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
      guide.onBoardingPlaying = true;
    }
    // The curtain still opening holds the back key, and the truck with it.
    ASSERT_TRUE(MenuSystem::isBackDisabled);
    bool vanishedBehindCurtain = false;
    for (int frame = 0; frame < 600 && MenuSystem::isBackDisabled; ++frame) {
      driver.Frames(1);
      vanishedBehindCurtain = vanishedBehindCurtain || TruckAt() != 4;
    }
    EXPECT_EQ(vanishedBehindCurtain, lesson);
    if (lesson) OnBoarding::Instance()->onBoardingPlaying = false;
    driver.Wait(2.5);
    EXPECT_EQ(TruckAt(), 5);
  }
}

TEST_F(TruckTeleport, AWonCookOffKeepsItsTruckAtTheLastLevelWithNoGlowAndNoHop) {
  // As the board is drawn, before its reward is paid.
  EnterChallengeBoard(MapTables::kChallengeLevels, 14, 14);
  EXPECT_EQ(TruckAt(), 14);
  EXPECT_FALSE(map->levelGlow->node().ActiveInHierarchy()) << "no level left to point at";
  UntilCurtainOpen();
  driver.Wait(2.5);
  EXPECT_EQ(TruckAt(), 14) << "no hop";
}

TEST_F(TruckTeleport, AWonCookOffPaysWithAFireworkOverTheBoardAndThenShowsItsReward) {
  EnterChallengeBoard(MapTables::kChallengeLevels, 14, 14, /*settle=*/0, /*held=*/true);
  EXPECT_TRUE(Global::isChallangeCompleted[0]) << "paid on arrival";
  auto firework = [&] { return map->challengeCompletedParticle->node().ActiveInHierarchy(); };
  bool seen = false;
  for (int frame = 0; frame < 90 && !seen; ++frame) {
    driver.Frames(1);
    seen = firework();
  }
  EXPECT_TRUE(seen) << "the firework bursts over the board";
  EXPECT_FALSE(Shown(map->challengeRewardPopup)) << "the reward waits for the firework";
  driver.Wait(LevelSelection::kFireworkSeconds + 0.2);
  EXPECT_FALSE(firework());
  EXPECT_TRUE(Shown(map->challengeRewardPopup));
}

TEST_F(TruckTeleport, ACookOffTruckWaitsWhileTheBackKeyIsHeldEvenUnderALessonStep) {
  EnterChallengeBoard(5, 4, 4, /*settle=*/0);
  OnBoarding& guide = platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
  guide.onBoardingPlaying = true;
  bool moved = false;
  for (int frame = 0; frame < 150; ++frame) {
    MenuSystem::isBackDisabled = true;  // as the curtain does while it still holds the screen
    driver.Frames(1);
    moved = moved || TruckAt() != 4;
  }
  EXPECT_FALSE(moved) << "the truck stands still while the back key is held";
  MenuSystem::isBackDisabled = false;
  driver.Wait(2.5);
  EXPECT_EQ(TruckAt(), 5);
  guide.onBoardingPlaying = false;
}

TEST_F(TruckTeleport, AHopUnderwayWhenThePlayerLeavesForTheKitchenEndsSilentlyAndIsStored) {
  for (int i = 0; i < 5; ++i) Global::starsAchievedPerLevel[i] = 1;
  EnterLevelMap(4, 4);
  for (int frame = 0; frame < 240 && TruckAt() == 4; ++frame) driver.Frames(1);
  ASSERT_EQ(TruckAt(), -1) << "the truck vanished";
  Global::isUpgradeScreenOnBoardingDone.Set(true);  // a player who has met the upgrade screens
  driver.Frames(1);
  Tap("KitchenButton");
  EXPECT_EQ(EffectsBegunOver(3.0), 0) << "the arrival is not heard over the kitchen screen";
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
  EXPECT_EQ(Stored(), std::make_pair(5, 5));
}

}  // namespace
}  // namespace kalvette::testing
