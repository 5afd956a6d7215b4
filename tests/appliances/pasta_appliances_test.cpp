// The pasta kitchen's appliances through the player's touches: a sauce tray
// starts the first free pan of its colour, which cooks and burns on time and
// lets go of its sauce on a plate or in the bin; the garlic bread oven bakes
// its batch and takes its places back; the automatic cooker replaces the pans
// and cooks the next sauce once one is taken.

#include "appliances/pasta_kitchen_fixture.h"
#include "kitchen/product_details.h"
#include "kitchen/product_ids.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "platform/input.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"

namespace kalvette::testing {
namespace {

using PastaAppliances = PastaKitchenTest;

struct TrayCase {
  const char* tray;
  std::vector<int> pansStarted;  // by successive taps
  const char* raw;
  const char* cooked;
  const char* burnt;
};

class SauceTrays : public PastaKitchenTest, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(SauceTrays, ATapStartsTheFirstFreePanWhichCooksThenBurnsOnTime) {
  const TrayCase& c = GetParam();
  OpenKitchen();
  GameManager::canGoInside = true;
  // Level 0: two skillets (pans 0 and 1), and the pots' run ends before pan 5.
  for (int pan : c.pansStarted) {
    TapNode(c.tray);
    EXPECT_FALSE(Pan(pan).isEmpty) << "tap " << pan;
    EXPECT_EQ(ItemName(pan), c.raw);
    EXPECT_TRUE(Pan(pan).Item().ActiveSelf());
  }
  TapNode(c.tray);  // every pan of the colour is busy: nothing more starts
  for (int id = 0; id < PastaRows::kPans; ++id) {
    bool started = std::ranges::find(c.pansStarted, id) != c.pansStarted.end();
    EXPECT_EQ(Pan(id).isEmpty, !started) << "pan " << id;
  }

