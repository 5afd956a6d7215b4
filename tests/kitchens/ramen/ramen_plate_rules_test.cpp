// What the ramen street's bowls, side trays, gyoza and takoyaki plates take,
// what each dish comes to, and the price each place starts from.

#include <gtest/gtest.h>

#include <vector>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "platform/engine_fixture.h"
#include "platform/own_data_folder.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

using namespace ramen;

// Works on bare dishes, without a kitchen, customers or touches: a test hands ingredient ids
// straight to a dish and reads back its ids, product and layers.
class RamenPlateRulesTest : public EngineTest {
 protected:
  platform::testing::OwnDataFolder data;  // where the balance document keeps its copy
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::isSuperChefGameMode = false;
    ingredientSetOnPlate = false;
    LoadScene("Counter", [this](platform::Scene& scene) {
      // Every place has its dish and one layer per ingredient the street has.
      for (int p = 0; p < 12; ++p) {
        platform::Node& place = scene.CreateNode("Place" + std::to_string(p));
        place.AddComponent<PlateDetails>().ID = p;
        platform::Node& dish = scene.CreateNode("Item", &place);
        dish.AddComponent<platform::SpriteRenderer>();
        auto& manager = dish.AddComponent<ProductManager>();
        manager.item = dish;
        manager.rules = rules;
        // Layers are created in id order because the tests find them by position, as
        // Child(RowOf(id)); another order would make them check the wrong layer.
        for (int id = kNoodles; id <= kTakoyaki; ++id) {
          platform::Node& layer = scene.CreateNode("Layer" + std::to_string(id), &dish);
          layer.AddComponent<IngredientDetails>().ID = id;
          layer.SetActive(false);
        }
        // A hidden dish stands for a bowl without broth or a plate its appliance has not filled,
        // so each place starts that way.
        dish.SetActive(false);
        // Pushed in place order, so that a dish's index in the list is its place number.
        dishes.push_back(manager);
      }
    });
  }
  void TearDown() override {
    // This flag is static and outlives the scene, so it is lowered here for whichever test runs
    // next.
    ProductManager::added = false;
    ingredientSetOnPlate = false;
    EngineTest::TearDown();
  }

  ProductManager& Dish(int place) { return *dishes[static_cast<std::size_t>(place)]; }
  // Fills a bowl with broth, or lets an appliance fill its plate.
  void Show(int place) { Dish(place).node().SetActive(true); }
  // Acceptance is judged by the id list growing: noodles put on {kNoodles} leave the size at 1,
  // which reads as refused.
  bool Put(int place, int id) {
    const std::size_t before = Dish(place).ingredientIDs.size();
    Dish(place).SetPlateItems(id);
    return Dish(place).ingredientIDs.size() > before;
  }

  std::shared_ptr<const PlateRules> rules = ramen::Plates();
  std::vector<platform::Ref<ProductManager>> dishes;
};

