// An Alpine level played in the game's own "City13" scene by touches alone:
// bratwurst cooked and laid in a pretzel bun, sauces on top, potato skins
// from the oven, the street's own counters and its rushes.

#include <algorithm>
#include <string>
#include <utility>

#include "customers/customer_handler.h"
#include "customers/customer_records.h"
#include "customers/move_customer.h"
#include "kitchen/product_details.h"
#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_play_fixture.h"
#include "kitchens/heard_sounds.h"
#include "missions/new_mission_manager.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_state.h"

namespace kalvette::testing {
namespace {

TEST_F(AlpinePlayTest, ABratwurstGoesInItsBunAndIsServedWithKetchup) {
  HeardSounds sounds;
  PlayLevel(1, "567");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  sounds.Forget();
  CookSausage();
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CORN_DOG_FRY)) << "the bratwurst's pan did not sizzle";
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_FRY_BREAKFAST)) << "the breakfast street's pans";
  // No plate is out yet, and then no bun on it: the bratwurst stays in its pan.
  Drag("Sausage_Cooked", "Plate 0");
  EXPECT_FALSE(Pan(0).isEmpty);
  Tap("PlateChunk");
  Drag("Sausage_Cooked", "Plate 0");
  EXPECT_FALSE(Pan(0).isEmpty) << "a bratwurst lay on a plate without its bun";
  EXPECT_TRUE(Pan(0).Item().ActiveSelf()) << "the refused bratwurst vanished";

  Drag("PretzelBun_0", "Plate 0");
  Drag("Sausage_Cooked", "Plate 0");
  EXPECT_TRUE(Pan(0).isEmpty);
  Drag("Ketchup_0", "Plate 0");
  EXPECT_EQ(Dish(0).productID, alpine::kPreKet);
  // The plate's base price is its row's capacity at level 0; then its parts.
  EXPECT_EQ(Dish(0).productPrice, 2 + 19 + 19 + 15);

  // Carried over the customer, the ordered icon grows a little and the customer with it.
  platform::Node* icon = customer->Find(std::to_string(alpine::kPreKet));
  ASSERT_TRUE(icon && icon->ActiveSelf());
  const float rest = icon->LocalScale().x;
  float largest = 0, grown = 0;
  std::string error;
  const auto plate = driver.Centre(Kitchen().slab[0]->Child(0)->Path(), &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(plate && over) << error;
  DragPoints(*plate, *over + glm::vec2{0, Kitchen().offsetY}, [&, shown = platform::Ref<platform::Node>(icon)] {
    if (shown) largest = std::max(largest, shown->LocalScale().x);
    for (const auto& place : Kitchen().scaleCustomers) {
      if (platform::Node* figure = place.customerobj.Get())
        grown = std::max(grown, figure->LocalScale().x - place.originalScaleX);
    }
  });
  EXPECT_NEAR(largest, rest * 1.07f, 1e-4) << "the bratwurst's icon did not grow under the plate";
  EXPECT_NEAR(grown, 0.035f, 1e-4) << "the customer did not grow under the plate";
  CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(served.isServed);
  EXPECT_EQ(served.tipAmount, 4);
  EXPECT_FALSE(Kitchen().slab[0]->Child(0)->ActiveSelf()) << "the plate stayed out after the serve";
}

// Each touch sounds as its kind: a plate set out like a plate put down, a
// bun lifted with two light picks and a sauce bottle with one, a cooked
// bratwurst lifted with one; the bratwurst let go over nothing goes back
// into its pan with the pan's sizzle.
TEST_F(AlpinePlayTest, EachTouchSoundsAsItsKindAndABratwurstGoesBackIntoItsPan) {
  using S = SoundState;
  HeardSounds sounds;
  PlayLevel(1, "567");
  CookSausage();
  struct Case {
    std::string node;
    S sound;
    int times;
    bool holds;
  };
  const Case cases[] = {
      {"PlateChunk", S::SFX_PLATE_PUT_DOWN, 1, false},
      {"PretzelBun_0", S::SFX_PICK2, 2, true},
      {"Ketchup_0", S::SFX_PICK2, 1, true},
      {"Sausage_Cooked", S::SFX_PICK2, 1, true},
  };
  std::string error;
  for (const Case& c : cases) {
    sounds.Forget();
    ASSERT_TRUE(driver.Press(c.node, &error)) << error;
    EXPECT_EQ(sounds.Count(c.sound), c.times) << c.node;
    EXPECT_EQ(Kitchen().Holding(), c.holds) << c.node;
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
  }
  const auto start = driver.Centre("Sausage_Cooked", &error);
  ASSERT_TRUE(start) << error;
  bool lifted = false;
  DragPoints(*start, {640, 130}, [&] {
    if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
  });
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(Pan(0).isEmpty) << "the bratwurst did not go back into its pan";
  EXPECT_EQ(sounds.Count(S::SFX_MEX_COSTER), 1);
}

