// A breakfast level played in the game's own "City8" scene by touches: a
// plate laid from the stack, an egg fried and dragged onto it with its side,
// the plate, a juice and a pancake handed over; the hot plate, the egg-pan
// watch and the coin rush.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_manager.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "missions/new_mission_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using K = BreakfastKitchenManager;
using Ids = BreakfastProductIds;
constexpr int kCity = 7;

class BreakfastPlayTest : public PanPlatePlayTest<K, kCity> {
 protected:
  // Level `number` with one customer who comes at once and orders `order`.
  void PlayLevel(int number, const std::string& order) { PlayIn("City8", number, {order}); }
};

TEST_F(BreakfastPlayTest, AnEggPlateWithTomatoesIsServedAndCountsAsABreakfastCustomer) {
  HeardSounds sounds;
  const int texMex = Global::NoOfCustomersServedInTexMex.Get();
  PlayLevel(3, std::to_string(Ids::EFt));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  Tap(Kitchen().PlateStack());
  EXPECT_TRUE(Dish(0).canPutIngredients) << "no plate was laid";
  sounds.Forget();
  Cook(0);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_FRY_BREAKFAST));
  EXPECT_EQ(Global::NoOfBreakfastIngredientsServed.Get(), 1) << "a pan set going counts one ingredient";
  ASSERT_TRUE(driver.Find("Eggs")) << "the egg did not fry";
  Drag("Eggs", "Plate0");
  EXPECT_EQ(Dish(0).productID, Ids::E);
  EXPECT_TRUE(Pan(0).isEmpty) << "the pan did not let go of the egg";
  Drag(Kitchen().SideTray(0), "Plate0");
  EXPECT_EQ(Dish(0).productID, Ids::EFt) << Dish(0).spriteName;
  EXPECT_EQ(Global::NoOfBreakfastIngredientsServed.Get(), 2) << "the tomatoes shown on the plate count one more";

  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::NoOfCustomersServedInBreakfast.Get(), 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex.Get(), texMex) << "the Tex-Mex street's count is its own";
  // An egg dish opens the egg rush only.
  EXPECT_EQ(Global::noOfBreakfast2EggsServeIn3Seconds, 1);
  EXPECT_EQ(Global::noOfBreakfast4SausageServeIn6Seconds, 0);
}

// A lifted plate draws its egg over the tomatoes under it, as on the plate;
// once carried, the tomatoes come up level with the egg.
TEST_F(BreakfastPlayTest, ALiftedPlateDrawsItsMainOverItsSides) {
  PlayLevel(3, std::to_string(Ids::EFt));
  ASSERT_TRUE(Customer());
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Eggs", "Plate0");
  Drag(Kitchen().SideTray(0), "Plate0");
  ASSERT_EQ(Dish(0).productID, Ids::EFt);
  const auto order = [](platform::Node& held, const char* layer) {
    platform::Node* part = held.Find(layer);
    return part ? part->GetComponent<platform::SpriteRenderer>()->sortingOrder : -1;
  };
  std::vector<std::pair<int, int>> frames;  // egg and tomatoes, frame by frame
  std::string error;
  const auto plate = driver.Centre("Plate0", &error);
  ASSERT_TRUE(plate) << error;
  DragPoints(*plate, {640, 130}, [&] {
    if (platform::Node* held = Kitchen().selectedObject.Get())
      frames.emplace_back(order(*held, "E"), order(*held, "Ft"));
  });
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames.front(), std::make_pair(19, 16)) << "as lifted";
  EXPECT_EQ(frames.back(), std::make_pair(19, 19)) << "as carried";
}

// A rush still open when its level is left starts the next level at nought,
// so its window opens again there and counts that level's serves alone.
TEST_F(BreakfastPlayTest, ARushLeftOpenStartsTheNextLevelAtNought) {
  PlayLevel(3, std::to_string(Ids::E));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap(Kitchen().PlateStack());
  Cook(0);
  Drag("Eggs", "Plate0");
  Drag("Plate0", customer->name);
  ASSERT_EQ(Global::noOfBreakfast2EggsServeIn3Seconds, 1);
  PlayLevel(3, std::to_string(Ids::E));
  EXPECT_EQ(Global::noOfBreakfast2EggsServeIn3Seconds, 0);
  EXPECT_EQ(Global::noOfBreakfastCustomerServeIn1Seconds, 0);
}

