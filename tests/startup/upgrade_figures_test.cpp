// The upgrade figures of the current street and the completion shares over all streets.

#include <cmath>

#include "upgrade_fixture.h"

namespace kalvette_test {
namespace {

using kalvette::UpgradeManager;
namespace Global = kalvette::Global;

// Sets levels directly in the parsed tables, runs the calculations and compares the static totals
// they leave behind. The street figures depend on Global::cityID, so a test changes it and
// calculates again, while the completion shares run over all streets. Expected values follow from
// the fixture's lists, where the entry at index n belongs to level n.
TEST_F(UpgradeTest, ExteriorFiguresAddUpTheItemsOfTheCurrentStreet) {
  Parse();
  UpgradeManager::Exterior(0, 0)->upgradeLevel = 1;
  UpgradeManager::Exterior(0, 1)->upgradeLevel = 3;
  UpgradeManager::CalculateProgressForAll();
  EXPECT_EQ(UpgradeManager::interiorCurrentUpgradeCount, 4);
  EXPECT_EQ(UpgradeManager::interiorMaxUpgradeCount, 6);
  // Extra customers are 0,1,1,2 by level: 1 at level 1 plus 2 at level 3, out of 2 + 2.
  EXPECT_EQ(UpgradeManager::currentExtraCustomer, 3);
  EXPECT_EQ(UpgradeManager::maxExtraCustomer, 4);
  EXPECT_FLOAT_EQ(UpgradeManager::currentWaitTime, 5.5f);
  EXPECT_FLOAT_EQ(UpgradeManager::currentTipAmountProgress, 8.0f / 12);
  // Item 1's own 4 is measured against the whole street's maximum of 8, not against its own.
  EXPECT_FLOAT_EQ(UpgradeManager::waitTimeProgress[1], 4.0f / 8);

  UpgradeManager::CalculateNextUpgradeValue(0);
  // Item 0 would go to level 2 and bring 4, and item 1 keeps its 6. The wait time likewise becomes
  // 2.5 + 4.
  EXPECT_EQ(UpgradeManager::nextTipAmount, 10);
  EXPECT_FLOAT_EQ(UpgradeManager::nextWaitTime, 6.5f);
  UpgradeManager::CalculateNextUpgradeValue(1);  // at its maximum: the last next figures stay
  EXPECT_EQ(UpgradeManager::nextTipAmount, 10);
  EXPECT_FLOAT_EQ(UpgradeManager::nextTipAmountProgress, 10.0f / 12);

  Global::cityID = 6;  // no exterior items
  UpgradeManager::CalculateProgressForAll();
  EXPECT_EQ(UpgradeManager::interiorMaxUpgradeCount, 0);
  // With no items the share is 0 divided by 0, so whoever reads this figure has to expect NaN.
  EXPECT_TRUE(std::isnan(UpgradeManager::interiorCurrentUpgradeProgress));
}

TEST_F(UpgradeTest, KitchenFiguresLeaveOutDrinksAndTheBarbecueSideTrays) {
  json document = Document();
  document["Ingredient_ID"][1]["ingredient_price"] = "1,2";  // too short for its maximum
  Parse(document);
  *UpgradeManager::StoredLevel(kalvette::KitchenUpgradeKind::kIngredient, 0, 0) = 2;
  // Carries the stored level into the table row, which the calculation below then counts.
  UpgradeManager::UpdateUpgradeLevelIngredients(0);
  UpgradeManager::CalculateUpgradeAffected();
  // Two ingredients, one product (id 8 is left out) and one appliance, each up to level 3.
  EXPECT_EQ(UpgradeManager::maxCountFoodUpgrade, 12);
  EXPECT_EQ(UpgradeManager::currentCountFoodUpgrade, 2);
  // Pasta rises from 5 to 8 and dish 0 from 10 to 16. The short row still counts with its three
  // levels in the 12 above.
  EXPECT_EQ(UpgradeManager::maxPriceIncreament, 3 + 6);  // the short row adds no price
  EXPECT_EQ(UpgradeManager::currentPriceIncreament, 2);
  EXPECT_FLOAT_EQ(UpgradeManager::maxTimeDecreament, 3);

  Global::cityID = 6;
  UpgradeManager::CalculateUpgradeAffected();
  EXPECT_EQ(UpgradeManager::maxCountFoodUpgrade, 3);  // appliance rows 1 to 3 are the side trays
}

TEST_F(UpgradeTest, SharesReportCompleteOnlyWhenEveryCountedRowIsAtItsMaximum) {
  Parse();
  // Each table keeps its rows under a different member name, so the caller passes a pointer to
  // that member.
  auto top = [](auto& table, auto rows) {
    for (auto& slot : table) {
      for (auto& row : slot.*rows) row.upgradeLevel = row.maxUpgradeLevel;
    }
  };
  top(UpgradeManager::ingredientUpgardePerCity, &kalvette::IngredientUpgardePerCity::ingredientUpgrade);
  top(UpgradeManager::productUpgradePerCity, &kalvette::ProductUpgradePerCity::productUpgrade);
  top(UpgradeManager::applianceUpgradePerCity, &kalvette::ApplianceUpgradePerCity::applianceUpgrade);
  top(UpgradeManager::exteriorUpgradePerCity, &kalvette::ExteriorUpgradePerCity::interiorUpgrade);
  // Left-out rows do not hold the shares back.
  UpgradeManager::productUpgradePerCity[0].productUpgrade[1].upgradeLevel = 0;
  // This is one of the barbecue side trays, and the product above is the left-out id 8.
  UpgradeManager::applianceUpgradePerCity[6].applianceUpgrade[2].upgradeLevel = 0;
  EXPECT_TRUE(UpgradeManager::CheckForDailyQuestDependencies());
  EXPECT_FLOAT_EQ(UpgradeManager::TotalUpgradePercentage, 1);

  UpgradeManager::Exterior(13, 0)->upgradeLevel = 2;
  EXPECT_FALSE(UpgradeManager::CheckForDailyQuestDependencies());
  EXPECT_FALSE(UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated());
  EXPECT_TRUE(UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated());
  EXPECT_TRUE(UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated());
  // Three exterior items with three levels each make 9, and one level is missing.
  EXPECT_FLOAT_EQ(UpgradeManager::ExteriorUpgradePercentage, 8.0f / 9);
}

}  // namespace
}  // namespace kalvette_test
