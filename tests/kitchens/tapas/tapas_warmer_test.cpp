// The tapas bar's food warmer, played by touches: it opens at its level with
// as many places as bought, keeps a fried tapa hot (it never burns there),
// takes nothing else, and lets a kept tapa go to a plate, another place or
// the bin, each time freeing its place.

#include <gtest/gtest.h>

#include <string>

#include "appliances/frying_pan_details.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_rows.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace tapas;

class TapasWarmerTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }

  void TearDown() override {
    WarmerAt(0);
    StreetPlayTest::TearDown();
  }

  ApplianceUpgrade& WarmerRow() { return UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[kFoodWarmer]; }
  // The warmer bought up to `level`, as stored and as its row reads.
  void WarmerAt(int level) {
    if (int* stored = UpgradeManager::StoredLevel(KitchenUpgradeKind::kAppliance, kCity, kFoodWarmer)) *stored = level;
    WarmerRow().upgradeLevel = level;
  }

  // A level whose one customer waits long for a plain calamari plate.
  void PlayLevel(int number) {
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City14");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "300", "0", "593"}};
    LevelData::maxCustomer = 1;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(TapasKitchenManager::instance());
  }

  TapasKitchenManager& Kitchen() { return *TapasKitchenManager::instance(); }
  platform::Node& Slot(int i) { return *Kitchen().storage[static_cast<std::size_t>(i)]; }
  platform::Node& Kept(int i) { return *Slot(i).Child(0); }
  bool Free(int i) {
    auto* box = Slot(i).GetComponent<platform::BoxCollider>();
    return box && box->Enabled() && !Kept(i).ActiveSelf() && Kept(i).name == "Cooked Ingredients" &&
           Kept(i).GetComponent<IngredientDetails>()->ID == -1;
  }
  FryingPanDetails& Pan(int group, int i) {
    return *Kitchen()
                .pans[static_cast<std::size_t>(group)][static_cast<std::size_t>(i)]
                ->GetComponent<FryingPanDetails>();
  }
  // Fries a calamari in the first pan and waits, by frames, until it is done.
  void FryCalamari() {
    Tap(Kitchen().RawTray(0));
    std::string error;
    ASSERT_TRUE(driver.Until("Pan 0/Calamari", 20, &error)) << error;
  }
};

TEST_F(TapasWarmerTest, TheWarmerOpensAtItsLevelWithThePlacesBought) {
  PlayLevel(3);
  EXPECT_FALSE(Kitchen().foodWarmer->ActiveSelf()) << "the warmer stood in the kitchen before its level";
  EXPECT_FALSE(Global::isTapasFoodWormerUnlocked.Get());

  WarmerAt(2);  // three places
  PlayLevel(WarmerRow().unlockLevel);
  EXPECT_TRUE(Global::isTapasFoodWormerUnlocked.Get());
  ASSERT_TRUE(Kitchen().foodWarmer->ActiveInHierarchy());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).ActiveSelf(), i < 3) << "place " << i;
  EXPECT_EQ(Kitchen().foodWarmerSpriteRendrer->sprite, Kitchen().foodWarmerSprites[2])
      << "the warmer's picture follows its places";

  // The chef challenge plays without it.
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  PlayLevel(28);
  EXPECT_FALSE(Kitchen().foodWarmer->ActiveSelf());
  Global::isSuperChefGameMode = false;
}

TEST_F(TapasWarmerTest, AFriedTapaIsKeptHotMovedAndPlatedFreeingEachPlace) {
  Global::isTapasFoodWormerUnlocked.Set(true);
  WarmerAt(1);  // two places
  PlayLevel(14);
  FryCalamari();
  Drag("Pan 0/Calamari", "Storage0");
  EXPECT_FALSE(Kitchen().Holding());
  ASSERT_TRUE(Kept(0).ActiveSelf()) << "the warmer did not keep the calamari";
  EXPECT_EQ(Kept(0).name, "Calamari");
  const auto& kept = *Kept(0).GetComponent<IngredientDetails>();
  EXPECT_EQ(kept.ID, kCalamari);
  EXPECT_EQ(kept.price, 19) << "the calamari's price at its stored level";
  EXPECT_FALSE(Slot(0).GetComponent<platform::BoxCollider>()->Enabled()) << "a full place still takes drops";
  EXPECT_TRUE(Pan(0, 0).isEmpty) << "the pan kept the calamari it gave the warmer";

  // A full place takes no second tapa, a side never goes in: both go home.
  FryCalamari();
  Drag("Pan 0/Calamari", "Storage0/Calamari");
  EXPECT_TRUE(driver.Find("Pan 0/Calamari")) << "a refused calamari left its pan";
  Drag(Kitchen().Bowl("MarinatedOlive_", kMarinatedOlive), "Storage1");
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Free(1)) << "the warmer took olives";

  // Nothing burns in the warmer: long after the pan's calamari has burnt, the kept one is still good.
  std::string error;
  ASSERT_TRUE(driver.Until("Calamari_Burnt", 60, &error)) << error;
  EXPECT_EQ(Kept(0).name, "Calamari");

  // To the other place, then onto a plate: each move frees the place it left.
  Drag("Storage0/Calamari", "Storage1");
  EXPECT_TRUE(Free(0)) << "the first place stayed full";
  EXPECT_EQ(Kept(1).name, "Calamari");
  Drag("Storage1/Calamari", "Tapas Plate 0");
  EXPECT_EQ(Kitchen().slab[0]->Child(0)->GetComponent<ProductManager>()->productID, kCalamariAlone);
  EXPECT_TRUE(Free(1)) << "a plated tapa stayed in the warmer";
  EXPECT_FALSE(Kitchen().Holding());
}

TEST_F(TapasWarmerTest, AKeptTapaGoesBackToItsPlaceOrIntoTheBin) {
  Global::isTapasFoodWormerUnlocked.Set(true);
  PlayLevel(14);
  FryCalamari();
  Drag("Pan 0/Calamari", "Storage0");
  ASSERT_TRUE(Kept(0).ActiveSelf());
  // Let go on the wall behind the counter: it glides home into its place, still kept.
  DragToPoint("Storage0/Calamari", {640, 130});
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kept(0).ActiveSelf()) << "the calamari never came back";
  EXPECT_EQ(Kept(0).name, "Calamari");
  EXPECT_TRUE(Slot(0).Child(1)->ActiveSelf()) << "no steam over the tapa back in its place";

  Drag("Storage0/Calamari", "DustBin");
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Free(0)) << "the bin left the place full";
}

}  // namespace
}  // namespace kalvette::testing