// The bacon and sausage pans are counted from their own first pan; a
// plate takes one main only, and a burnt egg costs the egg's price.
TEST_F(BreakfastPlayTest, EachMainCooksOnItsOwnPansAndAPlateTakesOneMain) {
  Global::BaconUnlocked.Set(1);
  Global::SausageUnlocked.Set(1);
  SetStoredLevel(K::baconPans, 1);
  SetStoredLevel(K::sausagePans, 2);
  PlayLevel(30, std::to_string(Ids::B));
  struct Case {
    int pan;
    bool shown;
  };
  const int bacon = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[K::baconPans].capacity[1];
  const int sausage = UpgradeManager::applianceUpgradePerCity[kCity].applianceUpgrade[K::sausagePans].capacity[2];
  for (int i = 4; i < 8; ++i) EXPECT_EQ(Kitchen().fryingPan[i]->ActiveSelf(), i < 4 + bacon) << "pan " << i;
  for (int i = 8; i < 12; ++i) EXPECT_EQ(Kitchen().fryingPan[i]->ActiveSelf(), i < 8 + sausage) << "pan " << i;

  Tap(Kitchen().PlateStack());
  Tap(Kitchen().RawTray(0));
  Cook(1);
  EXPECT_EQ(Kitchen().fryingPan[4]->Child(0)->name, "Bacon");
  Drag("Bacon", "Plate0");
  EXPECT_EQ(Dish(0).productID, Ids::B);
  Drag("Eggs", "Plate0");
  driver.Wait(1);
  EXPECT_EQ(Dish(0).productID, Ids::B) << "a plate took a second main";
  EXPECT_FALSE(Pan(0).isEmpty) << "the egg did not fly back to its pan";
}

// A glass of juice and a pancake each complete their customer, who counts
// as a breakfast customer whatever completed the order.
TEST_F(BreakfastPlayTest, JuiceAndPancakesCountTheirCustomersHere) {
  const int texMex = Global::NoOfCustomersServedInTexMex.Get();
  PlayLevel(3, std::to_string(Ids::orangeJuice));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(7);
  ASSERT_TRUE(driver.Find("Main Beverage")) << "the juice was not pressed";
  Drag(driver.Find("Main Beverage")->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::noOfBreakfast2JuiceServeIn2Seconds, 1);
  EXPECT_EQ(Global::NoOfCustomersServedInBreakfast.Get(), 1);

  Global::PancakeUnlocked.Set(1);
  PlayLevel(8, std::to_string(Ids::pancake));
  customer = Customer();
  ASSERT_TRUE(customer);
  Tap("Appetizer_Raw");
  driver.Wait(12);
  ASSERT_TRUE(driver.Find("Appetizer0")) << "no pancake came off the griddle";
  Drag(driver.Find("Appetizer0")->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::NoOfBreakfastPanCakeServed.Get(), 1);
  EXPECT_EQ(Global::noOfBreakfast2PancakeServeIn7Seconds, 1);
  EXPECT_EQ(Global::NoOfCustomersServedInBreakfast.Get(), 2);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex.Get(), texMex);
}

// A main laid on the hot plate lies at the size of its place, named by its
// digit; an egg takes the hot plate's picture of a kept egg.
TEST_F(BreakfastPlayTest, TheHotPlateLaysEachMainAtItsPlacesSize) {
  SetStoredLevel(K::foodWarmer, 3);
  Global::BaconUnlocked.Set(1);
  PlayLevel(30, std::to_string(Ids::E));
  auto kept = std::make_shared<platform::Sprite>();
  Kitchen().storageEggSprites = kept;
  Tap(Kitchen().RawTray(1));
  Cook(0);
  platform::Node& third = *Kitchen().storage[2];
  ASSERT_EQ(third.name, "Storage3") << "the hot plate's places are named by their digit";
  ASSERT_TRUE(third.ActiveInHierarchy());
  Drag("Eggs", third.Path());
  platform::Node& egg = *third.Child(0);
  EXPECT_EQ(egg.name, "Eggs");
  EXPECT_FLOAT_EQ(egg.LocalScale().x, K::storageItemTargetScale[2].x);
  EXPECT_EQ(egg.GetComponent<platform::SpriteRenderer>()->sprite, kept) << "the egg kept its pan picture";
  Drag("Bacon", Kitchen().storage[0]->Path());
  platform::Node& bacon = *Kitchen().storage[0]->Child(0);
  EXPECT_EQ(bacon.name, "Bacon");
  EXPECT_FLOAT_EQ(bacon.LocalScale().x, K::storageItemScale[0].x);
  EXPECT_FLOAT_EQ(bacon.LocalEulerZ(), 0);
}

// A sausage picked up from the hot plate five seconds after it was laid
// meets the keep-it-warm mission; one picked up at once does not.
TEST_F(BreakfastPlayTest, ASausageKeptFiveSecondsOnTheHotPlateIsNoted) {
  SetStoredLevel(K::foodWarmer, 3);
  Global::SausageUnlocked.Set(1);
  PlayLevel(30, std::to_string(Ids::Ss));
  Cook(2);
  platform::Node& slot = *Kitchen().storage[0];
  Drag("Sausage", slot.Path());
  ASSERT_EQ(slot.Child(0)->name, "Sausage");
  Drag(slot.Child(0)->Path(), Kitchen().storage[1]->Path());
  EXPECT_EQ(Global::sausageKeepOnTableTimeInSec, 0) << "picked up at once";
  driver.Wait(4.4);  // the drag's own wait makes it five seconds
  Drag(Kitchen().storage[1]->Child(0)->Path(), slot.Path());
  EXPECT_EQ(Global::sausageKeepOnTableTimeInSec, 5);
  EXPECT_TRUE(NewMissionManager::Find(kCity, 11)->isUnlocked);
}

