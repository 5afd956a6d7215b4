// The stored kitchen levels: their keys, their scrambled form, purchases and resets.

#include <climits>
#include <string>

#include "kitchen/street_list_scope.h"
#include "platform/log.h"
#include "state/scramble.h"
#include "state/stored_upgrades.h"
#include "upgrade_fixture.h"

namespace kalvette_test {
namespace {

using kalvette::KitchenUpgradeKind;
using kalvette::UpgradeManager;
namespace Global = kalvette::Global;

TEST(UpgradeKeys, EachStreetHasItsOwnKeys) {
  const kalvette::testing::StreetListScope streets;
  const struct {
    KitchenUpgradeKind kind;
    int city, row;
    const char* key;
  } kitchen[] = {
      {KitchenUpgradeKind::kIngredient, 0, 3, "IUL3"},         {KitchenUpgradeKind::kProduct, 0, 5, "PUL5"},
      {KitchenUpgradeKind::kAppliance, 1, 0, "NCAUL00"},       {KitchenUpgradeKind::kIngredient, 11, 4, "NCIUL104"},
      {KitchenUpgradeKind::kProduct, 12, 4, "NCPUL_114"},      {KitchenUpgradeKind::kAppliance, 2, 10, "NCAUL110"},
      {KitchenUpgradeKind::kIngredient, 16, 11, "NCIUL_1511"}, {KitchenUpgradeKind::kAppliance, 0, 0, "AUL0"},
      {KitchenUpgradeKind::kIngredient, 3, 2, "NCIUL22"},
  };
  for (const auto& k : kitchen) EXPECT_EQ(Global::KitchenLevelKey(k.kind, k.city, k.row), k.key);
  // Row 1 column 10 and row 11 column 0 would meet without the "_".
  EXPECT_NE(Global::KitchenLevelKey(KitchenUpgradeKind::kIngredient, 2, 10),
            Global::KitchenLevelKey(KitchenUpgradeKind::kIngredient, 12, 0));
  EXPECT_EQ(Global::ExteriorRecordKey(0, 2), "interior2");
  EXPECT_EQ(Global::ExteriorRecordKey(10, 1), "exterior101");
  EXPECT_EQ(Global::ExteriorRecordKey(11, 1), "exterior_111");
  EXPECT_EQ(Global::ExteriorRecordKey(3, 0), "exterior30");
}

// Without its street's form, a key of the first street would be a numbered key
// that no reader looks under: it is logged as an error instead of passing quietly.
TEST(UpgradeKeys, AStreetBelowTheNumberedOnesWithNoFormIsAnError) {
  Global::ForgetUpgradeKeyForms();
  platform::ResetLogErrors();
  (void)Global::KitchenLevelKey(KitchenUpgradeKind::kIngredient, 0, 3);
  (void)Global::ExteriorRecordKey(0, 2);
  EXPECT_EQ(platform::LogErrorCount(), 2);
  platform::ResetLogErrors();
}

// Whatever form the scramble gives a level, a level that is stored reads
// back: a stored form of 0 or below is a level like any other.
TEST_F(UpgradeTest, EveryStoredLevelReadsBackWhateverItsScrambledForm) {
  const int raws[] = {0, -1, INT_MIN, INT_MIN + 1, -123456, 1, Global::Shuffle(0), Global::Shuffle(3)};
  int belowOne = 0;
  for (int raw : raws) {
    const int level = Global::Unshuffle(raw);
    if (level < 0) continue;  // no purchase writes a negative level
    belowOne += raw < 1;
    kalvette::VX_Data::SetInt("NCPUL_114", raw);
    kalvette::VX_Data::SetInt("AUL2", raw);
    UpgradeManager::LoadUpgradeLevel();
    EXPECT_EQ(UpgradeManager::newCitiesProductUpgradeLevel[11][4], level) << "stored as " << raw;
    EXPECT_EQ(UpgradeManager::applianceUpgradeLevel[2], level) << "stored as " << raw;
  }
  EXPECT_GT(belowOne, 0);  // the table does hold forms below 1
  // A damaged value that unscrambles below zero, and an absent key, read as level 0.
  kalvette::VX_Data::SetInt("AUL2", Global::Shuffle(-4));
  kalvette::VX_Data::DeleteKey("NCPUL_114");
  UpgradeManager::LoadUpgradeLevel();
  EXPECT_EQ(UpgradeManager::applianceUpgradeLevel[2], 0);
  EXPECT_EQ(UpgradeManager::newCitiesProductUpgradeLevel[11][4], 0);
}

TEST_F(UpgradeTest, APurchaseOutlivesTheRunAndStopsAtTheMaximum) {
  Parse();
  ASSERT_EQ(UpgradeManager::NextKitchenPrice(KitchenUpgradeKind::kIngredient, 0, 1)->coins, 100);
  EXPECT_TRUE(UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kIngredient, 0, 1));
  EXPECT_TRUE(UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kAppliance, 6, 3));
  EXPECT_EQ(UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[1].upgradeLevel, 1);
  EXPECT_EQ(UpgradeManager::NextKitchenPrice(KitchenUpgradeKind::kIngredient, 0, 1)->gems, 1);
  // Rows that do not exist, or that the stored tables have no room for, cannot be bought.
  EXPECT_FALSE(UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kProduct, 0, 2));
  EXPECT_FALSE(UpgradeManager::NextKitchenPrice(KitchenUpgradeKind::kAppliance, 6, 12));

  Restart();
  ForgetCatalogue();
  Parse();
  EXPECT_EQ(UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[1].upgradeLevel, 1);
  EXPECT_EQ(UpgradeManager::applianceUpgradePerCity[6].applianceUpgrade[3].upgradeLevel, 1);
  EXPECT_EQ(UpgradeManager::applianceUpgradePerCity[6].applianceUpgrade[2].upgradeLevel, 0);

  // A stored level past the maximum shows as the maximum, and buys nothing more.
  UpgradeManager::newCitiesApplianceUpgradeLevel[5][0] = 5;
  UpgradeManager::SaveUpgradeLevel(6, 0, false, false, true);
  UpgradeManager::LoadUpgradeLevel();
  UpgradeManager::UpdateUpgradeLevelAppliance(6);
  EXPECT_EQ(UpgradeManager::applianceUpgradePerCity[6].applianceUpgrade[0].upgradeLevel, 3);
  EXPECT_FALSE(UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kAppliance, 6, 0));
  EXPECT_EQ(UpgradeManager::newCitiesApplianceUpgradeLevel[5][0], 5);
}

