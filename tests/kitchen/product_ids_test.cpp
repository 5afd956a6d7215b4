// The shared numberings and the two readers that fill their tables.

#include <gtest/gtest.h>

#include "analytics/facebook_manager.h"
#include "kitchen/ingredients.h"
#include "kitchen/products.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/bakery/bakery_product_ids.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/taco/taco_product_ids.h"
#include "kitchens/texmex/texmex_product_ids.h"

namespace kalvette {
namespace {

// Rows compare a name with a literal where the number itself is fixed, and with a second name
// where it is enough that both agree, as City_5_First_Product and BC must. Products and
// ingredients are numbered separately, so one int can mean two things: 133 is both City5_FirstItem
// and Ingredient_Taco_BowlTaco.
TEST(ProductIds, BlocksRunInStreetOrderAndTheirStartsAnswerToEveryName) {
  struct Case {
    int id, expected;
  };
  const Case cases[] = {
      {Products::ITEM_1, 0},
      {Products::SpecialItem2, 11},
      {PizzaProductIds::pizzaStreetFirstProduct, 12},
      {PizzaProductIds::PeachIcedTea, 23},
      {PizzaProductIds::ChocolateTruffle, 25},
      {TexMexProductIds::TexMexFirstProduct, 39},
      {BakeryProductIds::bakersStreetFirstProduct, 66},
      {Products::City5_FirstItem, 133},
      {Products::City_5_First_Product, Products::BC},
      {AsianProductIds::first, 189},
      {AsianProductIds::pudding, 215},
      {BreakfastProductIds::first, 245},
      {BreakfastProductIds::danishPastry, 271},
      {SpaceProductIds::kFirstProduct, SpaceProductIds::spaceKabab},
      {SpaceProductIds::tessaractChurros, 674},
      {TacoProductIds::City_17_First_Product, TacoProductIds::Taco_Hst},
      {TacoProductIds::Taco_Flan, 728},
      {Products::City_18_First_Product, 729},
      {Ingredients::Ingredient_Taco_BowlTaco, 133},
      {Ingredients::tacoBase, 4},
      {Ingredients::Ingredient_Breakfast_Sausage, 55},
  };
  for (const Case& c : cases) EXPECT_EQ(c.id, c.expected);
}

TEST(IngredientExperience, BuiltInValuesAndTheDocumentReader) {
  EXPECT_EQ(Ingredients::IngredientXP[0], 1);
  EXPECT_EQ(Ingredients::IngredientXP[29], 12);
  EXPECT_EQ(Ingredients::IngredientXP[131], 4);
  // The table is static and outlives the test, so a full copy is taken before the first parse and
  // put back at the end.
  const auto saved = Ingredients::IngredientXP;
  // The position counts every element, also one without the key.
  Ingredients::ParseIngredientDetails(R"({"Ingredients":[{"Ingredient_XP":"7"},{"name":"x"},{"Ingredient_XP":9}]})");
  // The value may be text or a number: "7" and 9 both arrive as integers.
  EXPECT_EQ(Ingredients::IngredientXP[0], 7);
  EXPECT_EQ(Ingredients::IngredientXP[1], saved[1]);
  EXPECT_EQ(Ingredients::IngredientXP[2], 9);
  Ingredients::ParseIngredientDetails(R"({"Other":[]})");
  EXPECT_EQ(Ingredients::IngredientXP[0], 7) << "a document without the list changes nothing";
  // Refused in turn: a root that is no object, a list that is no array, and text with something
  // after its digits, so "7x" is not read as 7.
  for (const char* bad : {R"([1])", R"({"Ingredients":{}})", R"({"Ingredients":[{"Ingredient_XP":"7x"}]})"}) {
    EXPECT_ANY_THROW(Ingredients::ParseIngredientDetails(bad)) << bad;
  }
  std::string past = R"({"Ingredients":[)";
  // The 132 empty elements take positions 0 to 131, which puts the one with a value at position
  // 132.
  for (int k = 0; k < 132; ++k) past += "{},";
  past += R"({"Ingredient_XP":5}]})";
  EXPECT_ANY_THROW(Ingredients::ParseIngredientDetails(past)) << "no entry past the table is written";
  Ingredients::IngredientXP = saved;
}

TEST(InviteReward, TheFirstEntryFillsTheSocialManager) {
  // The empty second entry shows that later entries neither overwrite the reward nor have to be
  // complete.
  Products::ParseProductDetails(R"({"Invite":[{"invite_friend_count":5,"coin_reward":500,"gem_reward":3},{}]})");
  EXPECT_EQ(FacebookManager::friendsNeeded, 5);
  EXPECT_EQ(FacebookManager::coinRewardedForInvite, 500);
  EXPECT_EQ(FacebookManager::gemRewardedForInvite, 3);
  // A missing Invite list throws, unlike a missing Ingredients list, which is accepted; an empty
  // list and text that is no number throw too.
  for (const char* bad : {R"({})", R"({"Invite":[]})", R"({"Invite":[{"coin_reward":"x"}]})"}) {
    EXPECT_ANY_THROW(Products::ParseProductDetails(bad)) << bad;
  }
}

}  // namespace
}  // namespace kalvette
