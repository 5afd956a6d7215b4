// An oven's life on the game clock: it bakes for its time, waits baked, burns
// after the burn time unless its item is in the hand or the no-burn booster
// is on, and empties or takes its item back when the kitchen says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appliances/pizza_oven.h"
#include "kitchen/product_manager.h"
#include "kitchens/heard_sounds.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_fixture.h"
#include "shell/sound_state.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/session_state.h"
#include "state/stored_counters.h"

namespace kalvette::testing {
namespace {

// What the kitchen heard, in order.
class HeardOven : public platform::Component, public OvenWatcher {
 public:
  // One list for all four events, so a test can compare their order as well as their number.
  std::vector<std::string> heard;
  void BakingStarted(PizzaOven&) override { heard.push_back("started"); }
  void Baked(PizzaOven&) override { heard.push_back("baked"); }
  void Burnt(PizzaOven&) override { heard.push_back("burnt"); }
  void BakingStep(PizzaOven&) override { heard.push_back("step"); }
};

// Puts a single oven into a bare street scene, with a HeardOven as its watcher. Open must come
// first in a test, since the helpers dereference references that the scene builder fills.
class PizzaOvenTest : public ShellTest {
 protected:
  void Open(OvenMode mode) {
    // The mode is captured by value because the builder runs later, when the scene is made.
    registerExtra = [this, mode] {
      platform::SceneManager::Register("City2", [this, mode](platform::Scene& s) {
        BuildTestScene(s, ShellSceneKind::kStreet);
        platform::Node& slot = s.CreateNode("Oven_Slot0");
        slot.AddComponent<platform::BoxCollider>();
        auto& oven = slot.AddComponent<PizzaOven>();
        oven.mode = mode;
        oven.isUnlocked = true;
        oven.preparationSeconds = 7;
        // The oven starts in the same state that Taken leaves behind: disabled, item hidden, the
        // slot's box on and the item's box off. Baking swaps the two boxes.
        oven.SetEnabled(false);
        platform::Node& item = s.CreateNode("Item", &slot);
        item.AddComponent<platform::SpriteRenderer>();
        item.AddComponent<platform::BoxCollider>().SetEnabled(false);
        item.AddComponent<ProductManager>();
        // A picture layer under the item; tests reach it as Child(0) to see layers hidden and
        // shown again.
        platform::Node& base = s.CreateNode("Base", &item);
        base.AddComponent<platform::SpriteRenderer>();
        item.SetActive(false);
        platform::Node& closed = s.CreateNode("CloseDoor", &slot);
        closed.SetActive(false);
        oven.closeDoor = closed;
        oven.openDoor = s.CreateNode("OpenDoor", &slot);
        AddOvenEffects(oven, nullptr, {0, 0, 0}, 0);
        auto& heard = s.CreateNode("Kitchen").AddComponent<HeardOven>();
        // HeardOven is both a component and an OvenWatcher, so it can be held through a component
        // reference and still receive the oven's calls.
        oven.watcher = platform::Ref<platform::Component>(&heard);
        oven_ = platform::Ref<PizzaOven>(&oven);
        heard_ = platform::Ref<HeardOven>(&heard);
      });
    };
    Global::isGamePlayState = true;
    Start("City2");
    ASSERT_EQ(Current(), StateID::InGameState);
    GameManager::canGoInside = true;
  }
  void TearDown() override {
    ShellTest::TearDown();
    // These globals outlive a test. The burn time needs restoring because the parameterised test
    // sets it to 8.
    Global::isNoBurnBoosterOn = false;
    Global::isNoBurnBoosterOnForQuillo = false;
    Global::dishBurnTime = Global::normalModeBurnTime;
    GameManager::canGoInside = false;
  }

  PizzaOven& Oven() { return *oven_; }
  std::vector<std::string>& Heard() { return heard_->heard; }
  // Returns StartNow's answer, false when the oven is locked or busy. The text is the sprite key
  // that the dish is expected to carry afterwards.
  bool Bake() { return Oven().StartNow(nullptr, "7,10,"); }
  bool SlotTouchable() { return Oven().node().GetComponent<platform::BoxCollider>()->Enabled(); }
  bool ItemTouchable() { return Oven().Item().GetComponent<platform::BoxCollider>()->Enabled(); }
  void Seconds(double s) { driver.Wait(s); }