TEST_F(UpgradeTest, TheSingleSaveAndTheWholeSaveWriteTheSameKeys) {
  for (int city = 0; city <= 16; ++city) {
    const int row = city == 0 ? 5 : 11;
    for (auto kind : {KitchenUpgradeKind::kIngredient, KitchenUpgradeKind::kProduct, KitchenUpgradeKind::kAppliance}) {
      *UpgradeManager::StoredLevel(kind, city, row) = city + 1;
    }
    UpgradeManager::SaveUpgradeLevel(city, row, true, true, true);
  }
  UpgradeManager::ingredientUpgradeLevel = {};
  UpgradeManager::newCitiesProductUpgradeLevel = {};
  UpgradeManager::LoadUpgradeLevel();
  for (int city = 0; city <= 16; ++city) {
    const int row = city == 0 ? 5 : 11;
    EXPECT_EQ(*UpgradeManager::StoredLevel(KitchenUpgradeKind::kIngredient, city, row), city + 1) << city;
    EXPECT_EQ(*UpgradeManager::StoredLevel(KitchenUpgradeKind::kProduct, city, row), city + 1) << city;
  }
}

TEST_F(UpgradeTest, AProgressResetClearsEveryKitchenLevel) {
  Parse();
  UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kProduct, 0, 0);
  UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kAppliance, 6, 1);
  UpgradeManager::ResetUpgradeLevel();
  EXPECT_EQ(UpgradeManager::productUpgradePerCity[0].productUpgrade[0].upgradeLevel, 0);
  UpgradeManager::LoadUpgradeLevel();
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[0], 0);
  EXPECT_EQ(UpgradeManager::newCitiesApplianceUpgradeLevel[5][1], 0);
}

}  // namespace
}  // namespace kalvette_test
