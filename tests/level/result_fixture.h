#pragma once
// A street scene played to its end: the level's stars are lit as the level
// loop leaves them, then the screen machine changes to the result screen, as
// the level end does.

#include <array>

#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/level_result_state.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "shell/menu_fixture.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

// The upgrade catalogue, kept apart (its rows share a name with the save document's records).
void ClearUpgradeCatalogue();
// The pasta street with one appliance at `level` of `max`.
void SetPastaAppliance(int level, int max);

class ResultTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Global::starsAchievedPerLevel = {};
    Global::latestLevelUnlocked = Global::Filled(1);
    Global::allStarLevelsCountPerCity = {};
    Global::levelAllStars.clear();
    // A level here is entered as the next-level path does, not by the map's play button.
    CitySelectionState::isPlayButtonClicked = false;
    ClearUpgradeCatalogue();
    Global::isGamePlayState = true;
    Start("City1");
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    Global::latestLevelUnlocked = Global::Filled(1);
    ClearUpgradeCatalogue();
    ShellTest::TearDown();
  }

  // Ends level `number` of the pasta street with `stars` stars lit, on the result screen.
  void EndLevel(int number, int stars, double wait = 1.5) {
    Global::cityID = 0;
    Global::levelNumber = number;
    GameManager& level = *GameManager::instance();
    GameManager::levelNumber = number - 1;
    GameManager::score = stars > 0 ? LevelData::levelTarget[stars - 1] : 0;
    level.goldStar.clear();
    for (int i = 0; i < 3; ++i) {
      platform::Node& star = platform::CreateNode("GoldStar" + std::to_string(i + 1), &level.node());
      star.SetActive(i < stars);
      level.goldStar.emplace_back(&star);
    }
    MenuSystem::isBackDisabled = true;  // as the level end leaves it
    Menu().changeState(StateID::LevelResultState, false);
    driver.Wait(wait);  // the reveal
  }
  LevelResultState& Result() { return *Menu().node().GetComponent<LevelResultState>(); }
};

// The same street with its guide, as the game builds it, and no lesson due.
class GuidedResultTest : public ResultTest {
 protected:
  void SetUp() override {
    registerExtra = [] {
      platform::SceneManager::Register("City1", [](platform::Scene& s) {
        BuildTestScene(s, ShellSceneKind::kStreet);
        BuildTutorialInto(s);
      });
    };
    ResultTest::SetUp();
    OnBoarding::Instance()->onBoardingPlaying = false;
  }
};

}  // namespace kalvette::testing
