// A pan's life on the game clock: raw, cooked after its preparation time,
// burnt after the burn time, paused while its sauce is in the hand, and
// emptied by the bin.

#include "appliances/pasta_stations_fixture.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "level/game_manager.h"
#include "state/level_counters.h"
#include "state/session_state.h"
#include "state/stored_counters.h"

namespace kalvette::testing {
namespace {

// Follows a pan from raw to cooked to burnt by letting game time pass and reading the name of its
// item, which changes with each state. PanCase holds one such life: the pan, the owned levels, the
// mode flags and what should be seen at each stage. The later tests interrupt that life by picking
// the sauce up, putting it back or binning it, and then check that the pan's count, particles and
// subscription follow. The last test needs no kitchen and checks how the burn time is parsed and
// chosen.
struct PanCase {
  const char* what;
  int pan;
  PastaLevels levels;
  bool chefChallenge;
  bool noBurnBooster;
  int cookSeconds;  // steps until cooked
  bool burns;
  const char* raw;
  const char* cooked;
  // Left empty in the cases that never burn, because the test returns before it reads this name.
  const char* burnt;
  int ingredientId;
  int price;
};

class PanLifeTest : public PastaStationsTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(PanLifeTest, CooksThenBurnsOnWholeSecondsOfGameTime) {
  const PanCase& c = GetParam();
  // The mode flags must be set before LevelBurnTime is asked, since its answer depends on the
  // mode, and the burn time is in place before the kitchen opens.
  Global::isSuperChefGameMode = c.chefChallenge;
  Global::isNoBurnBoosterOn = c.noBurnBooster;
  Global::dishBurnTime = FryingPanDetails::LevelBurnTime();
  Open(c.levels);
  GameManager::canGoInside = true;
  // The burnt dish count is compared with its value before the run, so whatever it held earlier
  // does not matter.
  int burnedBefore = Global::totalNoOfDishesBurned.Get();

  StartPan(c.pan);
  EXPECT_EQ(ItemName(c.pan), c.raw);
  EXPECT_TRUE(Pan(c.pan).Enabled()) << "a started pan takes its frames";
  // Checks fall on either side of the whole second: a 7 second sauce is still raw at 6.5 and
  // cooked at 7.4.
  Seconds(c.cookSeconds - 0.5);
  EXPECT_EQ(ItemName(c.pan), c.raw) << "still cooking half a second early";
  Seconds(0.9);
  EXPECT_EQ(ItemName(c.pan), c.cooked);
  auto* record = Pan(c.pan).Item().GetComponent<IngredientDetails>();
  EXPECT_EQ(record->ID, c.ingredientId);
  EXPECT_EQ(record->price, c.price);
  EXPECT_TRUE(Pan(c.pan).friedParticle->node().ActiveSelf()) << "a cooked sauce steams";