  platform::Ref<PizzaOven> oven_;
  platform::Ref<HeardOven> heard_;
};

// One row of the mode table. bakeSeconds is the expected time, not a setting: the fixture always
// gives the oven 7 seconds, so a 2 shows that the mode overrides it.
struct BakeCase {
  const char* what;
  OvenMode mode;
  bool chefChallenge;
  bool recipeEvent;
  int bakeSeconds;
  bool hearsSteps;
  bool burns;
};

class OvenBakeTest : public PizzaOvenTest, public ::testing::WithParamInterface<BakeCase> {};

// Waits to just before and just after each change. With 7 seconds the checks fall at 6.5 and 7.4,
// then at 15.7, past the burn due at 15 when the burn time is 8.
TEST_P(OvenBakeTest, BakesOnWholeSecondsThenBurnsAfterTheBurnTime) {
  const BakeCase& c = GetParam();
  // The mode flags and the burn time are set before Open, so they already hold when the oven is
  // built and started.
  Global::isSuperChefGameMode = c.chefChallenge;
  Global::isQuilloEventGameMode = c.recipeEvent;
  Global::dishBurnTime = 8;
  Open(c.mode);
  // The burnt-dish count is a stored total, so the test compares the change and not the value.
  const int burnedBefore = Global::totalNoOfDishesBurned.Get();

  ASSERT_TRUE(Bake());
  EXPECT_TRUE(Oven().isBaking());
  EXPECT_TRUE(Oven().Item().ActiveSelf());
  EXPECT_EQ(Oven().Dish()->spriteName, "7,10,");
  EXPECT_TRUE(Oven().closeDoor->ActiveSelf());
  EXPECT_FALSE(SlotTouchable()) << "a busy oven takes no second item";
  EXPECT_TRUE(ItemTouchable());

  Seconds(c.bakeSeconds - 0.5);
  EXPECT_TRUE(Oven().isBaking()) << c.what << ": half a second early";
  EXPECT_FALSE(Oven().Dish()->isItemPrepared);
  Seconds(0.9);
  EXPECT_TRUE(Oven().IsBaked()) << c.what;
  EXPECT_TRUE(Oven().Dish()->isItemPrepared);
  EXPECT_TRUE(Oven().openDoor->ActiveSelf());

  Seconds(Global::dishBurnTime + 0.3);
  EXPECT_EQ(Oven().IsBurnt(), c.burns) << c.what;
  // Burning takes back the prepared mark that baking gave, so the flag must end as the opposite of
  // burns.
  EXPECT_EQ(Oven().Dish()->isItemPrepared, !c.burns) << "no order takes a burnt item";
  EXPECT_EQ(Global::totalNoOfDishesBurned.Get(), burnedBefore + (c.burns ? 1 : 0));

  std::vector<std::string> expected{"started"};
  // Steps are expected between started and baked only, none while the item waits. A 7-second
  // bakery case that burns thus gives ten entries, a pizza case three.
  if (c.hearsSteps) expected.insert(expected.end(), static_cast<size_t>(c.bakeSeconds), "step");
  expected.push_back("baked");
  if (c.burns) expected.push_back("burnt");
  EXPECT_EQ(Heard(), expected);
}

// The rows cross both modes with both flags. The chef challenge shortens and protects only the
// pizza; the recipe-book event shortens only the bakery, whose cake still burns.
INSTANTIATE_TEST_SUITE_P(
    Modes, OvenBakeTest,
    ::testing::Values(BakeCase{"pizza, the oven row's time", OvenMode::pizza, false, false, 7, false, true},
                      BakeCase{"pizza in the chef challenge never burns", OvenMode::pizza, true, false, 2, false,
                               false},
                      BakeCase{"pizza ignores the recipe-book event", OvenMode::pizza, false, true, 7, false, true},
                      BakeCase{"bakery hears every step", OvenMode::bakery, false, false, 7, true, true},
                      BakeCase{"cake burns in the chef challenge", OvenMode::bakery, true, false, 7, true, true},
                      BakeCase{"bakery in the recipe-book event", OvenMode::bakery, false, true, 2, true, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Closing the door and the heat are two sounds, the bell and the door opening
// two more; the glow pulses while it bakes and the door puffs once as it opens.
TEST_F(PizzaOvenTest, BakingShowsAndSoundsItsEveryStep) {
  HeardSounds sounds;
  Open(OvenMode::pizza);
  // Cleared first, so that the true found at the end must come from this bake.
  Global::isMainDishMadeInKitchen = false;
  ASSERT_TRUE(Bake());
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_OVEN_LID_CLOSE));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_OVEN));
  platform::SpriteRenderer& glow = *Oven().glowRender;
  EXPECT_TRUE(glow.node().ActiveSelf());
  // The bounds start at the wrong ends of the alpha range, so the first sample replaces them.
  // Sixty samples of 0.1 cover 6 of the 7 baking seconds, which keeps the glow on throughout.
  float low = 1, high = 0;
  for (int i = 0; i < 60; ++i) {
    Seconds(0.1);
    low = std::min(low, glow.color.a);
    high = std::max(high, glow.color.a);
  }
  EXPECT_NEAR(high, PizzaOven::kGlowHigh, 0.01f);
  EXPECT_NEAR(low, PizzaOven::kGlowLow, 0.01f) << "it swings between its bounds";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_PREPARED));
  EXPECT_FALSE(Global::isMainDishMadeInKitchen);

  // Brings the clock to about 7.3 seconds, just past the end of the bake, while the one-second
  // puff is still showing.
  Seconds(1.3);
  ASSERT_TRUE(Oven().IsBaked());
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ITEM_PREPARED));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_OVEN_LID_OPEN));
  EXPECT_TRUE(Global::isMainDishMadeInKitchen);
  EXPECT_FALSE(glow.node().ActiveSelf()) << "the glow goes with the heat";
  EXPECT_TRUE(Oven().doorOpenParticle->node().ActiveSelf());
  Seconds(1.1);
  EXPECT_FALSE(Oven().doorOpenParticle->node().ActiveSelf()) << "the puff is over in a second";
}

