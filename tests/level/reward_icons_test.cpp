// Reward icons: one icon per request, a physics flight at normal speed and a
// real-time glide over a stopped game, each landing once on its counter.

#include "level/reward_icons.h"
#include "level/generate_collectable_coins.h"
#include "level/result_fixture.h"
#include "platform/camera.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

// Shared access for the tests below. Both helpers look the spawner up through instance() on each
// call instead of keeping a pointer, so they still reach the current one after a test calls
// Restart().
class RewardIconsTest : public ResultTest {
 protected:
  GenerateCollectableCoins& Spawner() { return *GenerateCollectableCoins::instance(); }
  // An icon counts as flying while it is a child of the spawner's parentObj. The tests take a
  // count of 0 as proof that everything has landed.
  int Flying() { return static_cast<int>(Spawner().parentObj->ChildCount()); }
};

TEST_F(RewardIconsTest, EveryRequestMakesOneIconThatFliesByPhysicsOrGlidesOverAStoppedGame) {
  struct Case {
    double timeScale;
    bool physics;
  };
  // Only a time scale of exactly 1 gives a physics flight. At 0.5 the game still runs, yet the
  // icon glides just as it does at 0.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{0.5, false}}) {
    SCOPED_TRACE(c.timeScale);
    platform::Time::SetTimeScale(c.timeScale);
    // Three requests of different sizes must give three icons, not 61: the amount doesn't change
    // the number of icons.
    for (int size : {1, 10, 50}) Spawner().GenerateCoins(size, {-300, -200, 0}, {500, 320, 0});
    EXPECT_EQ(Spawner().GenerateCoins(0, {-300, -200, 0}, {500, 320, 0}), nullptr) << "a request for nothing";
    // Must stop the test on failure, because the next line dereferences Child(0). The count also
    // shows that the request for 0 added no child.
    ASSERT_EQ(Flying(), 3);
    const MoveCollectable& icon = *Spawner().parentObj->Child(0)->GetComponent<MoveCollectable>();
    EXPECT_EQ(icon.enableFixedUpdate, c.physics);
    EXPECT_EQ(icon.enableCoroutine, !c.physics);
    EXPECT_TRUE(icon.isFirstCoinAdded && icon.isLastCoinAdded) << "the one icon starts and ends the counter's swell";
    ASSERT_EQ(icon.particleSystemRenderer.size(), 1u);
    EXPECT_EQ(icon.particleSystemRenderer[0]->sortingLayer, "CollectibleLayer");
    EXPECT_EQ(icon.particleSystemRenderer[0]->sortingOrder, 5);
    EXPECT_EQ(icon.particleAnimatorUnscaleTime[0]->Enabled(), !c.physics) << "real-time sparks only when gliding";
    // At time scale 0 this passes only if the glide doesn't depend on scaled time.
    driver.Frames(150);
    EXPECT_EQ(Flying(), 0) << "every icon has landed";
  }
  // The last case leaves the scale at 0.5, so normal speed is put back here.
  platform::Time::SetTimeScale(1);
}