// The stand of an unlocked pastry with none left takes no touches, and the
// level screen offers a refill.
TEST_F(BreakfastPlayTest, AnEmptyPastryStandOffersARefill) {
  Global::BreakfastDanishPastryUnlock.Set(1);
  Global::BreakfastDanishPastryCount.Set(0);
  PlayLevel(30, std::to_string(Ids::E));
  platform::Node* stand = Kitchen().dessertStand.Get();
  ASSERT_TRUE(stand && stand->ActiveInHierarchy());
  EXPECT_FALSE(stand->GetComponent<platform::BoxCollider>()->Enabled());
  ExpectTheEmptyStandsRefillOffer();
}

// Six empty looks in a row mark the egg pans as left empty; an egg in a pan
// starts the count over; with the cooker in use its egg line is looked at.
TEST_F(BreakfastPlayTest, TheEggPanWatchCountsEmptyLooksInARow) {
  PlayLevel(3, std::to_string(Ids::E));
  Global::isBreakfastEggPanEmptyFor6Sec = false;
  Kitchen().counterForEmptyGrill = 0;
  for (int i = 0; i < 5; ++i) Kitchen().CheckItemEggPan();
  EXPECT_FALSE(Global::isBreakfastEggPanEmptyFor6Sec);
  Tap(Kitchen().RawTray(0));
  Kitchen().CheckItemEggPan();
  EXPECT_EQ(Kitchen().counterForEmptyGrill, 0) << "an egg in a pan did not start the count over";
  // Fried and taken off to a plate, the pan is empty again.
  driver.Wait(8);
  Tap(Kitchen().PlateStack());
  Drag("Eggs", "Plate0");
  ASSERT_TRUE(Pan(0).isEmpty);
  for (int i = 0; i < 6; ++i) Kitchen().CheckItemEggPan();
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec);
}

// The level's own watch runs from the drinks' start in game time: left
// alone, the egg pans are marked empty; with the cooker frying eggs all the
// while, they are not.
TEST_F(BreakfastPlayTest, TheCookersEggsKeepTheEggPansFromCountingEmpty) {
  PlayLevel(3, std::to_string(Ids::E));
  driver.Wait(8);
  EXPECT_TRUE(Global::isBreakfastEggPanEmptyFor6Sec) << "pans left empty from the start";

  Global::isAutoCookerEnabledForBreakfast.Set(true);
  PlayLevel(3, std::to_string(Ids::E));
  driver.Wait(10);
  Global::isAutoCookerEnabledForBreakfast.Set(false);
  EXPECT_FALSE(Global::isBreakfastEggPanEmptyFor6Sec) << "the cooker's eggs were not looked at";
}

// Coin taps within five seconds of the first are one rush; its exact count
// goes to the five-coin mission, and the next tap after it opens a new rush.
TEST_F(BreakfastPlayTest, CoinTapsCountInFiveSecondRushes) {
  struct Case {
    std::vector<double> taps;  // seconds into the level's play
    bool done;                 // the five-coin rush was made
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, true},
      // A lone tap is a rush of its own; four more make no rush of five.
      {{0, 10, 11, 12, 13}, false},
      // A rush of four starts over, and a later rush of five counts.
      {{0, 1, 2, 3, 10, 11, 12, 13, 14}, true},
      {{0, 1, 2, 3, 5.5}, false},
  };
  for (const Case& c : cases) {
    PlayLevel(3, std::to_string(Ids::E));
    NewMissionManager::MissionUI& rush = *NewMissionManager::Find(kCity, 22);
    rush.isUnlocked = false;
    rush.currentProgress = 0;
    double now = 0;
    for (double t : c.taps) {
      driver.Wait(t - now);
      now = t;
      Kitchen().OnCoinTapped();
    }
    driver.Wait(6);
    EXPECT_EQ(rush.isUnlocked, c.done) << ::testing::PrintToString(c.taps);
    EXPECT_EQ(Kitchen().coinIndex, 0) << "a rush did not start over after its check";
  }
}

// A tap on a coin pile on the counter counts towards the rush, whether or not
// the pile pays out.
TEST_F(BreakfastPlayTest, ATapOnACoinPileCountsTowardsTheRush) {
  PlayLevel(3, std::to_string(Ids::E));
  platform::Node& pile = scene_kit::Child(Kitchen().node(), "Coin_Gold", scene_kit::At(640, 300, -2));
  scene_kit::Touchable(pile, {1, 1});
  Tap("Coin_Gold");
  EXPECT_EQ(Kitchen().coinIndex, 1);
}

}  // namespace
}  // namespace kalvette::testing