// Covers both ways to hold off burning, one after the other on the same baked item.
TEST_F(PizzaOvenTest, AHeldItemOrTheBoosterNeverBurns) {
  Open(OvenMode::pizza);
  ASSERT_TRUE(Bake());
  Seconds(7.2);
  ASSERT_TRUE(Oven().IsBaked());

  Oven().Lent();
  // Longer than the whole burn time, so an oven that kept counting during the hold would be burnt
  // by now.
  Seconds(Global::dishBurnTime + 5);
  EXPECT_TRUE(Oven().IsBaked()) << "nothing counts while it is in the hand";
  Oven().Returned();
  EXPECT_FALSE(Oven().isInHand);
  // Only about 0.2 seconds had counted before the hold, so the total stays some 1.3 seconds short
  // of burning. Had the held time been added, the item would burn here.
  Seconds(Global::dishBurnTime - 1.5);
  EXPECT_TRUE(Oven().IsBaked()) << "the count does not jump ahead after the hold";

  Global::isNoBurnBoosterOn = true;
  // Far more than the time left on the count, so only the booster can explain an unburnt item.
  Seconds(20);
  EXPECT_TRUE(Oven().IsBaked());
}

// Each street heeds its own booster: the bakery only the recipe-book event's.
TEST_F(PizzaOvenTest, TheBakeryHeedsOnlyTheEventBooster) {
  Open(OvenMode::bakery);
  Global::isNoBurnBoosterOn = true;
  ASSERT_TRUE(Bake());
  Seconds(7.2 + Global::dishBurnTime);
  EXPECT_TRUE(Oven().IsBurnt()) << "the plain booster keeps no cake";

  // Empties the burnt oven first, because StartNow refuses a busy one. The two boosters are then
  // swapped and the same bake is repeated with 5 seconds to spare.
  Oven().Taken();
  Global::isNoBurnBoosterOn = false;
  Global::isNoBurnBoosterOnForQuillo = true;
  ASSERT_TRUE(Bake());
  Seconds(7.2 + Global::dishBurnTime + 5);
  EXPECT_TRUE(Oven().IsBaked());
}

