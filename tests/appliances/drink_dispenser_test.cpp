// The coffee machine: cups fill in the machine's time for its level, turn into
// a drink to pick up, and fill again once served; the lamps and spouts follow.

#include "appliances/pasta_stations_fixture.h"
#include "kitchen/products.h"
#include "state/stored_ftue.h"

namespace kalvette::testing {
namespace {

// Runs the coffee machine through a full round at several levels: idle, filling, ready, served and
// filling again. Each CoffeeCase pairs a machine level with the fill time, spout count, price and
// cup picture expected of it. The test starts the spouts itself with StartNow, then lets game time
// pass through the driver and reads lamps, colliders and product records.
struct CoffeeCase {
  int level;
  int fillSeconds;
  int spouts;
  int price;
  const char* fullCup;
};

class CoffeeTest : public PastaStationsTest, public ::testing::WithParamInterface<CoffeeCase> {
 protected:
  BeverageManager& Machine() { return *stations.coffee; }
  // Needs red on and green off together, so a false result alone does not prove that the green
  // lamp is lit.
  bool Busy() { return Machine().redLight->ActiveSelf() && !Machine().greenLight->ActiveSelf(); }
  int ShownSpouts() {
    int shown = 0;
    for (auto& cup : Machine().colaDispencer) shown += cup->node().ActiveInHierarchy();
    return shown;
  }
};

TEST_P(CoffeeTest, CupsFillInTheMachinesTimeAndRefillOnceServed) {
  const CoffeeCase& c = GetParam();
  Open({.coffee = c.level});
  BeverageManager& machine = Machine();
  EXPECT_EQ(ShownSpouts(), c.spouts) << "one spout per cup the machine's level holds";
  EXPECT_FALSE(Busy()) << "nothing pours before the goal panel closes";

  for (int spout = 0; spout < c.spouts; ++spout) machine.StartNow(spout);  // the goal panel closes
  EXPECT_TRUE(Busy());
  EXPECT_FALSE(machine.IsReady(0));
  EXPECT_TRUE(machine.colaDrop[0]->node().ActiveSelf()) << "coffee streams while filling";
  EXPECT_FALSE(machine.colaDispencer[0]->node().GetComponent<platform::BoxCollider>()->Enabled())
      << "a filling cup cannot be picked up";
  // The two waits bracket the fill time: at level 0, with 6 seconds, the cup is not ready at 5.8
  // and is ready at 6.1.
  driver.Wait(c.fillSeconds - 0.2);
  EXPECT_FALSE(machine.IsReady(0));
  driver.Wait(0.3);
  for (int spout = 0; spout < c.spouts; ++spout) {
    EXPECT_TRUE(machine.IsReady(spout)) << spout;
    EXPECT_EQ(machine.productDetails[static_cast<size_t>(spout)]->ID, Products::MainBeverage);
    EXPECT_EQ(machine.productDetails[static_cast<size_t>(spout)]->price, c.price);
    EXPECT_EQ(machine.productDetails[static_cast<size_t>(spout)]->XP, Products::mainBeverageXP);
    EXPECT_EQ(machine.spriteRanderer[static_cast<size_t>(spout)]->sprite->name, c.fullCup);
  }
  EXPECT_FALSE(Busy()) << "ready when no spout pours";
  EXPECT_TRUE(machine.steamParticle[0]->node().ActiveSelf()) << "a full cup steams";
  EXPECT_TRUE(Global::IsFTUE016_CoffeeReadyCompleted.Get());

  // Served: the cup is back at once, empty and filling again.
  platform::Node& cup = machine.colaDispencer[0]->node();
  glm::vec3 home = cup.Position();
  // Moves the cup away as a drag would, so the distance check below fails unless the reset really
  // brings it home.
  cup.SetPosition(home + glm::vec3(-3, 2, 0));
  machine.ResetAfterRightDelivery(0);
  EXPECT_LT(glm::distance(cup.Position(), home), 1e-4f) << "back where it stood";
  EXPECT_FALSE(machine.IsReady(0));
  EXPECT_EQ(machine.productDetails[0]->ID, -1);
  // Just spout 0 was served; at levels with more spouts the others are still full, so one pouring
  // spout is enough to make the machine busy.
  EXPECT_TRUE(Busy());
  driver.Wait(c.fillSeconds + 0.1);
  EXPECT_TRUE(machine.IsReady(0));
}

INSTANTIATE_TEST_SUITE_P(Levels, CoffeeTest,
                         ::testing::Values(CoffeeCase{0, 6, 1, 3, "coffeeCupFull_0"},
                                           CoffeeCase{2, 4, 3, 5, "coffeeCupFull_2"},
                                           CoffeeCase{3, 3, 4, 6, "coffeeCupFull_3"}));

// Look and price come from different levels here: the machine is opened at level 1, yet the cup
// carries the level 3 picture while its price stays that of level 1.
TEST_F(PastaStationsTest, TheChefChallengePoursTopLevelCupsInTwoSecondsAtThePlayersPrice) {
  Global::isSuperChefGameMode = true;
  Open({.coffee = 1});
  stations.coffee->StartNow(0);
  driver.Wait(2.1);
  EXPECT_TRUE(stations.coffee->IsReady(0));
  EXPECT_EQ(stations.coffee->spriteRanderer[0]->sprite->name, "coffeeCupFull_3");
  EXPECT_EQ(stations.coffee->productDetails[0]->price, kCoffeePrices[1]);
}

}  // namespace
}  // namespace kalvette::testing
