// The pizza kitchen's sides played by touches: wings fried at a tap on the
// raw basket, served or binned from their dishes; the truffle case, its
// stock and the badge on the empty case that a plain tap turns into the
// refill offer.

#include <gtest/gtest.h>

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pizza/pizza_play_fixture.h"
#include "level/in_game_state.h"
#include "missions/new_mission_manager.h"
#include "platform/collider.h"
#include "platform/ui_label.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class PizzaSidesTest : public PizzaPlayTest {
 protected:
  static constexpr double kFry = 10.5;  // the fryer's batch with nothing bought, and the lamp's pause

  platform::Node& Dish(int i) { return *Kitchen().appetizerPlates[static_cast<std::size_t>(i)]; }
  platform::Node& Wings(int i) { return *Dish(i).Find("Appetizer" + std::to_string(i)); }
  const platform::Node* Badge() { return driver.Find("TruffleRefillButton"); }
  platform::Node* Offer() { return InGameState::instance()->refillPopup.Get(); }
};

TEST_F(PizzaSidesTest, WingsFriedAtATapAreServedAndTheirDishFriesAgain) {
  HeardSounds sounds;
  PlayLevel("24");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  ASSERT_TRUE(driver.Find("Wing Fryer")) << "the wings are unlocked from the first level";
  // Two dishes in use with nothing bought; the others wait under their covers.
  EXPECT_FALSE(Dish(1).Child(0)->ActiveSelf());
  EXPECT_TRUE(Dish(2).Child(0)->ActiveSelf());
  EXPECT_TRUE(Dish(4).Child(0)->ActiveSelf());

  sounds.Forget();
  Tap("Appetizer_Raw");
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CHICKEN_WINGS_FRYING)) << "the wings fry";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_OVEN_LID_CLOSE)) << "the basket fryer has no door to shut";
  EXPECT_FALSE(Wings(0).ActiveSelf()) << "still frying";
  driver.Wait(kFry);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ITEM_READY)) << "the fryer says the wings are ready";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_OVEN_LID_OPEN)) << "nor one to open";
  ASSERT_TRUE(Wings(0).ActiveSelf());
  ASSERT_TRUE(Wings(1).ActiveSelf());
  EXPECT_FALSE(Wings(2).ActiveSelf()) << "a covered dish gets none";
  EXPECT_EQ(Wings(0).GetComponent<ProductDetails>()->ID, 24);
  EXPECT_EQ(Wings(0).GetComponent<ProductDetails>()->XP, Products::ChickenWingsXP) << "the wings' own experience";

  Drag(Wings(0).Path(), customer->name);
  const CustomerDetail& record = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(record.isServed);
  EXPECT_EQ(record.billAmount, 12) << "the wings' price with nothing bought";
  EXPECT_FALSE(Wings(0).ActiveSelf());
  EXPECT_EQ(Wings(0).GetComponent<ProductDetails>()->ID, -1);
  EXPECT_EQ(Global::totalNoOfChickenWingsServed.Get(), 1);
  const NewMissionManager::MissionUI* fan = NewMissionManager::Find(1, 16);
  ASSERT_TRUE(fan);
  EXPECT_EQ(fan->currentProgress, 1) << "the wings mission counts the serve";

  // The next batch fills the empty dish and leaves the full one as it is.
  Tap("Appetizer_Raw");
  driver.Wait(kFry);
  EXPECT_TRUE(Wings(0).ActiveSelf());
  EXPECT_TRUE(Wings(1).ActiveSelf());
}