TEST_F(PizzaOvenTest, TakesOneItemAtATimeAndOnlyWhenOpen) {
  Open(OvenMode::pizza);
  Oven().isUnlocked = false;
  EXPECT_FALSE(Bake()) << "a closed oven";
  EXPECT_FALSE(Oven().Item().ActiveSelf());
  Oven().isUnlocked = true;
  ASSERT_TRUE(Bake());
  EXPECT_FALSE(Oven().StartNow(nullptr, "8,10,")) << "a busy oven";
  // The refused second item must not overwrite the key of the one baking. The single started entry
  // below shows that neither refusal reached the watcher.
  EXPECT_EQ(Oven().spriteKeyForBackedPizza, "7,10,");
  EXPECT_EQ(Heard(), std::vector<std::string>{"started"});
}

TEST_F(PizzaOvenTest, EmptiedAfterItsItemLeftAndReadyForTheNext) {
  Open(OvenMode::pizza);
  ASSERT_TRUE(Bake());
  // The ID and the layer are set by hand, so that the checks after Taken see them really cleared
  // and not merely untouched.
  Oven().Dish()->productID = 12;
  Oven().Item().Child(0)->SetActive(true);
  Seconds(7.2);
  Oven().Lent();

  Oven().Taken();
  EXPECT_TRUE(Oven().isEmpty());
  EXPECT_FALSE(Oven().isInHand);
  EXPECT_FALSE(Oven().Enabled()) << "an empty oven counts nothing";
  EXPECT_FALSE(Oven().Item().ActiveSelf());
  EXPECT_FALSE(Oven().Item().Child(0)->ActiveSelf()) << "its layers are put away";
  EXPECT_EQ(Oven().Item().name, "Item");
  // -1 is the ID of a dish that holds no product.
  EXPECT_EQ(Oven().Dish()->productID, -1);
  EXPECT_TRUE(Oven().spriteKeyForBackedPizza.empty());
  EXPECT_TRUE(SlotTouchable());
  EXPECT_FALSE(ItemTouchable());

  EXPECT_TRUE(Bake()) << "the next pizza goes in";
  Seconds(3);
  // The reset comes 3 seconds into a 7-second bake. The 10 seconds that follow would finish it if
  // any count had survived.
  Oven().ResetAfterPuttingInRightPlace();
  Seconds(10);
  EXPECT_TRUE(Oven().isEmpty()) << "a level reset mid-bake leaves nothing baking";
}

// Unlike the right-place reset, which empties the oven, the wrong-place reset keeps the item and
// its baked state. It turns the renderers back on for the item and for the layer under it, and
// ends the hold.
TEST_F(PizzaOvenTest, AnItemPutBackShowsItsPicturesAgain) {
  Open(OvenMode::bakery);
  ASSERT_TRUE(Bake());
  Seconds(7.2);
  platform::Node& base = *Oven().Item().Child(0);
  base.SetActive(true);
  Oven().Lent();
  // Taking it out turns the item's pictures off while its copy is held.
  Oven().Item().GetComponent<platform::SpriteRenderer>()->SetEnabled(false);
  base.GetComponent<platform::SpriteRenderer>()->SetEnabled(false);

  Oven().ResetAfterPuttingInWrongPlace();
  EXPECT_FALSE(Oven().isInHand);
  EXPECT_TRUE(Oven().Item().GetComponent<platform::SpriteRenderer>()->Enabled());
  EXPECT_TRUE(base.GetComponent<platform::SpriteRenderer>()->Enabled());
  EXPECT_TRUE(Oven().IsBaked()) << "still the same baked item";
}

}  // namespace
}  // namespace kalvette::testing