TEST_F(RewardIconsTest, APhysicsFlightTurnsTowardItsCounterAndSpeedsUpOnceClearOfItsStart) {
  // Start and target share the same y, so x alone can measure the flight.
  platform::Node* node = Spawner().GenerateCoins(1, {-400, 0, 0}, {400, 0, 0});
  ASSERT_NE(node, nullptr);
  MoveCollectable& icon = *node->GetComponent<MoveCollectable>();
  ASSERT_TRUE(icon.enableFixedUpdate);
  auto x = [&] { return node->GetComponent<platform::UiRect>()->anchoredPosition.x; };
  driver.Frames(25);
  EXPECT_GT(x(), -400) << "it heads right, toward the counter";
  EXPECT_LT(x(), -400 + 2 * platform::kReferencePixelsPerUnit) << "slowly near its start";
  EXPECT_GE(icon.turn, MoveCollectable::kMaxTurn) << "its turn rate has grown to the top";
  EXPECT_GT(node->LocalScale().x, 0.35f) << "it grows from its small start";
  // Its sparks are drawn by the world's camera where the icon shows on the screen.
  const platform::Camera* camera = platform::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The sparks have a world position and the icon a UI one, so both are turned into screen points
  // before they are compared.
  const glm::vec2 sparks = camera->WorldToScreenPoint(icon.particleSystemRenderer[0]->node().Position());
  const glm::vec2 shown = node->GetComponent<platform::UiRect>()->ScreenCenter();
  EXPECT_NEAR(sparks.x, shown.x, 12);
  EXPECT_NEAR(sparks.y, shown.y, 12);
  // Two world units from the start it flies three times as fast.
  while (x() < -400 + 2.5f * platform::kReferencePixelsPerUnit) driver.Frames(1);
  // The loop above stops at 2.5 units, half a unit past the change of speed, so the measured frame
  // lies wholly in the fast part.
  const float before = x();
  driver.Frames(1);
  // Speed is in world units per second and a frame lasts 1/60 s. With a speed of 4, for example,
  // the step would be 3 * 4 / 60 = 0.2 units, times the pixels per unit.
  EXPECT_NEAR(x() - before, 3 * icon.speed * platform::kReferencePixelsPerUnit / 60, 0.5f);
  EXPECT_EQ(node->LocalScale(), glm::vec3(1)) << "back to its own size";
  driver.Frames(120);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(RewardIconsTest, ALandingSwellsItsCounterOnceAndSwitchesItsFlagOffAgain) {
  using Request = platform::Node* (GenerateCollectableCoins::*)(int, glm::vec3, glm::vec3);
  struct Case {
    Request request;
    // A pointer to member, not an address: the table is built before Restart() and still finds the
    // right animator on whichever spawner exists afterwards.
    platform::Ref<platform::Animator> GenerateCollectableCoins::* counter;
    const char* flag;
  };
  // Each icon swells the counter of what it carries, and no other.
  // (The level HUD's coin counter is tested with the level's own HUD.)
  const Case cases[] = {
      {&GenerateCollectableCoins::GenerateCoins, &GenerateCollectableCoins::inMenuHUDCoinAnimator, "CoinAnim"},
      {&GenerateCollectableCoins::GenerateGolds, &GenerateCollectableCoins::inMenuHUDGoldAnimator, "GoldAnim"},
      {&GenerateCollectableCoins::GenerateXP, &GenerateCollectableCoins::inMenuHUDXPAnimator, "XPAnim"}};
  Restart("MainMenu");  // the city map, where the menu HUD shows
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    platform::Animator* counter = (Spawner().*(c.counter)).Get();
    ASSERT_NE(counter, nullptr) << "the HUD counter has its animator";
    (Spawner().*(c.request))(10, {0, -200, 0}, {0, 200, 0});
    int swells = 0;  // times the counter began to swell
    bool wasSwelling = false;
    bool othersSwelled = false;
    for (int frame = 0; frame < 150; ++frame) {
      // Frames run one at a time because the swell begins and ends within the flight; a single
      // jump of 150 would show only the final state.
      driver.Frames(1);
      const bool swelling = counter->IsInState("Swell");
      // Counts entries into the state, not frames spent in it: Idle, Swell, Swell, Idle gives 1,
      // and a second swell later would give 2.
      if (swelling && !wasSwelling) ++swells;
      wasSwelling = swelling;
      for (const Case& other : cases) {
        const platform::Animator* o = (Spawner().*(other.counter)).Get();
        // The flag is never cleared within a case, so a swell of one frame on another counter is
        // enough to fail it.
        if (o && o != counter && o->IsInState("Swell")) othersSwelled = true;
      }
    }
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(swells, 1);
    EXPECT_FALSE(othersSwelled) << "only the counter of what landed swells";
    EXPECT_FALSE(counter->GetBool(c.flag)) << "off again after the landing";
    EXPECT_TRUE(counter->IsInState("Idle"));
    EXPECT_EQ(counter->node().LocalScale(), glm::vec3(1, 1, 1));
  }
}

TEST_F(RewardIconsTest, AnExperienceIconThatCompletesALevelOpensTheLevelUpPopupWhenItLands) {
  PlayerExperience::SetPL(1);
  PlayerExperience::SetPX(55);
  // The level rises here, before the icon exists, so the popup has to wait for the landing and not
  // for the level change.
  PlayerExperience::CalculatePlayerExperience();
  ASSERT_EQ(PlayerExperience::PL(), 2);
  Spawner().GenerateXP(5, {0, 0, 0}, {-590, 310, 0});
  MainMenuState& title = *MainMenuState::instance();
  // No frame has run since the request, so this fails if GenerateXP itself opens the popup.
  EXPECT_FALSE(title.playerLevelUpScreen->ActiveInHierarchy()) << "shown only when the icon lands";
  driver.Frames(150);
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(title.playerLevelUpScreen->ActiveInHierarchy());
}

}  // namespace
}  // namespace kalvette::testing
