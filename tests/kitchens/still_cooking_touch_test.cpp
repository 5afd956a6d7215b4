// A touch on food still cooking, street by street: it lifts nothing, and the
// appliance answers it with a short swell (its dial or lamp, or the food
// itself) that is over before the next touch. Each row starts the food with a
// tap, as a player does (or lets the automatic cooker start it), then touches
// what shows it cooking.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "kitchen/kitchen.h"
#include "platform/scene.h"
#include "playtest/bot_recipes.h"
#include "playtest/level_open.h"
#include "shell/offline_fixture.h"
#include "state/stored_cookers.h"

namespace kalvette::testing {
namespace {

struct Row {
  int street;
  const char* start;           // tapped to put the food on ('#': digits, '*': anything); none: it starts itself
  const char* cooking;         // what shows it cooking, touched next
  const char* appliance;       // for the failure message
  const char* sign = nullptr;  // the lamp that answers, where it stands beside what was touched
  // The food is put in by dragging its plate, with this topping on, to the oven.
  const char* topping = nullptr;
  const char* oven = nullptr;
  // The food is made first and set under the machine: `made` is dragged to `under`, then `switchOn` tapped.
  const char* made = nullptr;
  const char* under = nullptr;
  const char* switchOn = nullptr;
  const Stored<Flag>* automatic = nullptr;  // the street's automatic cooker, bought
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.appliance; }

// A pan with a dial, pans without one, batch cookers with and without a lamp, fryers.
const Row kRows[] = {
    {0, "Ingredient1_Raw#", "Ingredient1_Raw#Cooking", "pasta sauce pan"},
    {2, "Ingredient_Quesadilla_Raw_#", "QuesadillaCooking", "Tex-Mex grill"},
    {5, "Ingredient_Tofu_Raw_#", "TofuCooking", "wok"},
    {6, "PorkChopsRaw_#", "PorkChops_Cooking", "barbecue grill"},
    {6, "Mac n cheese oven", "Mac n cheese oven", "mac and cheese oven"},
    {7, "Ingredient_Egg_Raw_#", "EggsCooking", "breakfast pan"},
    {11, "DeepFryer", "DeepFryer", "chip fryer"},
    {11, "Crumpetpan", "Crumpetpan", "crumpet pan"},
    {12, "Potato Oven", "Potato Oven", "potato oven"},
    {12, "RostiTray_#", "Rosti_Cook*", "rosti pan"},
    {13, "CalamariRaw_#", "Calamari_Cooking", "calamari pan"},
    {14, "Ingredient_StarSteak_Raw_#", "StarSteakCooking", "induction pan"},
    {15, "NoodlesRaw_#", "Noodles_Cooking", "noodle pot"},
    {15, "Gyoza_Oven", "Gyoza_Oven", "gyoza steamer"},
    {16, "Chips_Maker", "Chips_Maker", "chip fryer"},
    {16, "Empanada_Oven", "Empanada_Oven", "empanada oven"},
    // Appetizer trays: the tray is tapped again while its batch cooks.
    {0, "Appetizer_Raw", "Appetizer_Raw", "garlic bread oven", "Oven Busy Lamp"},
    {1, "Appetizer_Raw", "Appetizer_Raw", "wing fryer"},
    {2, "Appetizer_Raw", "Appetizer_Raw", "corn pot"},
    {3, "Appetizer_Raw", "Appetizer_Raw", "waffle iron"},
    {4, "Appetizer_Raw", "Appetizer_Raw", "soup pot"},
    {5, "Appetizer_Raw", "Appetizer_Raw", "dumpling steamer"},
    {7, "Appetizer_Raw", "Appetizer_Raw", "griddle"},
    {14, "Appetizer_Raw", "Appetizer_Raw", "kebab grill"},
    // The streets' own machines.
    {8, "WaffleMaker", "WaffleMaker", "waffle maker"},
    {9, "CandyFlossMaker", "CandyFlossMaker", "candy floss maker"},
    {10, "Pretzel Oven Maker", "Pretzel Oven Maker", "pretzel oven"},
    {10, "Lime_Matcha_#", "Lime_Matcha_#", "lime tea blender", "Busy Light"},
    {16, "MexicanRiceMaker", "MexicanRiceMaker", "rice cooker"},
    {9, "Main Bevrage Dispenser 0", "Main Bevrage Dispenser 0", "smoothie machine", "Busy Light"},
    {9, "CandyFlossMaker", "Slot1", "ice cream maker", "Light On", nullptr, nullptr, "CandyFlawsCone_# Floss", "Slot1",
     "IceCreamMaker"},
    {10, nullptr, "BobaSteamer", "automatic boba steamer", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     &Global::isAutoCookerEnabledForBubbleTea},
    // Ovens filled by dragging a plate with a base on it.
    {1, "Ingredient_PizzaBaseRound_#", "Oven_Slot0", "pizza oven", nullptr, "PizzaCheese_#", "Oven_Slot0"},
    {3, "Ingredient_CakeBaseSquare_#", "Oven0", "bakery oven", nullptr, "ButterCream_#", "Oven0"},
};

platform::Node* Shown(const std::string& pattern) {
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (!found && n.ActiveInHierarchy() && playtest::NameMatches(n.name, pattern)) found = &n;
        return !found;
      },
      false);
  return found;
}

