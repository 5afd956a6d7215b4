// The new-street popup of a level-up that opens a street: the street's banner
// takes the picture's place beside the announcement, clear of its words and
// of the rewards under them.

#include "level/player_experience.h"
#include "platform/inspect.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"
#include "state/city_arrays.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class CityBanner : public ShellTest {};

bool Overlap(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

TEST_F(CityBanner, TheStreetsBannerStandsWhereThePictureWasBesideTheWords) {
  Start("MainMenu");
  Global::citiesUnlocked = {};
  Global::citiesUnlocked[0] = true;
  // The settlement of a level that completes player level 3: level 4 opens the pizza street.
  PlayerExperience::SetPL(3);
  PlayerExperience::SetPX(200);
  PlayerExperience::CalculatePlayerExperience();
  MainMenuState& title = *MainMenuState::instance();
  title.StartRoutine(title.ShowPlayerLevelUp());
  driver.Wait(0.8);
  ASSERT_TRUE(title.newCityUnlockLevelUpScreen->ActiveInHierarchy());

  platform::Node& page = *title.unlockScreenImage->node().Parent();
  platform::Node* banner = nullptr;
  for (int i = 0; i < page.ChildCount(); ++i) {
    platform::Node* child = page.Child(i);
    if (child->name.starts_with("CityBanner") && child->ActiveInHierarchy()) banner = child;
  }
  ASSERT_NE(banner, nullptr) << "the pizza street's banner shows";
  EXPECT_FALSE(title.unlockScreenImage->node().ActiveInHierarchy()) << "in place of the picture";
  const glm::vec4 at = banner->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 place = title.unlockScreenImage->node().GetComponent<platform::UiRect>()->ScreenRect();
  EXPECT_NEAR(at.x, place.x, 1);
  EXPECT_NEAR(at.z, place.z, 1);
  const glm::vec4 words = platform::inspect::Inspect(title.playerLevelTextCityUnlock->node()).rect;
  EXPECT_FALSE(Overlap(at, words)) << "the announcement stays readable";
  const glm::vec4 coins = platform::inspect::Inspect(title.levelUpCoinRewardTextCityUnlock->node()).rect;
  EXPECT_FALSE(Overlap(at, coins)) << "so do the rewards";
  Global::citiesUnlocked = {};
}

}  // namespace
}  // namespace kalvette::testing