// A sauce bottle in the hand tips over to pour, and its place on the board
// stays empty until the bottle is back.
TEST_F(AlpinePlayTest, ASauceBottleTipsInTheHandAndLeavesItsPlace) {
  PlayLevel(1, "567");
  const platform::Node* shelf = driver.Find("Ketchup_0");
  ASSERT_TRUE(shelf);
  const auto* picture = shelf->GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(picture);
  std::string error;
  ASSERT_TRUE(driver.Press("Ketchup_0", &error)) << error;
  driver.Frames(1);
  const platform::Node* held = Kitchen().selectedObject.Get();
  ASSERT_TRUE(held);
  EXPECT_NEAR(held->LocalEulerZ(), -150.f, 1e-3);
  EXPECT_FALSE(picture->Enabled()) << "the bottle also stayed on the board";
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(picture->Enabled()) << "the bottle did not come back to its place";
}

// A rosti never shares a plate with a bun, and the potato-skins plate takes
// its three sauces only, and only on the skins.
TEST_F(AlpinePlayTest, PlatesTakeOnlyWhatTheirDishesHold) {
  for (const auto* flag : {&Global::AlpineMustardSauceUnlock, &Global::AlpineSauerkrautUnlock,
                           &Global::AlpineRostiUnlock, &Global::AlpineCheeseUnlock, &Global::AlpineCurrySauceUnlock})
    flag->Set(1);
  PlayLevel(25, "582");
  BakePotatoSkins();
  ProductManager& skins = *Kitchen().potatoOvenManager.Get()->plates[0]->GetComponent<ProductManager>();
  ASSERT_EQ(skins.ingredientIDs, (std::vector<int>{alpine::kPotatoSkins}));

  Tap("PlateChunk");
  Drag("PretzelBun_0", "Plate 0");
  CookRosti();
  Drag("Rosti_Ready", "Plate 0");
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{alpine::kPretzelBun}));

  const std::string plate = "Potato Oven Slot 0";
  for (const char* refused : {"Rosti_Ready", "PretzelBun_0", "Sauerkraut_0", "Emmental cheese_0"}) {
    SCOPED_TRACE(refused);
    Drag(refused, plate);
    EXPECT_EQ(skins.ingredientIDs, (std::vector<int>{alpine::kPotatoSkins}));
    EXPECT_FALSE(Kitchen().Holding());
  }
  EXPECT_TRUE(driver.Find("Rosti_Ready")) << "the refused rosti was used up";
  Drag("Mustard_0", plate);
  Drag("Curry sauce_0", plate);
  EXPECT_EQ(skins.productID, 587) << "potato skins with mustard and curry sauce";
}

// Potato skins count for this street alone; three inside five seconds meet
// the rush, two and then a third after the window closed start over.
TEST_F(AlpinePlayTest, PotatoSkinsCountForTheStreetAndItsRush) {
  PlayLevel(9, "582");
  AlpineKitchenManager& k = Kitchen();
  const int served = Global::NoOfPotSServed.Get();
  k.CountPotatoSkins();
  k.CountPotatoSkins();
  EXPECT_EQ(k.PotatoSkinsInWindow(), 2);
  driver.Wait(5.5);
  EXPECT_EQ(k.PotatoSkinsInWindow(), 0) << "the window did not close";
  k.CountPotatoSkins();
  EXPECT_EQ(k.PotatoSkinsInWindow(), 1) << "the late plate did not open a new window";
  k.CountPotatoSkins();
  k.CountPotatoSkins();
  EXPECT_EQ(k.PotatoSkinsInWindow(), 0) << "the third plate completes the rush at once";

  BakePotatoSkins();
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag("Potato Oven Slot 0/PotatoPlate", customer->Path());
  EXPECT_EQ(Global::NoOfPotSServed.Get(), served + 1);
  EXPECT_EQ(Global::NoOfBBQPorkChopServed.Get(), 0) << "another street's record moved";
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsAlpine.Get(), 1) << "the leaving customer opened the rush";
}

// Each item the street unlocks counts once towards the items unlocked.
TEST_F(AlpinePlayTest, EachUnlockedItemCountsOnce) {
  PlayLevel(1, "567");
  const int before = Global::totalNumberOfItemsUnlocked.Get();
  Kitchen().CheckForItemUnlocking(5);  // the schorle at 3 and the mustard at 5
  EXPECT_EQ(Global::AlpineShorleUnlock.Get(), 1);
  EXPECT_EQ(Global::AlpineMustardSauceUnlock.Get(), 1);
  EXPECT_EQ(Global::AlpineRostiUnlock.Get(), 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), before + 2);
  Kitchen().CheckForItemUnlocking(5);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), before + 2) << "an item counted twice";
  // The cheese stands ready no later than the rosti it melts on.
  Kitchen().CheckForItemUnlocking(12);
  EXPECT_EQ(Global::AlpineRostiUnlock.Get(), 1);
  EXPECT_EQ(Global::AlpineCheeseUnlock.Get(), 1);
}