  const int first = c.pansStarted.front();
  Seconds(kPanTimes[0] + 0.3);
  EXPECT_EQ(ItemName(first), c.cooked);
  Seconds(Global::dishBurnTime + 0.3);
  EXPECT_EQ(ItemName(first), c.burnt);
  EXPECT_TRUE(Pan(first).burntParticle->node().ActiveSelf()) << "a burnt sauce smokes";
}

INSTANTIATE_TEST_SUITE_P(
    Trays, SauceTrays,
    ::testing::Values(
        TrayCase{"Ingredient1_Raw0", {0, 1}, "Ingredient1_Raw0Cooking", "Ingredient1_Cooked0", "Ingredient1_Burn0"},
        TrayCase{
            "Ingredient5_Raw0", {4}, "Ingredient5_Raw0_0Cooking", "Ingredient5_Cooked0_0", "Ingredient5_Burn0_0"}));

TEST_F(PastaAppliances, ASkilletCapacityPastTheFourSkilletsNeverReachesThePots) {
  prepare = [] { SetSkilletCapacity({5, 5, 5, 5}); };
  OpenKitchen();
  for (int tap = 0; tap < 5; ++tap) TapNode("Ingredient1_Raw0");
  for (int id = 0; id < 4; ++id) EXPECT_FALSE(Pan(id).isEmpty) << "skillet " << id;
  EXPECT_TRUE(Pan(4).isEmpty) << "the first pot keeps to white sauce";
}

TEST_F(PastaAppliances, ASauceUsedUpFreesItsPanAndOneOnTheWrongPlateGoesBack) {
  OpenKitchen();
  GameManager::canGoInside = true;
  Dish(0).SetPlateItems(0);  // red pasta on the red plate
  TapNode("Ingredient1_Raw0");
  TapNode("Ingredient1_Raw0");
  Seconds(kPanTimes[0] + 0.3);
  const std::string sauce = "RedSaucePan0/Ingredient1_Cooked0";

  // The white plate does not take red sauce: the sauce glides home and its pan waits on.
  DragNode(sauce, "Plate3");
  EXPECT_FALSE(Pan(0).isEmpty);
  EXPECT_FALSE(Pan(0).isIngredientInHand) << "the pan has its sauce back";
  EXPECT_TRUE(Pan(0).fryingPanRenderer->Enabled());

  // Caught again during its glide home and brought onto the white plate, which
  // has red pasta but takes no red sauce (what the glide's end does there), it
  // is back in its pan.
  Dish(1).SetPlateItems(0);
  std::string error;
  ASSERT_TRUE(driver.Press(sauce, &error)) << error;
  ASSERT_TRUE(kitchen->Holding());
  kitchen->PutSelectedToTarget1(*kitchen->slab[1]);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_FALSE(Pan(0).isIngredientInHand) << "the pan has its sauce back";
  EXPECT_NEAR(Pan(0).Item().Position().x, Pan(0).node().Position().x, 1e-4);
  ASSERT_TRUE(driver.Release(&error)) << error;

  DragNode(sauce, "Plate0");
  EXPECT_TRUE(Pan(0).isEmpty) << "poured, the pan is free again";
  EXPECT_FALSE(Pan(0).Enabled());
  EXPECT_FALSE(Pan(0).Item().ActiveSelf());
  EXPECT_NE(Dish(0).spriteName.find('1'), std::string::npos) << "the plate holds the sauce";

  // The other one burns and goes to the bin, which frees its pan too.
  Seconds(Global::dishBurnTime + 0.3);
  ASSERT_EQ(ItemName(1), "Ingredient1_Burn0");
  DragNode("RedSaucePan1/Ingredient1_Burn0", "DustBin");
  EXPECT_TRUE(Pan(1).isEmpty);
  EXPECT_FALSE(Pan(1).isItemBurnt);

  TapNode("Ingredient1_Raw0");
  EXPECT_FALSE(Pan(0).isEmpty) << "a freed pan takes the next sauce";
}

TEST_F(PastaAppliances, TheOvenBakesItsPlacesAndTakesBackOnlyTheEmptyOnes) {
  OpenKitchen();
  GameManager::canGoInside = true;
  TapTray();
  EXPECT_TRUE(Oven().closedDoor->ActiveSelf());
  EXPECT_TRUE(Oven().redLight->ActiveSelf());
  Seconds(1);
  TapTray();  // starts no second batch: the first comes out at its time
  Seconds(kOvenTimes[0] - 1.2);
  EXPECT_FALSE(Bread(0).ActiveSelf()) << "still baking";
  Seconds(0.2 + PotatoWedgesManager::kReadyPause + 0.1);
  for (int place = 0; place < 5; ++place) {
    EXPECT_EQ(Bread(place).ActiveSelf(), place < kOvenPlaces[0]) << "place " << place;
  }
  auto* record = Bread(0).GetComponent<ProductDetails>();
  EXPECT_EQ(record->ID, ProductIds::Appetizer);
  EXPECT_EQ(record->price, kBreadPrices[0]);
  EXPECT_TRUE(Oven().openedDoor->ActiveSelf());
  EXPECT_FALSE(Oven().redLight->ActiveSelf());
  EXPECT_FALSE(Oven().greenLight->ActiveSelf());

  // One bread thrown away: its place is empty and cleared; the next batch fills it alone.
  DragNode("Garlic Bread Oven/Bread Board0/Appetizer", "DustBin");
  EXPECT_FALSE(Bread(0).ActiveSelf());
  EXPECT_EQ(record->ID, -1);
  auto* kept = Bread(1).GetComponent<ProductDetails>();
  kept->price = 99;  // marks the bread that stays through the next batch
  TapTray();         // on the tray itself: the oven's middle holds a bread
  Seconds(kOvenTimes[0] + PotatoWedgesManager::kReadyPause + 0.2);
  EXPECT_TRUE(Bread(0).ActiveSelf());
  EXPECT_EQ(record->price, kBreadPrices[0]);
  EXPECT_EQ(kept->price, 99);
}

TEST_F(PastaAppliances, ACupOrASliceUsedUpIsReplacedAndTheMarkerMovesOn) {
  prepare = [] {
    Global::IsSpecialItem_2_Unlocked.Set(1);
    Global::SI_2_Count.Set(2);
  };
  OpenKitchen();
  GameManager::canGoInside = true;
  BeverageManager& machine = *stations.coffee;
  std::string error;
  ASSERT_TRUE(driver.Until("Spout0/Main Beverage", 15, &error)) << error;
  DragNode("Spout0/Main Beverage", "DustBin");
  EXPECT_FALSE(machine.IsReady(0)) << "the cup is back, empty";
  EXPECT_TRUE(machine.colaDrop[0]->node().ActiveSelf()) << "and filling again";
  Seconds(kCoffeeTimes[0] + 0.2);
  EXPECT_TRUE(machine.IsReady(0));

  // Two slices left on eight places: the marker lies under place 6, the next one taken.
  SpecialItem2& cakes = *stations.cheesecake;
  auto marked = [&](int place) { return cakes.shadowObj[static_cast<size_t>(place)]->ActiveSelf(); };
  EXPECT_TRUE(marked(6));
  DragNode("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::SI_2_Count.Get(), 1);
  EXPECT_FALSE(cakes.specialItem2SpriteRenderer[6]->node().ActiveSelf());
  EXPECT_FALSE(marked(6));
  EXPECT_TRUE(marked(7)) << "the marker moved to the next slice";
  DragNode("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::SI_2_Count.Get(), 0);
  for (int place = 0; place < cakes.Places(); ++place) EXPECT_FALSE(marked(place)) << "place " << place;
}

// The bruschetta board never runs out: each slice that leaves is laid again at
// once, with the price of the bruschetta's level, whatever the stored count.
TEST_F(PastaAppliances, TheBruschettaBoardLaysAFreshSliceForEveryOneTaken) {
  prepare = [] {
    Global::IsSpecialItem_1_Unlocked.Set(1);
    Global::SI_1_Count.Set(1);
  };
  OpenKitchen();
  GameManager::canGoInside = true;
  platform::Node& slice = stations.bruschetta->specialItem1SpriteRenderer[0]->node();
  ASSERT_TRUE(slice.ActiveInHierarchy());
  EXPECT_EQ(stations.bruschetta->specialItem1SpriteRenderer[0]->sprite->name, "specialItem1UpgradeSprites_0");
  auto* piece = slice.GetComponent<ProductDetails>();
  EXPECT_EQ(piece->ID, ProductIds::SpecialItem1);
  EXPECT_EQ(piece->price, kBruschettaPrices[0]);
  for (int expected : {0, 0}) {
    DragNode("SpecialItem1", "DustBin");
    EXPECT_EQ(Global::SI_1_Count.Get(), expected) << "the stored count never goes below zero";
    EXPECT_TRUE(slice.ActiveInHierarchy());
    EXPECT_TRUE(stations.bruschetta->specialItem1SpriteRenderer[0]->Enabled()) << "a fresh slice lies on the board";
  }
}

TEST_F(PastaAppliances, TheLastSliceGoneTheRefillButtonOpensTheOfferAndTheBinRestsUntilItClosesOrIsBought) {
  prepare = [] {
    Global::IsSpecialItem_2_Unlocked.Set(1);
    Global::SI_2_Count.Set(1);
  };
  withRefill = true;
  OpenKitchen();
  GameManager::canGoInside = true;
  EXPECT_FALSE(Visible("RefillSpecialItem2"));
  DragNode("SpecialItem2", "DustBin");
  ASSERT_EQ(Global::SI_2_Count.Get(), 0);
  ASSERT_TRUE(Visible("RefillSpecialItem2")) << "the empty stand offers a refill";
  kitchen->dustbin = kitchen->node().FindDeep("DustBin");  // as the street's scene binds it
  platform::BoxCollider& bin = *kitchen->dustbin->GetComponent<platform::BoxCollider>();
  Tap("RefillSpecialItem2");
  ASSERT_TRUE(Visible("RefillPopup/Window"));
  EXPECT_FALSE(Visible("RefillSpecialItem2"));
  EXPECT_TRUE(Visible("RefillButton"));
  EXPECT_EQ(InGameState::instance()->refillButtonGemCostText->text, "1") << "the price of a refill at a low stand";
  EXPECT_FALSE(bin.Enabled()) << "the bin rests while the offer shows";
  Tap("RefillPopup/Window/CloseButton");
  EXPECT_FALSE(Visible("RefillPopup/Window"));
  EXPECT_TRUE(Visible("RefillSpecialItem2"));
  EXPECT_TRUE(bin.Enabled());

  // Bought: the stand is full again and the bin takes food once more.
  GameManager::SetTG(1);
  Tap("RefillSpecialItem2");
  EXPECT_FALSE(bin.Enabled());
  Tap("RefillButton");
  EXPECT_EQ(Global::SI_2_Count.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_FALSE(Visible("RefillPopup/Window"));
  EXPECT_TRUE(bin.Enabled());
}

class AutoCooker : public PastaKitchenTest {
 protected:
  void OpenOwned(bool chefChallenge) {
    Global::isSuperChefGameMode = chefChallenge;
    prepare = [] { Global::isAutoCookerEnabledForPasta.Set(true); };
    OpenKitchen();
    GameManager::canGoInside = true;
  }
  platform::Node& RedPan() { return *Cooker().autoCookerPan.redSaucePan; }
  glm::vec3 PickUp() { return Cooker().autoCookerPan.redSaucePanTarget[2]->LocalPosition(); }
  // The whole trip: in, 1.5 s of cooking, out, at 3.5 units a second each way.
  void OneCycle() { Seconds(6); }
};

TEST_F(AutoCooker, OwnedItReplacesThePansAndCooksTheNextSauceOnceOneIsUsed) {
  OpenOwned(false);
  EXPECT_FALSE(kitchen->fryingPanParentObj->ActiveSelf());
  EXPECT_TRUE(kitchen->autoCooker->ActiveSelf());
  // The level start sets it going.
  std::string error;
  ASSERT_TRUE(driver.Until("AutoCooker Red Pan/Ingredient1_Cooked0", 15, &error)) << error;
  platform::Node& sauce = *RedPan().Child(0);
  driver.Wait(2);  // it slides out to the pick-up place
  ASSERT_EQ(sauce.name, "Ingredient1_Cooked0");
  EXPECT_EQ(RedPan().LocalPosition(), PickUp());
  EXPECT_EQ(sauce.GetComponent<IngredientDetails>()->ID, 1);
  EXPECT_EQ(sauce.GetComponent<IngredientDetails>()->price, kRedPrices[0]);
  EXPECT_EQ(Cooker().autoCookerPan.whiteSaucePan->Child(0)->name, "Ingredient5_Cooked0_0");

  Dish(0).SetPlateItems(0);
  DragNode("AutoCooker Red Pan/Ingredient1_Cooked0", "Plate0");
  EXPECT_NE(Dish(0).spriteName.find('1'), std::string::npos);
  EXPECT_NE(RedPan().LocalPosition(), PickUp()) << "the pan went back for the next sauce";
  EXPECT_EQ(sauce.name, "Cooking Ingredient");
  OneCycle();
  EXPECT_EQ(sauce.name, "Ingredient1_Cooked0");
  EXPECT_EQ(RedPan().LocalPosition(), PickUp());
  EXPECT_EQ(sauce.LocalPosition().x, 0) << "the sauce sits in its pan";
}

// A sauce drawn cooked can be taken at once, on its way out of the cooker as
// at the pick-up place; used up there, it sends its pan straight back in.
TEST_F(AutoCooker, ASauceDrawnCookedCanBeTakenOnItsWayOut) {
  OpenOwned(false);
  std::string error;
  ASSERT_TRUE(driver.Until("AutoCooker Red Pan/Ingredient1_Cooked0", 15, &error)) << error;
  // Every frame until it waits at the pick-up place, a press lifts the sauce and a let-go puts it back.
  int tried = 0;
  while (RedPan().LocalPosition() != PickUp() && tried < 120) {
    ASSERT_TRUE(driver.Press("AutoCooker Red Pan/Ingredient1_Cooked0", &error)) << error;
    EXPECT_TRUE(kitchen->Holding()) << "drawn cooked but not taken, press " << tried << " after it cooked";
    ASSERT_TRUE(driver.Release(&error)) << error;
    ++tried;
  }
  EXPECT_GT(tried, 10) << "the sauce was never seen on its way out";

  // Taken from the belt and put on a plate before it reaches the pick-up place.
  Dish(0).SetPlateItems(0);
  DragNode("AutoCooker Red Pan/Ingredient1_Cooked0", "Plate0");  // used up at the pick-up place
  ASSERT_TRUE(driver.Until("AutoCooker Red Pan/Ingredient1_Cooked0", 15, &error)) << error;
  ASSERT_NE(RedPan().LocalPosition(), PickUp());
  Dish(0).Reset();
  Dish(0).SetPlateItems(0);
  DragNode("AutoCooker Red Pan/Ingredient1_Cooked0", "Plate0");
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_NE(Dish(0).spriteName.find('1'), std::string::npos) << "the sauce did not reach the plate";
  EXPECT_EQ(RedPan().Child(0)->name, "Cooking Ingredient") << "the sauce was not used up";
  const glm::vec3 entry = Cooker().autoCookerPan.redSaucePanTarget[0]->LocalPosition();
  EXPECT_LT(glm::length(RedPan().LocalPosition() - entry), 0.5f) << "the pan did not go back in";
  OneCycle();
  EXPECT_EQ(RedPan().Child(0)->name, "Ingredient1_Cooked0");
  EXPECT_EQ(RedPan().LocalPosition(), PickUp()) << "the old trip out still pulls on the pan";
}

TEST_F(AutoCooker, TheChefChallengePlaysWithThePans) {
  OpenOwned(true);
  EXPECT_TRUE(kitchen->fryingPanParentObj->ActiveInHierarchy());
  EXPECT_TRUE(stations.coffee->node().ActiveInHierarchy());
  EXPECT_FALSE(stations.cheesecake->node().ActiveInHierarchy()) << "no dessert in the challenge";
  EXPECT_FALSE(kitchen->autoCooker->ActiveSelf());
  TapNode("Ingredient1_Raw3");  // the challenge plays at the top level
  EXPECT_FALSE(Pan(0).isEmpty);
  Seconds(15);  // long past the level start
  EXPECT_EQ(Cooker().autoCookerPan.redSaucePan->Child(0)->name, "Cooking Ingredient") << "the cooker stays off";
}

}  // namespace
}  // namespace kalvette::testing