// Three wings served within eight seconds complete the wing rush; the fryer's
// first upgrade gives it the third dish.
TEST_F(PizzaSidesTest, ThreeWingsServedInEightSecondsCompleteTheWingRush) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  *UpgradeManager::StoredLevel(Global::KitchenUpgradeKind::kAppliance, 1, PizzaKitchenManager::fryerRow) = 1;
  UpgradeManager::SaveUpgradeLevel();
  UpgradeManager::UpdateUpgradeLevelAppliance(1);
  PlayLevel("24", 3, 3);
  Tap("Appetizer_Raw");
  driver.Wait(kFry);
  int served = 0;
  for (int i = 0; i < 3; ++i) {
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "customer " << i;
    Drag(Wings(i).Path(), customer->name);
    served = Global::totalNoOfChickenWingsServed.Get();
    driver.Wait(1.5);
  }
  ASSERT_EQ(served, 3);
  driver.Wait(8);
  const NewMissionManager::MissionUI* rush = NewMissionManager::Find(1, 14);
  ASSERT_TRUE(rush);
  EXPECT_TRUE(rush->isUnlocked);
}

// Leaving a level while a batch fries strands nothing: no wings come later and
// the basket takes the next tap.
TEST_F(PizzaSidesTest, ABatchCutShortByTheLevelsResetLeavesTheFryerReady) {
  PlayLevel("12");
  Tap("Appetizer_Raw");
  Kitchen().ResetProgress();
  driver.Wait(kFry);
  EXPECT_FALSE(Wings(0).ActiveSelf());
  platform::Node* basket = Kitchen().appetizerRaw[0].Get();
  ASSERT_TRUE(basket);
  EXPECT_TRUE(basket->GetComponent<platform::BoxCollider>()->Enabled());
}

TEST_F(PizzaSidesTest, WingsDroppedOnNothingGoHomeAndTheBinChargesThem) {
  PlayLevel("12");
  Tap("Appetizer_Raw");
  driver.Wait(kFry);
  ASSERT_TRUE(Wings(0).ActiveSelf());

  Drag(Wings(0).Path(), "Plate0");
  driver.Wait(1);
  EXPECT_TRUE(Wings(0).ActiveSelf()) << "a slab takes no wings";
  EXPECT_FALSE(Kitchen().Holding());

  GameManager::coinsCollected = 100;
  Drag(Wings(0).Path(), "DustBin");
  EXPECT_FALSE(Wings(0).ActiveSelf());
  EXPECT_EQ(GameManager::coinsCollected, 88) << "the wings' price is taken off";
}

