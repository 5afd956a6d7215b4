// Progress that arrives from outside the levels (a server copy, a support
// grant) also passes the lessons and unlocks the items that those levels would
// have: a player must not be taught again what their levels already taught.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/street_list_scope.h"
#include "services/cust_support.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/state_fixture.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

// Replaces the four static upgrade tables with one empty row per city, so a test sees only the
// items it adds itself. Level progress starts at 1 in every city, and the destructor puts the
// tables back for the tests that follow.
class LevelProgressUnlocksTest : public StateTest {
 protected:
  LevelProgressUnlocksTest() {
    // The copies must be taken before the assigns below empty the tables. The values fill the
    // struct in the order of its members: ingredients, products, appliances, exterior.
    saved = {UpgradeManager::ingredientUpgardePerCity, UpgradeManager::productUpgradePerCity,
             UpgradeManager::applianceUpgradePerCity, UpgradeManager::exteriorUpgradePerCity};
    UpgradeManager::ingredientUpgardePerCity.assign(UpgradeManager::kCityCount, {});
    UpgradeManager::productUpgradePerCity.assign(UpgradeManager::kCityCount, {});
    UpgradeManager::applianceUpgradePerCity.assign(UpgradeManager::kCityCount, {});
    UpgradeManager::exteriorUpgradePerCity.assign(UpgradeManager::kCityCount, {});
    Global::latestLevelUnlocked.fill(1);
    Global::cityID = 0;
  }
  ~LevelProgressUnlocksTest() override {
    UpgradeManager::ingredientUpgardePerCity = saved.ingredients;
    UpgradeManager::productUpgradePerCity = saved.products;
    UpgradeManager::applianceUpgradePerCity = saved.appliances;
    UpgradeManager::exteriorUpgradePerCity = saved.exterior;
    Global::latestLevelUnlocked.fill(1);
  }

  struct Tables {
    std::vector<IngredientUpgardePerCity> ingredients;
    std::vector<ProductUpgradePerCity> products;
    std::vector<ApplianceUpgradePerCity> appliances;
    std::vector<ExteriorUpgradePerCity> exterior;
  } saved;
  // As a member it is set up before the constructor body runs and goes only after the destructor
  // body has restored the tables.
  StreetListScope streets;  // each street hands in its own rows
};

// One call and its outcome. The two lists hold handles to stored flags, so setting or reading one
// here reaches the same value that the unlocking code changes. A flag in neither list is not
// checked for that case.
struct StepCase {
  const char* what;
  int city;
  int levelsDone;
  int bakeryLatestLevel;
  std::vector<Stored<Flag>> passed;
  std::vector<Stored<Flag>> notYet;
};

// Cases sit on both sides of a limit: four pizza levels leave the olive lesson open, five pass it.
// The bakery case passes 0 levels done and still expects three lessons, because that street goes
// by latestLevelUnlocked, here 5. The last case makes sure that 40 levels in one street pass
// nothing in others.
TEST_F(LevelProgressUnlocksTest, EachStreetsLessonsArePassedByTheLevelsDone) {
  using namespace Global;
  const std::vector<StepCase> cases = {
      {"pizza, four levels", 1, 4, 1, {isPizzaFirstOrderOnBoardingDone}, {isPizzaBakeWithOliveOnBoardingDone}},
      {"pizza, five levels", 1, 5, 1, {isPizzaFirstOrderOnBoardingDone, isPizzaBakeWithOliveOnBoardingDone}, {}},
      {"pizza, none", 1, 0, 1, {}, {isPizzaFirstOrderOnBoardingDone}},
      {"barbecue, three levels",
       6,
       3,
       1,
       {isMashPotatoOnBoardingDone, isGrilledCornOnBoardingDone},
       {isMacNCheeseOnBoardingDone, isCornDogOnBoardingDone}},
      {"barbecue, all",
       6,
       40,
       1,
       {isMashPotatoOnBoardingDone, isGrilledCornOnBoardingDone, isMacNCheeseOnBoardingDone, isCornDogOnBoardingDone},
       {}},
      {"bakery follows its latest unlocked level",
       3,
       0,
       5,
       {isBakerFirstOrderOnBoardingDone, isBakerGlazeButterCakeOnBoardingDone, IsGlazeUnlockingOnBoardingDone},
       {IsMeringueForGarnishingOnBoardingDone}},
      {"another street's lessons stay", 2, 40, 1, {}, {isPizzaFirstOrderOnBoardingDone, isMashPotatoOnBoardingDone}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Flags keep their value from case to case, so both lists are cleared first. Otherwise "pizza,
    // none" would still see the first-order lesson passed by the case before it.
    for (const auto* list : {&c.passed, &c.notYet}) {
      for (const Stored<Flag>& flag : *list) flag.Set(false);
    }
    latestLevelUnlocked[3] = c.bakeryLatestLevel;
    CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(c.city, c.levelsDone);
    for (const Stored<Flag>& flag : c.passed) EXPECT_TRUE(flag.Get()) << flag.Key();
    for (const Stored<Flag>& flag : c.notYet) EXPECT_FALSE(flag.Get()) << flag.Key();
  }
}

// The pasta street's coffee lesson is passed by a bought coffee machine even before any level counts.
TEST_F(LevelProgressUnlocksTest, AnUpgradedCoffeeMachinePassesTheCoffeeLesson) {
  // Three appliances with default values; the one at index 2 is the coffee machine. The first call
  // shows that merely having the row passes nothing, the second that upgrade level 1 does.
  UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade.resize(3);
  CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(0, 0);
  EXPECT_FALSE(Global::isCoffeeOnBoardingDone.Get());
  UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade[2].upgradeLevel = 1;
  CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(0, 0);
  EXPECT_TRUE(Global::isCoffeeOnBoardingDone.Get());
  // The machine passes the coffee lesson alone; with 0 levels done the pasta lesson stays open.
  EXPECT_FALSE(Global::isPastaOnBoardingDone.Get());
}

// A dessert unlocked this way comes with a full stand, once.
TEST_F(LevelProgressUnlocksTest, AnUnlockedDessertStandComesFullOnce) {
  // The stand opens at level 3. One level done means the player is at level 2, so it stays shut;
  // two done means level 3, which opens it.
  UpgradeManager::productUpgradePerCity[7].productUpgrade.resize(1);
  UpgradeManager::productUpgradePerCity[7].productUpgrade[0].unlockLevel = 3;
  Global::BreakfastDanishPastryCount.Set(0);
  // The total is compared with this starting value, so the test does not depend on what was
  // unlocked before it.
  const int items = Global::totalNumberOfItemsUnlocked.Get();
  CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(7, 1);
  EXPECT_EQ(Global::BreakfastDanishPastryUnlock.Get(), 0) << "level 2 is below the stand's level 3";
  CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(7, 2);
  EXPECT_EQ(Global::BreakfastDanishPastryUnlock.Get(), 1);
  EXPECT_EQ(Global::BreakfastDanishPastryCount.Get(), UpgradeManager::maxCountDanishPastry);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), items + 1);
  // Stands for a player who has used up part of the stand. Repeating the same call must leave the
  // 2 alone and must not count the item a second time.
  Global::BreakfastDanishPastryCount.Set(2);
  CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(7, 2);
  EXPECT_EQ(Global::BreakfastDanishPastryCount.Get(), 2) << "the stand is not filled again";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), items + 1);
}

}  // namespace
}  // namespace kalvette::testing
