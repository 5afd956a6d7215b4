// What the sandwich street's plates take and what they make: bread first,
// each topping once, the menu's sandwiches by their fillings, and a plate
// whose fillings make nothing on the menu serving as nothing.

#include <gtest/gtest.h>

#include <set>

#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "platform/scene.h"

namespace kalvette::testing {
namespace {

using namespace sandwich;

TEST(SandwichRecipes, EverySandwichIsBreadAndAtLeastOneOfCheeseTomatoOrHam) {
  const auto& recipes = ProductIngredients();
  ASSERT_EQ(static_cast<int>(recipes.size()), kProductCount);
  std::set<std::vector<int>> seen;
  for (int id = kFirstProduct; id <= kLastSandwich; ++id) {
    const auto& r = recipes[static_cast<std::size_t>(id - kFirstProduct)];
    EXPECT_TRUE(seen.insert(r).second) << id << " is made like another sandwich";
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front(), kBread) << id;
    EXPECT_TRUE(std::ranges::is_sorted(r)) << id;
    const bool grills = std::ranges::any_of(r, [](int i) { return i == kCheese || i == kTomato || i == kHam; });
    EXPECT_TRUE(grills) << id << " would never be taken by a grill";
  }
  struct Case {
    std::vector<int> fillings;
    int product;
  };
  const Case cases[] = {
      {{kBread, kCheese}, ProductIds::BC},
      {{kBread, kTomato}, ProductIds::BT},
      {{kBread, kCheese, kAvocado}, ProductIds::BCA},
      {{kBread, kCheese, kAvocado, kTomato, kLettuce, kHam, kOnion}, ProductIds::BCHTAOL},
      {{kBread}, -1},
      {{kBread, kAvocado, kOnion}, -1},
  };
  for (const Case& c : cases) {
    std::vector<int> sorted = c.fillings;
    std::ranges::sort(sorted);
    EXPECT_EQ(ProductOf(sorted), c.product);
  }
  EXPECT_TRUE(HasCheese(ProductIds::BC));
  EXPECT_TRUE(HasCheese(ProductIds::BCHTAOL));
  EXPECT_FALSE(HasCheese(ProductIds::BHTAOL));
  EXPECT_FALSE(HasCheese(ProductIds::Cola));
}

class SandwichPlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Node& plate = scene.CreateNode("Plate 0");
    plate.AddComponent<PlateDetails>().ID = 0;
    item = &scene.CreateNode("Item", &plate);
    dish = &item->AddComponent<ProductManager>();
    dish->item = platform::Ref(item);
    dish->rules = Plates();
    dish->canPutIngredients = true;
  }
  void Put(int id) { dish->SetPlateItems(id); }

  platform::Scene scene{"Plates"};
  platform::Node* item = nullptr;
  ProductManager* dish = nullptr;
};

TEST_F(SandwichPlateTest, BreadComesFirstAndEachToppingOnce) {
  Put(kCheese);
  EXPECT_TRUE(dish->IsBare()) << "a topping on a plate without bread";
  Put(kBread);
  Put(kBread);
  Put(kCheese);
  Put(kCheese);
  EXPECT_EQ(dish->ingredientIDs, (std::vector<int>{kBread, kCheese}));
  EXPECT_EQ(dish->productID, ProductIds::BC);
  EXPECT_EQ(dish->spriteName, "28,29,");
  // Toasted, it takes nothing more.
  dish->isItemPrepared = true;
  Put(kHam);
  EXPECT_EQ(dish->productID, ProductIds::BC);
  EXPECT_EQ(dish->ingredientIDs.size(), 2u);
}

// A topping that turns the plate into no sandwich of the menu leaves it
// serving as nothing, never as the sandwich it made before.
TEST_F(SandwichPlateTest, FillingsThatMakeNothingServeAsNothing) {
  for (int id : {kBread, kHam, kTomato, kAvocado}) Put(id);
  ASSERT_EQ(dish->productID, ProductIds::BHTA);
  Put(kOnion);  // bread, ham, tomato, avocado and onion is not on the menu
  EXPECT_EQ(dish->productID, -1);
  Put(kLettuce);
  EXPECT_EQ(dish->productID, ProductIds::BHTAOL);
}

}  // namespace
}  // namespace kalvette::testing
