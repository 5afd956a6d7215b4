// The cheesecake stand shows the stored stock as the last places of its row,
// with a marker under the next piece; serving lowers the stock, never below
// zero, and a refill fills it again.

#include "appliances/pasta_stations_fixture.h"
#include "kitchen/products.h"
#include "state/stored_desserts.h"

namespace kalvette::testing {
namespace {

// Checks the cheesecake stand by what a player would see: Shown lists the places whose piece is
// active, and Marker gives the first place whose shadow is active, or -1. ServeOne plays the
// kitchen's part, naming the piece in selectedPeace before it reports the delivery. Stock and
// unlock flags live in Global, so a test sets them in prepare ahead of Open, or changes them later
// and calls Fill to redraw the row.
class DessertStandTest : public PastaStationsTest {
 protected:
  SpecialItem2& Stand() { return *stations.cheesecake; }
  std::vector<int> Shown() {
    std::vector<int> places;
    for (int p = 0; p < Stand().Places(); ++p) {
      if (Stand().specialItem2SpriteRenderer[static_cast<size_t>(p)]->node().ActiveSelf()) places.push_back(p);
    }
    return places;
  }
  int Marker() {
    for (int p = 0; p < Stand().Places(); ++p) {
      if (Stand().shadowObj[static_cast<size_t>(p)]->ActiveSelf()) return p;
    }
    return -1;
  }
  // The kitchen picks up the first shown piece and serves it.
  void ServeOne() {
    // The place is used as an index without a check, so call this while the stand still shows a
    // piece.
    int place = Stand().NextPlace();
    Stand().selectedPeace =
        platform::Ref<platform::Node>(&Stand().specialItem2SpriteRenderer[static_cast<size_t>(place)]->node());
    Stand().ResetAfterRightDelivery();
  }
};

TEST_F(DessertStandTest, StockShowsAsTheLastPlacesAndEachServeTakesTheFirstShownPiece) {
  prepare = [] {
    Global::IsSpecialItem_2_Unlocked.Set(1);
    Global::SI_2_Count.Set(2);
  };
  Open({.cheesecake = 1});
  // Eight places with two in stock start the row at 8 - 2 = 6, which is also where the marker
  // lies.
  EXPECT_EQ(Shown(), (std::vector<int>{6, 7}));
  EXPECT_EQ(Marker(), 6);
  auto* piece = Stand().specialItem2SpriteRenderer[6]->node().GetComponent<ProductDetails>();
  EXPECT_EQ(piece->ID, Products::SpecialItem2);
  EXPECT_EQ(piece->price, kCakePrices[1]);
  EXPECT_EQ(piece->XP, Products::SpecialItem2_XP);
  EXPECT_EQ(Stand().specialItem2SpriteRenderer[6]->sprite->name, "cheeseCakeDeliverySprite_1");

  ServeOne();
  EXPECT_EQ(Global::SI_2_Count.Get(), 1);
  EXPECT_EQ(Shown(), (std::vector<int>{7}));
  EXPECT_EQ(Marker(), 7);
  ServeOne();
  EXPECT_EQ(Global::SI_2_Count.Get(), 0);
  EXPECT_EQ(Shown(), std::vector<int>{});
  EXPECT_EQ(Marker(), -1);
  // Called directly because an empty stand has no piece left for ServeOne to pick.
  Stand().ResetAfterRightDelivery();
  EXPECT_EQ(Global::SI_2_Count.Get(), 0) << "an empty stand never counts below zero";

  Global::SI_2_Count.Set(Global::kFullDessertStand);  // a refill bought on the level screen
  Stand().Fill();
  EXPECT_EQ(Shown().size(), 8u);
  EXPECT_EQ(Marker(), 0);
}

TEST_F(DessertStandTest, ALockedCheesecakeShowsNothingAndTheUnlimitedPowerUpKeepsTheStock) {
  prepare = [] { Global::IsSpecialItem_2_Unlocked.Set(0); };
  Open();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Marker(), -1);

  Global::IsSpecialItem_2_Unlocked.Set(1);
  Global::SI_2_Count.Set(3);
  Stand().Fill();
  EXPECT_EQ(Shown(), (std::vector<int>{5, 6, 7}));
  // These flags are global, so both are put back by hand at the end of the test.
  Global::isUnlimitedSpecialItemPowerUpActivated = true;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = -1;
  ServeOne();
  EXPECT_EQ(Global::SI_2_Count.Get(), 3);
  Global::isUnlimitedSpecialItemPowerUpActivated = false;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = 0;
}

TEST_F(DessertStandTest, ALockedBruschettaBoardShowsNothing) {
  prepare = [] { Global::IsSpecialItem_1_Unlocked.Set(0); };
  Open();
  for (auto& piece : stations.bruschetta->specialItem1SpriteRenderer) EXPECT_FALSE(piece->node().ActiveInHierarchy());
}

}  // namespace
}  // namespace kalvette::testing
