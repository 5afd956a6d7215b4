// The ramen kitchen played by touches: a bowl of ramen and a tray of sides
// made and served, what the street counts for its serves (and what it leaves
// to the Asian street), the tea put on gyoza, and the rush counter a level
// starts from.

#include <algorithm>
#include <string>

#include "appliances/plate_batch_cooker.h"
#include "kitchen/plate_details.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_play_fixture.h"
#include "kitchens/ramen/ramen_rows.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace ramen;

TEST_F(RamenPlayTest, ABowlOfRamenIsFilledWithBrothTakesItsNoodlesAndIsServed) {
  PlayLevel(3, "675");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  // Noodles go into no bowl until the broth pot has filled one.
  BoilNoodles();
  Drag("Noodles_Cooked", "Bowl 0");
  EXPECT_TRUE(Dish(0).IsBare());
  Tap("Broth Pot");
  ASSERT_TRUE(Dish(0).node().ActiveSelf()) << "the broth pot filled no bowl";
  Drag("Noodles_Cooked", "Bowl 0");
  EXPECT_EQ(Dish(0).productID, 675);
  Drag("Bowl 0", customer->name);
  EXPECT_FALSE(StillOrdering(*customer));
  EXPECT_EQ(Global::NoOfRamenServed.Get(), 1);
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs.Get(), 1);
  driver.Wait(0.5);
  EXPECT_FALSE(Dish(0).node().ActiveSelf()) << "the served bowl goes back on the stack";
}

// A ramen customer served their tray and a plushie leaves every Asian
// counter as it was: each street counts its own play.
TEST_F(RamenPlayTest, ServingHereMovesNoOtherStreetsCounters) {
  Global::NoOfCustomersServedInAsiaStreat.Set(7);
  Global::NoOfMainDishesServedInAsianStreat.Set(5);
  PlayLevel(3, "676|702");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Kitchen().Side("Onigiri_", kOnigiri), "Side Plate 0");
  Drag("Side Plate 0", customer->name);
  Drag(Kitchen().Merch("KawaiiPlushies_", kKawaiiRow), customer->name);
  EXPECT_FALSE(StillOrdering(*customer));
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 7);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat.Get(), 5);
  EXPECT_FALSE(Global::IsAsianNinePanAreUsedOnce.Get());
  driver.Wait(0.5);
  EXPECT_TRUE(Dish(4).node().ActiveSelf()) << "the served tray stands ready again";
  EXPECT_EQ(Dish(4).productPrice, PlaceRules().BasePrice(4));
  EXPECT_TRUE(Dish(4).IsBare());
}

// Carried over a customer who ordered it, a tray of sides makes that customer
// grow as at every other counter of the street's family.
TEST_F(RamenPlayTest, ACustomerGrowsUnderWhatTheyOrdered) {
  PlayLevel(3, "676");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Kitchen().Side("Onigiri_", kOnigiri), "Side Plate 0");
  std::string error;
  const auto tray = driver.Centre("Side Plate 0", &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(tray && over) << error;
  float grown = 0;
  DragPoints(*tray, *over + glm::vec2{0, Kitchen().offsetY}, [&] {
    for (const auto& place : Kitchen().scaleCustomers) {
      if (platform::Node* figure = place.customerobj.Get())
        grown = std::max(grown, figure->LocalScale().x - place.originalScaleX);
    }
  });
  EXPECT_NEAR(grown, 0.035f, 1e-4);
  EXPECT_FALSE(StillOrdering(*customer));
}

// A katsu piece carried away and let go over nothing goes back onto its tray
// with the light pick; only tapped, it goes back without it.
TEST_F(RamenPlayTest, AKatsuPieceGoesBackWithThePickOnlyWhenCarried) {
  Global::RamenKatsuUnlock.Set(1);
  PlayLevel(30, "675");
  HeardSounds sounds;
  const Settled settled = SettleHome(sounds, Kitchen().Side("Katsu_", kKatsu), {SoundState::SFX_PICK1});
  EXPECT_EQ(settled.carried, std::vector<int>{1});
  EXPECT_EQ(settled.tapped, std::vector<int>{0});
}

// Tea put on the gyoza leaves nothing in the hand: a tap on a customer
// waiting for tea afterwards serves nothing.
TEST_F(RamenPlayTest, TeaPutOnGyozaLeavesNothingToServe) {
  for (const auto* flag : {&Global::RamenKombuchaTeaUnlock, &Global::RamenGyozaUnlock}) flag->Set(1);
  PlayLevel(12, "679", true);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap("Gyoza_Oven");
  driver.Wait(14);
  ASSERT_TRUE(driver.Find("Gyoza_Plate")) << "the oven made no gyoza";
  Drag("Main Beverage", "Gyoza_Plate");
  const ProductManager& gyoza = *Kitchen().gyozaManager->plates[0]->GetComponent<ProductManager>();
  EXPECT_EQ(gyoza.productID, kKtGy);
  EXPECT_FALSE(Kitchen().isItemSelected);
  EXPECT_FALSE(Kitchen().canMatchWithCustomers);
  Tap(customer->name);
  EXPECT_TRUE(StillOrdering(*customer)) << "a tea was served from an empty hand";
  EXPECT_EQ(Global::NoOfKobuchaTeaServed.Get(), 0);
}