TEST_F(PizzaSidesTest, TheTruffleCaseShowsItsStockAndTheBinUsesOneUp) {
  Global::ChocolateTruffleCount.Set(2);
  PlayLevel("12", 23);
  ASSERT_NE(Global::ChocolateTruffleUnlocked.Get(), 0) << "the truffle opens on level 23";
  SpecialItem2& truffles = *SpecialItem2::instance();
  ASSERT_TRUE(truffles.node().ActiveInHierarchy());
  EXPECT_EQ(truffles.NextPlace(), 6) << "the last two places of eight";
  EXPECT_TRUE(truffles.specialItem2SpriteRenderer[6]->node().ActiveSelf());
  EXPECT_FALSE(truffles.specialItem2SpriteRenderer[5]->node().ActiveSelf());
  EXPECT_FALSE(Badge()) << "no badge while truffles are left";

  // One dropped on a slab goes back to its place, mark and all.
  Drag("SpecialItem2", "Plate0");
  driver.Wait(1);
  EXPECT_TRUE(truffles.specialItem2SpriteRenderer[6]->node().ActiveSelf());
  EXPECT_TRUE(truffles.shadowObj[6]->ActiveSelf());
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 2);

  GameManager::coinsCollected = 100;
  Drag("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 1);
  EXPECT_FALSE(truffles.specialItem2SpriteRenderer[6]->node().ActiveSelf());
  EXPECT_EQ(GameManager::coinsCollected, 84) << "the truffle's price is taken off";
  Drag("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 0);
  EXPECT_TRUE(Badge()) << "the empty case shows its badge";
  Drag("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 0) << "never below none";
}

// A customer who ordered the truffle after the main order gets it from the case,
// and every truffle asked for in the level being served completes the truffle mission.
TEST_F(PizzaSidesTest, ATruffleOrderedAfterTheWingsIsServedFromTheCase) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  *UpgradeManager::StoredLevel(Global::KitchenUpgradeKind::kAppliance, 1, PizzaKitchenManager::fryerRow) = 3;
  UpgradeManager::SaveUpgradeLevel();
  PlayLevel("24", 23, 3, 0);
  // With this level's draw the fourth customer is the one who will want a truffle.
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[3]->isOrderedSpecialItem);
  EXPECT_EQ(Global::noOfChocolateTruffleOrderedInALevel, 1);
  ASSERT_TRUE(Customer());
  Tap("Appetizer_Raw");
  driver.Wait(7.5);  // the top fryer's batch
  MoveCustomer* wanting = nullptr;
  for (const auto& c : CustomerHandler::instance()->Customers) {
    auto* move = c ? c->GetComponent<MoveCustomer>() : nullptr;
    if (c->ActiveSelf() && move && move->customerOrderedSpecialItem && !move->customerOrderedSpecialItem->empty())
      wanting = move;
  }
  ASSERT_TRUE(wanting);
  Drag(Wings(0).Path(), wanting->node().Path());
  ASSERT_TRUE(wanting->customerOrderedSpecialItem && !wanting->customerOrderedSpecialItem->empty());
  ASSERT_TRUE(wanting->customerOrderedSpecialItem->front().isOrdered) << "the truffle shows at the customer";
  Drag("SpecialItem2", wanting->node().Path());
  EXPECT_EQ(Global::noOfChocolateTruffleServedInALevel, 1);
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 7);
  const NewMissionManager::MissionUI* treat = NewMissionManager::Find(1, 17);
  ASSERT_TRUE(treat);
  EXPECT_TRUE(treat->isUnlocked) << "every truffle asked for was served";
}

TEST_F(PizzaSidesTest, APlainTapOnTheEmptyCasesBadgeOpensTheRefillOffer) {
  Global::ChocolateTruffleCount.Set(0);
  PlayLevel("12", 23);
  ASSERT_TRUE(Badge()) << "an empty case shows its badge from the level's start";
  ASSERT_FALSE(driver.Find("RefillSpecialItem2")) << "the level's own plus button gives way to the badge";

  Tap("TruffleRefillButton");
  ASSERT_TRUE(Offer()->ActiveSelf());
  EXPECT_EQ(InGameState::instance()->refillButtonGemCostText->text, "2") << "the refill's price at level 0";
  EXPECT_FALSE(Badge()) << "the badge hides while the offer is open";

  // The back key closes the offer unbought and brings the badge back.
  driver.Back();
  driver.Wait(0.3);
  EXPECT_FALSE(Offer()->ActiveSelf());
  EXPECT_TRUE(Badge());
  EXPECT_EQ(Global::ChocolateTruffleCount.Get(), 0);
}

// A chef-challenge level on a street the player has barely played lends the
// wings by its reference level: the fryer fries them, and nothing is stored.
TEST_F(PizzaSidesTest, TheChefChallengeFriesTheWingsItLendsAndStoresNoUnlock) {
  Global::isChickenWingsUnlockedPizzaStreet.Set(false);
  const ChefChallengeLevel chef(1, 7, "24");
  PlayLevel("24");
  ASSERT_EQ(Global::referenceLevelForSuperChef, 7);
  ASSERT_TRUE(driver.Find("Wing Fryer")) << "the reference level reaches the wings";
  Tap("Appetizer_Raw");
  driver.Wait(kFry);
  EXPECT_TRUE(Wings(0).ActiveSelf()) << "the lent fryer fried nothing";
  EXPECT_FALSE(Global::isChickenWingsUnlockedPizzaStreet.Get()) << "a chef-challenge level stored an unlock";
}

}  // namespace
}  // namespace kalvette::testing