// The touched node's appliance and everything on it, at its scale now.
std::map<platform::Node*, glm::vec3> Around(platform::Node& touched) {
  platform::Node* top = touched.Parent() && touched.Parent()->Parent() ? touched.Parent() : &touched;
  std::map<platform::Node*, glm::vec3> scales;
  std::vector<platform::Node*> open{top};
  while (!open.empty()) {
    platform::Node* n = open.back();
    open.pop_back();
    scales[n] = n->LocalScale();
    for (const auto& child : n->Children()) open.push_back(child.get());
  }
  return scales;
}

class StillCookingTouch : public OfflineGameTest, public ::testing::WithParamInterface<Row> {
 protected:
  // The most any of these nodes grows over the next half second.
  float Growth(const std::map<platform::Node*, glm::vec3>& rests) {
    float grew = 1;
    for (int frame = 0; frame < 30; ++frame) {
      driver.Frames(1);
      for (auto [node, rest] : rests)
        if (rest.x > 0) grew = std::max(grew, node->LocalScale().x / rest.x);
    }
    return grew;
  }
};

TEST_P(StillCookingTouch, SwellsItsApplianceForAMomentAndLiftsNothing) {
  const Row& row = GetParam();
  std::string error;
  if (row.automatic) row.automatic->Set(true);
  ASSERT_TRUE(
      playtest::OpenLevel(driver, {.street = row.street, .level = 20, .upgrades = playtest::Upgrades::max}, &error))
      << error;
  if (row.start) {
    platform::Node* start = Shown(row.start);
    ASSERT_TRUE(start) << "no " << row.start;
    // The tap that starts a batch is answered by the batch itself, not by the swell.
    const std::map<platform::Node*, glm::vec3> idle = Around(*start);
    ASSERT_TRUE(driver.TapAtOnce(start->Path(), &error)) << error;
    if (std::string(row.start) == row.cooking) EXPECT_LT(Growth(idle), 1.05f) << "the starting tap swelled it";
  }
  if (row.oven) {
    platform::Node* topping = Shown(row.topping);
    platform::Node* oven = Shown(row.oven);
    ASSERT_TRUE(topping && oven) << "no " << row.topping << " or " << row.oven;
    ASSERT_TRUE(driver.Drag(topping->Path(), Shown("Plate0")->Path(), &error)) << error;
    ASSERT_TRUE(driver.Drag(Shown("Plate0")->Path(), oven->Path(), &error)) << error;
  }
  if (row.made) {
    for (int frame = 0; frame < 20 * 60 && !Shown(row.made); ++frame) driver.Frames(1);
    ASSERT_TRUE(Shown(row.made)) << "no " << row.made;
    ASSERT_TRUE(driver.Drag(Shown(row.made)->Path(), Shown(row.under)->Path(), &error)) << error;
    ASSERT_TRUE(driver.TapAtOnce(Shown(row.switchOn)->Path(), &error)) << error;
  }
  platform::Node* cooking = Shown(row.cooking);
  ASSERT_TRUE(cooking) << "the " << row.appliance << " is not cooking";
  // A blender's lamp lights once the fruit has dropped in.
  for (int frame = 0; frame < 120 && row.sign && !Shown(row.sign); ++frame) driver.Frames(1);
  platform::Node* sign = row.sign ? Shown(row.sign) : cooking;
  ASSERT_TRUE(sign) << "no " << row.sign;
  const std::map<platform::Node*, glm::vec3> before = Around(*sign);

  ASSERT_TRUE(driver.TapAtOnce(cooking->Path(), &error)) << error;
  const float grew = Growth(before);
  EXPECT_GT(grew, 1.1f) << "the " << row.appliance << " did not answer the touch";
  // Back to its resting size on each axis, a mirrored or stretched picture included.
  for (auto [node, rest] : before) {
    EXPECT_FLOAT_EQ(node->LocalScale().x, rest.x) << node->Path() << " stayed swollen";
    EXPECT_FLOAT_EQ(node->LocalScale().y, rest.y) << node->Path() << " came back out of shape";
  }
  EXPECT_FALSE(Kitchen::Current()->Holding()) << "food still cooking was lifted";
  EXPECT_TRUE(Shown(row.cooking)) << "the touch stopped the cooking";
}

INSTANTIATE_TEST_SUITE_P(Streets, StillCookingTouch, ::testing::ValuesIn(kRows), [](const auto& info) {
  return "street" + std::to_string(info.param.street) + "_" + std::to_string(info.index);
});

}  // namespace
}  // namespace kalvette::testing