TEST_F(RamenPlateRulesTest, EachPlaceTakesOnlyItsOwnIngredientsAndNoneTwice) {
  struct Case {
    const char* what;
    int place;
    bool shown;
    // Written straight into the dish, so a case's starting state does not depend on the rules
    // accepting it.
    std::vector<int> before;
    int id;
    bool taken;
  };
  // Places 0 to 3 are bowls, 4 and 5 side trays, 6 to 8 gyoza plates and 9 to 11 takoyaki plates.
  const Case cases[] = {
      {"noodles in a bowl without broth", 0, false, {}, kNoodles, false},
      {"noodles in a bowl of broth", 1, true, {}, kNoodles, true},
      {"noodles twice", 2, true, {kNoodles}, kNoodles, false},
      {"a boiled egg on nori", 3, true, {kNoodles, kNori}, kBoiledEgg, false},
      {"nori on a boiled egg", 0, true, {kNoodles, kBoiledEgg}, kNori, false},
      {"katsu on a bowl", 1, true, {kNoodles, kNori}, kKatsu, true},
      {"onigiri in a bowl", 2, true, {}, kOnigiri, false},
      {"onigiri on an empty tray", 4, false, {}, kOnigiri, true},
      {"katsu on a tray", 5, true, {kOnigiri}, kKatsu, true},
      {"noodles on a tray", 4, false, {}, kNoodles, false},
      {"tea on a gyoza plate the oven has not filled", 6, false, {}, kKombuchaTea, false},
      {"tea on gyoza", 7, true, {kGyoza}, kKombuchaTea, true},
      {"nori on an empty takoyaki plate", 9, false, {}, kNori, false},
      {"nori on takoyaki", 10, true, {kTakoyaki}, kNori, true},
      {"nori on gyoza", 8, true, {kGyoza}, kNori, false},
      {"nothing at all", 11, true, {}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProductManager& dish = Dish(c.place);
    // Places 0, 1, 2 and 4 each serve two cases. Reset has to come before the case's ids and
    // visibility are set, or it could undo them.
    dish.Reset();
    dish.ingredientIDs = c.before;
    dish.node().SetActive(c.shown);
    EXPECT_EQ(Put(c.place, c.id), c.taken);
    // The loop never lowers this flag itself. Noodles accepted in place 1 leave it true, and the
    // repeated noodles in place 2 must then find it false.
    EXPECT_EQ(ProductManager::added, c.taken);
  }
}

TEST_F(RamenPlateRulesTest, DishesComeToTheirProductsAndShowTheirLayers) {
  Show(0);
  Put(0, kNoodles);
  // The product is worked out anew as the dish grows: noodles alone are 675, and with egg and
  // katsu the same bowl is 693.
  EXPECT_EQ(Dish(0).productID, 675);
  Put(0, kBoiledEgg);
  Put(0, kKatsu);
  EXPECT_EQ(Dish(0).productID, 693);
  for (int id : {kNoodles, kBoiledEgg, kKatsu}) EXPECT_TRUE(Dish(0).node().Child(RowOf(id))->ActiveSelf()) << id;
  EXPECT_FALSE(Dish(0).node().Child(RowOf(kNori))->ActiveSelf());

  // The first side shows the tray's dish.
  for (int id : {kSoySauce, kOnigiri, kKatsu, kEggRolls}) Put(4, id);
  // Place 4 was never passed to Show, so only the puts can have made it visible. Their results are
  // not checked one by one; a refused side would have to show in the product below.
  EXPECT_TRUE(Dish(4).node().ActiveSelf());
  EXPECT_EQ(Dish(4).productID, 698);

  // The oven's gyoza is its filling, not a player's drop; the tea on top is.
  EXPECT_TRUE(Put(6, kGyoza));
  EXPECT_FALSE(ProductManager::added);
  EXPECT_TRUE(Dish(6).node().ActiveSelf());
  EXPECT_EQ(Dish(6).productID, 680);
  EXPECT_TRUE(Put(6, kKombuchaTea));
  // Child 0 is the layer made for kNoodles, the first id of the loop in SetUp, so on a gyoza plate
  // the tea is not looked up by its own row.
  EXPECT_TRUE(Dish(6).node().Child(0)->ActiveSelf()) << "the tea shows as the plate's first layer";
  EXPECT_EQ(Dish(6).productID, 691);

  EXPECT_TRUE(Put(9, kTakoyaki));
  EXPECT_TRUE(Put(9, kNori));
  EXPECT_EQ(Dish(9).productID, 690);
}

TEST_F(RamenPlateRulesTest, BowlsAndTraysStartFromTheirRowsAndTheAppliancePlatesFromNothing) {
  // The expected price is the row's preprationTime entry at its current upgrade level. Reading it
  // from the loaded balance document keeps the test valid when the numbers there change.
  const auto base = [](ApplianceRowNo row) {
    const ApplianceUpgrade* r = rows::Appliance(row, kCity);
    return r->preprationTime[static_cast<std::size_t>(r->upgradeLevel)];
  };
  EXPECT_EQ(PlaceRules().BasePrice(0), base(kBrothPot));
  EXPECT_EQ(PlaceRules().BasePrice(3), base(kBrothPot));
  EXPECT_EQ(PlaceRules().BasePrice(5), base(kSideTrays));
  // Places 6 and 11 are the first gyoza plate and the last takoyaki plate, the two ends of the
  // range that starts from zero.
  EXPECT_EQ(PlaceRules().BasePrice(6), 0);
  EXPECT_EQ(PlaceRules().BasePrice(11), 0);
}

}  // namespace
}  // namespace kalvette::testing
