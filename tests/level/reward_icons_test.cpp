// Reward icons: one icon per request, flying in real time to its counter; a
// reward that rides on an icon is paid exactly once, whatever becomes of it.

#include "level/generate_collectable_coins.h"
#include "level/result_fixture.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

class RewardIconsTest : public ResultTest {
 protected:
  GenerateCollectableCoins& Spawner() { return *GenerateCollectableCoins::instance(); }
  int Flying() { return static_cast<int>(Spawner().parentObj->ChildCount()); }
  platform::Node* Send(int size, int& credited) {
    return Spawner().Spawn(RewardIcon::kCoin, size, {-300, -200, 0}, {500, 320, 0}, [&credited] { ++credited; });
  }
};

TEST_F(RewardIconsTest, EveryRequestMakesOneIconThatLandsAndIsGone) {
  int credited = 0;
  for (int size : {1, 10, 50}) Send(size, credited);
  EXPECT_EQ(Flying(), 3);
  EXPECT_EQ(credited, 3);
  Send(0, credited);
  EXPECT_EQ(Flying(), 3) << "a request for nothing makes nothing";
  EXPECT_EQ(credited, 3);
  // Over a paused level too: the icons fly in real time.
  platform::Time::SetTimeScale(0);
  driver.Frames(150);
  platform::Time::SetTimeScale(1);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(credited, 3) << "landing pays nothing more";
}

TEST_F(RewardIconsTest, ALandingSwellsItsCounterOnceAndSwitchesItsFlagOffAgain) {
  struct Case {
    RewardIcon kind;
    platform::Ref<platform::Animator> GenerateCollectableCoins::* counter;
    const char* flag;
  };
  // Gems land on the coin counter's flag: an icon does not know what it carries.
  // (The level HUD's coin counter is tested with the level's own HUD.)
  const Case cases[] = {{RewardIcon::kCoin, &GenerateCollectableCoins::inMenuHUDCoinAnimator, "CoinAnim"},
                        {RewardIcon::kGem, &GenerateCollectableCoins::inMenuHUDCoinAnimator, "CoinAnim"},
                        {RewardIcon::kXp, &GenerateCollectableCoins::inMenuHUDXPAnimator, "XPAnim"}};
  Restart("MainMenu");  // the city map, where the menu HUD shows
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    platform::Animator* counter = (Spawner().*(c.counter)).Get();
    ASSERT_NE(counter, nullptr) << "the HUD counter has its animator";
    Spawner().Spawn(c.kind, 1, {0, 0, 0}, {40, 0, 0});
    int swells = 0;  // times the counter began to swell
    bool wasSwelling = false;
    for (int frame = 0; frame < 120; ++frame) {
      driver.Frames(1);
      const bool swelling = counter->IsInState("Swell");
      if (swelling && !wasSwelling) ++swells;
      wasSwelling = swelling;
    }
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(swells, 1);
    EXPECT_FALSE(counter->GetBool(c.flag)) << "off again after the landing";
    EXPECT_TRUE(counter->IsInState("Idle"));
    EXPECT_EQ(counter->node().LocalScale(), glm::vec3(1, 1, 1));
  }
}

TEST_F(RewardIconsTest, ARewardInFlightIsPaidOnceWhenTheSceneChangesOrTheGameQuits) {
  int credited = 0;
  Send(5, credited);
  driver.Frames(5);
  ASSERT_EQ(Flying(), 1);
  platform::SceneManager::Load("City2");  // the icon goes with the scene
  driver.Frames(3);
  EXPECT_EQ(SceneName(), "City2");
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(credited, 1);

  Send(5, credited);
  driver.Stop();  // quit mid-flight
  EXPECT_EQ(credited, 2);
}

TEST_F(RewardIconsTest, AnExperienceIconThatCompletesALevelOpensTheLevelUpPopupWhenItLands) {
  PlayerExperience::SetPL(1);
  PlayerExperience::SetPX(45);
  Global::isPlayerLevelUp.Set(false);
  Spawner().Spawn(RewardIcon::kXp, 1, {0, 0, 0}, {-590, 310, 0}, [] {
    PlayerExperience::SetPX(PlayerExperience::PX() + 10);
    PlayerExperience::CalculatePlayerExperience();
  });
  EXPECT_EQ(PlayerExperience::PL(), 2) << "paid when the icon is made";
  MainMenuState& title = *MainMenuState::instance();
  EXPECT_FALSE(title.playerLevelUpScreen->ActiveInHierarchy()) << "shown only when the icon lands";
  driver.Frames(150);
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(title.playerLevelUpScreen->ActiveInHierarchy());
  EXPECT_EQ(PlayerExperience::PL(), 2);
}

}  // namespace
}  // namespace kalvette::testing
