// The space street's tour of the city map: due once the player has reached
// the street's level while it is locked; the map stands still under the
// guide, then glides to the street's card and the guide points at it, and
// choosing it ends the tour.

#include <gtest/gtest.h>

#include "kitchens/space/space_step_ids.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/inspect.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/level_map_fixture.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

constexpr int kSpace = 14;

class SpaceMapTour : public LevelMapFixture {
 protected:
  int Showing() const { return Step(); }
  void OpenMapAtLevel(int playerLevel, bool open = false) {
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::citiesUnlocked[kSpace] = open;
    PlayerExperience::SetPL(playerLevel);
    StoreProgressArrays();
    platform::SceneManager::Load("MainMenu");
    driver.Wait(1.5);
    ASSERT_EQ(Screen(), StateID::CitySelectionState);
  }
};

bool Apart(glm::vec4 a, glm::vec4 b) {
  return a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
}

// Whether `inner` lies wholly inside `outer`.
bool Within(glm::vec4 inner, glm::vec4 outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
         inner.y + inner.w <= outer.y + outer.w;
}

// The tour is about the streets: its words stand off every card in view and off the map's buttons
// below it, in the longest of the languages, on a squarer, a wide and a very wide screen; once the
// map has glided to the space street, its card stands wholly in the map's view, the hand on it.
TEST_F(SpaceMapTour, TheWordsLeaveTheCardsAndButtonsInViewAndTheCardIsWhole) {
  for (glm::ivec2 screen : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    driver.Stop();
    ResetRun();
    size = screen;
    language = "Russian";
    StartGame();
    OpenMapAtLevel(Global::unlockCityExperienceLevel[kSpace]);
    const platform::Node* view = driver.Find("MapView");
    ASSERT_NE(view, nullptr);
    const glm::vec4 inView = platform::inspect::Inspect(*view).rect;
    for (int step : {cityMapScreenMovement, tapOnSpaceStreetUnlockBtn}) {
      SCOPED_TRACE(step);
      for (int i = 0; i < 60 && Showing() != step; ++i) driver.Wait(0.1);
      ASSERT_EQ(Showing(), step);
      driver.Wait(0.5);
      platform::Node* bubble = OnBoarding::Instance()->inGameOnBoardingObjs[step]->Find("Bubble");
      ASSERT_NE(bubble, nullptr);
      const glm::vec4 words = platform::inspect::Inspect(*bubble).rect;
      int cards = 0;
      for (int city = 1; city <= 17; ++city) {
        const platform::Node* card = driver.Find("City_" + std::to_string(city));
        if (!card) continue;
        const glm::vec4 r = platform::inspect::Inspect(*card).rect;
        if (Apart(r, inView)) continue;
        ++cards;
        EXPECT_TRUE(Apart(words, r)) << "the words cover street " << city;
      }
      EXPECT_GE(cards, 3) << "too few cards in view to tell";
      const platform::Node* career = driver.Find("CareerButton");
      ASSERT_NE(career, nullptr);
      EXPECT_TRUE(Apart(words, platform::inspect::Inspect(*career).rect)) << "the words cover the career button";
    }
    const platform::Node* card = driver.Find("City_" + std::to_string(kSpace + 1));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Within(card->GetComponent<platform::UiRect>()->ScreenRect(), inView))
        << "the street's card is partly out of the map's view";
  }
}

TEST_F(SpaceMapTour, TheMapMovesThenTheGuidePointsAtTheStreetUntilItIsChosen) {
  OpenMapAtLevel(Global::unlockCityExperienceLevel[kSpace]);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(Showing(), cityMapScreenMovement);
  EXPECT_FALSE(map->screenScroll->Enabled()) << "the map scrolls while the guide speaks";
  const float start = map->screenScroll->NormalizedPosition().x;
  EXPECT_TRUE(MenuSystem::isBackDisabled);

  driver.Wait(4.0);
  ASSERT_EQ(Showing(), tapOnSpaceStreetUnlockBtn);
  EXPECT_TRUE(Global::BubbleteaunlockonboardingDone.Get());
  const float atTheStreet = map->screenScroll->NormalizedPosition().x;
  EXPECT_GT(atTheStreet, start) << "the map did not move to the street";
  // The map stays at the street's card while the hand points at it, and the back key waits.
  EXPECT_FALSE(map->screenScroll->Enabled());
  driver.DragBetween({300, 360}, {1000, 360}, 0.2);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(map->screenScroll->NormalizedPosition().x, atTheStreet) << "a drag took the map off the street";
  EXPECT_EQ(Screen(), StateID::CitySelectionState);

  map->OnSelectCity(2);
  EXPECT_EQ(Showing(), tapOnSpaceStreetUnlockBtn) << "another street's card ended the tour";
  FollowHand();
  EXPECT_TRUE(Global::IsSpaceStreetTripOnBoardingDone.Get()) << "the hand does not point at the street's card";
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying);
  EXPECT_TRUE(map->screenScroll->Enabled()) << "the map scrolls again once the street is chosen";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

// Finishing the first street brings the player to the space street's level: back on the map, the
// street just finished is congratulated first, and the tour waits until that popup is closed.
TEST_F(SpaceMapTour, TheStreetJustFinishedIsCongratulatedBeforeTheTour) {
  for (int i = 0; i < Global::kLevelsPerCity; ++i) Global::starsAchievedPerLevel[i] = 1;
  Global::cityID = 0;
  OpenMapAtLevel(Global::unlockCityExperienceLevel[kSpace]);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(driver.Find("AllLevelsCompletedPopUp/Window")) << "no word that the street is done";
  EXPECT_NE(Showing(), cityMapScreenMovement) << "the tour speaks over the congratulations";

  std::string error;
  ASSERT_TRUE(driver.Tap("AllLevelsCompletedPopUp/Window/Content/OkButton", &error)) << error;
  driver.Wait(0.5);
  EXPECT_EQ(Showing(), cityMapScreenMovement) << "the tour never came once the popup was closed";
  EXPECT_TRUE(Global::lastLevelPopUpShowedPerCity[0]);
  Global::lastLevelPopUpShowedPerCity[0] = false;
}

// Bought while the guide still speaks, the street ends the tour: the guide goes and the map scrolls
// again (with it off for good, no drag ever brings the later streets' cards into view).
TEST_F(SpaceMapTour, TheStreetBoughtDuringTheTourEndsItAndTheMapScrolls) {
  OpenMapAtLevel(Global::unlockCityExperienceLevel[kSpace]);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(Showing(), cityMapScreenMovement);
  Global::citiesUnlocked[kSpace] = true;
  driver.Wait(4.0);
  EXPECT_TRUE(map->screenScroll->Enabled()) << "the map no longer scrolls";
  EXPECT_NE(Showing(), tapOnSpaceStreetUnlockBtn);
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the guide holds every later lesson back";
}

TEST_F(SpaceMapTour, NotDueBelowTheStreetsLevelOnceTakenOrOnceTheStreetIsOpen) {
  struct Case {
    const char* name;
    int playerLevel;
    bool taken, open;
  };
  const Case cases[] = {
      {"below its level", 9, false, false},
      {"taken", 12, true, false},
      {"already open", 12, false, true},
  };
  for (const Case& c : cases) {
    Global::IsSpaceStreetTripOnBoardingDone.Set(c.taken);
    OpenMapAtLevel(c.playerLevel, c.open);
    EXPECT_NE(Showing(), cityMapScreenMovement) << c.name;
  }
}

}  // namespace
}  // namespace kalvette::testing