  // With a cook time of 7 and a burn time of 8 this reaches about 15.7 seconds, just past the burn
  // at 15. A case that must not burn is watched for 20 seconds more before it passes.
  Seconds(Global::dishBurnTime + 0.3);
  if (!c.burns) {
    EXPECT_EQ(ItemName(c.pan), c.cooked);
    Seconds(20);
    EXPECT_EQ(ItemName(c.pan), c.cooked) << c.what << ": never burns";
    return;
  }
  EXPECT_EQ(ItemName(c.pan), c.burnt);
  // The record was fetched while the sauce was cooked; the same component now loses its ID, so a
  // burnt sauce no longer counts as ingredient 1 or 5.
  EXPECT_EQ(record->ID, -1);
  EXPECT_TRUE(Pan(c.pan).isItemBurnt);
  EXPECT_TRUE(Pan(c.pan).burntParticle->node().ActiveSelf()) << "a burnt sauce smokes";
  EXPECT_FALSE(Pan(c.pan).friedParticle->node().ActiveSelf());
  EXPECT_EQ(Global::totalNoOfDishesBurned.Get(), burnedBefore + 1);
  EXPECT_TRUE(Global::isDishBurned);
}

// The chef challenge case shows what comes from where: names end in the top level 3, while the
// price of 6 belongs to the stored sauce level 1. Tests are named by index because the
// descriptions contain spaces and commas, which test names may not hold.
INSTANTIATE_TEST_SUITE_P(
    Pans, PanLifeTest,
    ::testing::Values(PanCase{"red sauce, first skillet",
                              0,
                              {},
                              false,
                              false,
                              7,
                              true,
                              "Ingredient1_Raw0Cooking",
                              "Ingredient1_Cooked0",
                              "Ingredient1_Burn0",
                              1,
                              5},
                      PanCase{"white sauce, copper pot, better sauce",
                              5,
                              {.sauces = 2, .pans = 2},
                              false,
                              false,
                              5,
                              true,
                              "Ingredient5_Raw2_0Cooking",
                              "Ingredient5_Cooked2_2",
                              "Ingredient5_Burn2_2",
                              5,
                              11},
                      PanCase{"chef challenge: two seconds, top-level names, stored prices, no burning",
                              1,
                              {.sauces = 1},
                              true,
                              false,
                              2,
                              false,
                              "Ingredient1_Raw3Cooking",
                              "Ingredient1_Cooked3",
                              "",
                              1,
                              6},
                      PanCase{"no-burn booster",
                              0,
                              {},
                              false,
                              true,
                              7,
                              false,
                              "Ingredient1_Raw0Cooking",
                              "Ingredient1_Cooked0",
                              "",
                              1,
                              5}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The waiting steps are counted across the pause. The sauce is cooked at 7 seconds and has taken
// five steps by 12.4; the 30 seconds in the hand add none. After it is put back, 1.5 seconds bring
// the sixth step and 1.6 more pass the eighth, so it burns. Had the count begun again from zero,
// it would still be cooked at the last check.
TEST_F(PastaStationsTest, AHeldSauceNeitherBurnsNorSteamsAndGoesOnWhereItStoppedWhenPutBack) {
  Open();
  StartPan(0);
  Seconds(7.4);
  ASSERT_EQ(ItemName(0), "Ingredient1_Cooked0");
  Seconds(5);  // five of the eight waiting steps
  FryingPanDetails& pan = Pan(0);
  pan.PickUp();
  Seconds(30);
  EXPECT_EQ(ItemName(0), "Ingredient1_Cooked0") << "holding the sauce pauses its burning";
  EXPECT_FALSE(pan.friedParticle->node().ActiveSelf()) << "no steam follows the held sauce";
  EXPECT_FALSE(pan.fryingPanRenderer->Enabled()) << "the pan's picture goes with its sauce";

  pan.ResetAfterPuttingInWrongPlace();
  driver.Frames(2);
  EXPECT_TRUE(pan.friedParticle->node().ActiveSelf()) << "the steam comes back with the sauce";
  EXPECT_TRUE(pan.fryingPanRenderer->Enabled());
  Seconds(1.5);
  EXPECT_EQ(ItemName(0), "Ingredient1_Cooked0") << "the wait goes on from five steps, not from zero";
  Seconds(1.6);
  EXPECT_EQ(ItemName(0), "Ingredient1_Burn0");
}

TEST_F(PastaStationsTest, ABurntSauceInTheBinEmptiesThePanForTheNextOne) {
  Open();
  // Taken after Open and before StartPan, so an equal count at the end means the pan has removed
  // its own listener.
  const std::size_t listeners = MenuSystem::OnUpdate.Count();  // the level's own, before any pan cooks
  StartPan(1);
  // Cooking takes 7 seconds and burning 8 more, so at 15.8 the sauce is already burnt.
  Seconds(7.4 + 8.4);
  FryingPanDetails& pan = Pan(1);
  ASSERT_TRUE(pan.isItemBurnt);
  pan.PickUp();
  pan.ResetAfterPuttingInRightPlace();  // the bin's drop
  driver.Frames(1);
  EXPECT_TRUE(pan.isEmpty);
  EXPECT_FALSE(pan.isItemBurnt);
  EXPECT_FALSE(pan.Enabled()) << "an empty pan leaves the frame";
  EXPECT_FALSE(pan.Item().ActiveSelf());
  // The item node is kept and reused: it is hidden and gets its neutral name back, ready for the
  // next sauce.
  EXPECT_EQ(ItemName(1), "Cooking Ingredient");
  EXPECT_FALSE(pan.burntParticle->node().ActiveSelf());
  EXPECT_FALSE(pan.flameParticle->node().ActiveSelf());
  EXPECT_EQ(MenuSystem::OnUpdate.Count(), listeners) << "no pan left subscribed";

  StartPan(1);
  Seconds(7.4);
  EXPECT_EQ(ItemName(1), "Ingredient1_Cooked0") << "the emptied pan cooks again from raw";
}

// The 70 seconds in the hand are longer than the minute needed, so the flag staying false shows
// that held time is not counted. The 62 seconds after the sauce is put back are then enough by
// themselves. The flag is global, hence the clearing at both ends.
TEST_F(PastaStationsTest, ABurntSauceLeftAMinuteEarnsTheAchievementOnceAndOnlyWhenNotHeld) {
  Global::leaveBurntMealMoreThanAMinute = false;
  Open();
  StartPan(0);
  Seconds(7.4 + 8.4);
  ASSERT_TRUE(Pan(0).isItemBurnt);
  Pan(0).PickUp();
  Seconds(70);
  EXPECT_FALSE(Global::leaveBurntMealMoreThanAMinute) << "a held dish is not left";
  Pan(0).ResetAfterPuttingInWrongPlace();
  Seconds(62);
  EXPECT_TRUE(Global::leaveBurntMealMoreThanAMinute);
  Global::leaveBurntMealMoreThanAMinute = false;
}

TEST_F(PastaStationsTest, PansAndTheirPicturesFollowTheOwnedLevels) {
  Open({.pans = 3});
  int redShown = 0, whiteShown = 0;
  // A pan counts when it is both unlocked and active, so one that is merely visible or merely
  // owned would lower the sum.
  for (auto& pan : stations.redPans) redShown += pan->isUnlocked && pan->node().ActiveSelf();
  for (auto& pan : stations.whitePans) whiteShown += pan->isUnlocked && pan->node().ActiveSelf();
  EXPECT_EQ(redShown, 4);
  EXPECT_EQ(whiteShown, 4) << "the pots' capacity 8 is the end index of their run from pan 4";
  EXPECT_EQ(Pan(0).fryingPanRenderer->sprite->name, "redSaucePan_3");
  EXPECT_EQ(Pan(4).fryingPanRenderer->sprite->name, "whiteSaucePan_3");
  EXPECT_TRUE(Pan(4).node().Find("Timer")->GetComponent<platform::SpriteRenderer>()->sprite) << "the timer is drawn";

  StartPan(4);
  // The pot is at level 3 but the sauce at level 0, so the sauce picture ends in 0 while the pan
  // picture above ends in 3.
  auto* sauce = Pan(4).Item().Find("WhiteSauce")->GetComponent<platform::SpriteRenderer>();
  EXPECT_EQ(sauce->sprite->name, "whiteSauceRaw_0");
  Seconds(4.3);
  EXPECT_EQ(sauce->sprite->name, "whiteSauceCooked_0") << "a gold pot cooks in its level's 4 s";
}

// Uses a plain TEST, as the functions under test are static and need no open kitchen. The burn
// time is global, so the old value is kept and put back.
TEST(PanBurnTime, TheDocumentsValueReadsQuotedOrNotAndTheLevelStartPicksTheModesTime) {
  int kept = Global::dishBurnTime;
  for (const char* value : {"10", "\"10\"", "\" 10 \""}) {
    // Cleared on each pass, so that the 10 read from the previous spelling cannot satisfy this
    // one.
    Global::dishBurnTime = 0;
    FryingPanDetails::ParseDishBurnTime(std::string(R"({"BurnTime":[{"ingredient_burntime":)") + value + "}]}");
    EXPECT_EQ(Global::dishBurnTime, 10) << value;
  }
  // The bad documents are an empty list, a word and a number with a trailing letter; "8s" must
  // throw and not be read as 8.
  for (const char* bad : {R"({"BurnTime":[]})", R"({"BurnTime":[{"ingredient_burntime":"ten"}]})",
                          R"({"BurnTime":[{"ingredient_burntime":"8s"}]})"}) {
    // The value 7 differs from the 8 in "8s", so a partly read number would show up in the check
    // below.
    Global::dishBurnTime = 7;
    EXPECT_ANY_THROW(FryingPanDetails::ParseDishBurnTime(bad)) << bad;
    EXPECT_EQ(Global::dishBurnTime, 7) << "a bad document leaves the burn time alone";
  }
  Global::dishBurnTime = kept;

  struct Mode {
    bool chef, event;
    int burn;
  };
  // A normal level burns after 8 seconds; the chef challenge and the event each shorten that to 6.
  for (Mode m : {Mode{false, false, 8}, Mode{true, false, 6}, Mode{false, true, 6}}) {
    Global::isSuperChefGameMode = m.chef;
    Global::isQuilloEventGameMode = m.event;
    EXPECT_EQ(FryingPanDetails::LevelBurnTime(), m.burn);
  }
  Global::isSuperChefGameMode = Global::isQuilloEventGameMode = false;
}

}  // namespace
}  // namespace kalvette::testing