// The product block: every plated id is made of what its name says.
TEST(AlpineRecipes, EveryPlatedProductIsItsOwnSetOfParts) {
  const auto& recipes = alpine::ProductIngredients();
  ASSERT_EQ(static_cast<int>(recipes.size()), alpine::kProductCount);
  struct Case {
    int id;
    std::vector<int> parts;
  };
  for (const Case& c : {Case{550, {96}}, Case{551, {93, 96}}, Case{565, {93, 94, 95, 96, 98}}, Case{566, {90, 91}},
                        Case{567, {90, 91, 93}}, Case{573, {90, 91, 93, 98}}, Case{582, {92}}, Case{586, {92, 93, 94}},
                        Case{587, {92, 94, 98}}, Case{589, {92, 93, 94, 98}}, Case{591, {-1}}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(recipes[static_cast<std::size_t>(c.id - alpine::kFirstProduct)], c.parts);
  }
  std::vector<std::vector<int>> plated(recipes.begin(),
                                       recipes.begin() + (alpine::kLastPotS - alpine::kFirstProduct + 1));
  std::ranges::sort(plated);
  EXPECT_EQ(std::ranges::adjacent_find(plated), plated.end()) << "two products share their parts";
}

// A bun carried over the plate set out for it grows the plate by a
// twentieth only, and a bun let go short of its basket glides all the way
// home before it is settled.
TEST_F(AlpinePlayTest, APlateUnderABunGrowsALittleAndABunLetGoGlidesRightHome) {
  PlayLevel(12, "567");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap("PlateChunk");
  platform::Node& plate = *Kitchen().slab[0];
  float biggest = 0;
  CarryPast("PretzelBun_0", "Plate 0", [&] { biggest = std::max(biggest, plate.LocalScale().x); });
  EXPECT_NEAR(biggest, 0.86f + 0.05f, 1e-4f) << "the plate under the bun grew by its own measure";

  // A bun let go a little way from its basket glides right back before it is settled.
  std::string error;
  const auto basket = driver.Centre("PretzelBun_0", &error);
  ASSERT_TRUE(basket) << error;
  driver.TouchAt(*basket, true);
  for (int i = 1; i <= 6; ++i) {
    platform::Input::FeedPointerMove(*basket + glm::vec2{8.f * static_cast<float>(i), 0});
    driver.Frames(1);
  }
  driver.TouchAt(*basket + glm::vec2{48, 0}, false);
  float last = -1;  // how far from home the bun was on its last frame in the hand
  for (int frame = 0; frame < 120 && Kitchen().Holding(); ++frame) {
    const glm::vec3 at = Kitchen().selectedObject->Position();
    last = glm::length(glm::vec2(at) - Kitchen().destinationPos);
    driver.Frames(1);
  }
  EXPECT_FALSE(Kitchen().Holding()) << "the bun never came home";
  EXPECT_GE(last, 0) << "the bun settled without gliding";
  EXPECT_LE(last, 0.05f) << "the bun settled short of home";
}

// Carried over the customer, the cake grows its icon in the bubble by no
// more than a twentieth, though a drink's icon may grow further.
TEST_F(AlpinePlayTest, TheCakesIconGrowsByNoMoreThanATwentieth) {
  Global::AlpineShorleUnlock.Set(1);
  Global::AlpineBlackForestCakeUnlocked.Set(1);
  PlayLevel(12, "591");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(2);  // the order shows in the bubble
  // This customer asks for the cake once the schorle is served.
  CustomerHandler& handler = *CustomerHandler::instance();
  for (auto* list : {&handler.customerDetails, &handler.customerDetailsForTotal}) {
    (*list)[0]->isOrderedSpecialItem = true;
    (*list)[0]->specialItemID = alpine::kBlackForest;
  }
  auto& move = *customer->GetComponent<MoveCustomer>();
  SpecialItemDetail cake;
  cake.itemId = alpine::kBlackForest;
  cake.customerNumber = move.customerNumber;
  cake.spawnTime = static_cast<float>(platform::Time::time()) + 1000;  // asked for once the schorle is served
  move.customerOrderedSpecialItem = std::vector<SpecialItemDetail>{cake};

  auto growth = [&](const std::string& from, int id) {
    platform::Node* icon = nullptr;
    for (int i = customer->ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount && !icon; --i) {
      const auto* product = customer->Child(i)->GetComponent<ProductDetails>();
      if (customer->Child(i)->ActiveSelf() && product && product->ID == id) icon = customer->Child(i);
    }
    if (!icon) return -1.f;
    const float rest = icon->LocalScale().x;
    float most = rest;
    CarryPast(from, customer->name, [&] { most = std::max(most, icon->LocalScale().x); });
    driver.Wait(1);
    return most - rest;
  };
  const std::string schorle = Kitchen().Counter("Schorle_", alpine::kSchorleRow);
  EXPECT_GT(growth(schorle, alpine::kSho), 0.05f + 1e-3f) << "the drink's icon grows no further than the cake's";
  Drag(schorle, customer->name);
  driver.Wait(4);
  const float cakeGrowth = growth("SpecialItem Parent", alpine::kBlackForest);
  EXPECT_GT(cakeGrowth, 0) << "no cake icon grew";
  EXPECT_LE(cakeGrowth, 0.05f + 1e-4f);
}

}  // namespace
}  // namespace kalvette::testing