// A rush left open by a level that ended (or a game closed) counts nothing
// into the next level: the stored counter starts every level at nought.
TEST_F(RamenPlayTest, TheStoredRushCounterStartsEachLevelAtNought) {
  Global::noOfCustomerServerdInRamenStreetIn8Secs.Set(3);
  PlayLevel(3, "676");
  EXPECT_EQ(Global::noOfCustomerServerdInRamenStreetIn8Secs.Get(), 0);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// Touches and drops tell the places apart by name: trays hold "Plate", bowls
// "Bowl", and the gyoza and takoyaki plates hold "Plate" too, so their own
// names come first and their places hold neither word.
TEST_F(RamenPlayTest, PlacesAreNamedSoTouchesTellThemApart) {
  PlayLevel(3, "676");
  const auto contains = [](const std::string& name, const char* part) { return name.find(part) != std::string::npos; };
  int seen[4] = {};
  for (const auto& ref : Kitchen().slab) {
    const platform::Node& place = *ref;
    const int id = place.GetComponent<PlateDetails>()->ID;
    const std::string dish = place.Child(0)->name;
    SCOPED_TRACE(place.name);
    switch (static_cast<ramen::Place>(GroupOf(kPlaces, id)->kind)) {
      case ramen::Place::bowl:
        EXPECT_TRUE(contains(place.name, "Bowl") && !contains(place.name, "Plate"));
        break;
      case ramen::Place::sideTray:
        EXPECT_TRUE(contains(place.name, "Plate") && !contains(place.name, "Bowl"));
        EXPECT_FALSE(contains(place.name, "Gyoza") || contains(place.name, "Takoyaki"));
        break;
      case ramen::Place::gyozaPlate:
      case ramen::Place::takoyakiPlate:
        EXPECT_TRUE(dish == "Gyoza_Plate" || dish == "Takoyaki_Plate") << dish;
        EXPECT_FALSE(contains(place.name, "Plate") || contains(place.name, "Bowl"));
        break;
    }
    ++seen[GroupOf(kPlaces, id)->kind];
  }
  EXPECT_EQ(seen[0], 4);
  EXPECT_EQ(seen[1], 2);
  EXPECT_EQ(seen[2], 3);
  EXPECT_EQ(seen[3], 3);
}

// The bubble draws a tray in front of the customer's patience bar; what lies
// on the tray is drawn in front of the tray, or the order reads as an empty tray.
TEST_F(RamenPlayTest, AnOrderedTrayShowsItsFoodInFrontOfIt) {
  PlayLevel(3, "676");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  platform::Node* icon = customer->Find("676");
  ASSERT_TRUE(icon) << "no onigiri order in the bubble";
  const int tray = icon->GetComponent<platform::SpriteRenderer>()->sortingOrder;
  int layers = 0;
  for (const auto& child : icon->Children()) {
    const auto* layer = child->GetComponent<platform::SpriteRenderer>();
    if (!layer) continue;
    ++layers;
    EXPECT_GT(layer->sortingOrder, tray) << child->name;
  }
  EXPECT_GT(layers, 0) << "the tray shows nothing on it";
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The gyoza come out on plates a touch see-through, the takoyaki on solid ones.
TEST_F(RamenPlayTest, GyozaPlatesAreATouchSeeThroughAndTakoyakiPlatesSolid) {
  for (const auto* flag : {&Global::RamenGyozaUnlock, &Global::RamenTakoyakiUnlock}) flag->Set(1);
  PlayLevel(30, "680");
  Tap("Gyoza_Oven");
  Tap("Takoyaki_Maker");
  driver.Wait(14);
  ASSERT_TRUE(driver.Find("Gyoza_Plate")) << "the oven made no gyoza";
  ASSERT_TRUE(driver.Find("Takoyaki_Plate")) << "the maker made no takoyaki";
  const auto alpha = [](const PlateBatchCooker& cooker) {
    return cooker.plates[0]->GetComponent<platform::SpriteRenderer>()->color.a;
  };
  EXPECT_NEAR(alpha(*Kitchen().gyozaManager), 225.f / 255.f, 1e-4f);
  EXPECT_FLOAT_EQ(alpha(*Kitchen().takoyakiManager), 1.f);
}

}  // namespace
}  // namespace kalvette::testing
