/*
 * Gives plate tests six unlocked, empty pasta plates that run the real pasta rules with no kitchen
 * controller around them. SetUp swaps the static price and experience tables for small computable
 * ones, then loads a scene that Build fills with product templates first and plates second. Tests
 * feed ingredient ids to a plate's ProductManager through Dish and read back its key, price and
 * layers. TearDown puts the tables back, so a derived fixture that overrides either method must
 * still call this one.
 */
#pragma once
// A pasta counter without the pasta scene: plates with their dish and layer
// objects, the product templates, and the street's ingredient prices.

#include <memory>
#include <vector>

#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "platform/engine_fixture.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"

namespace kalvette::testing {

// Ingredient rows 0..6 of the pasta street at level 0 and their prices at
// levels 0..3; row r costs 10 r + level + 1, so a sum names its rows.
inline int RowPrice(int row, int level) { return 10 * row + level + 1; }

class KitchenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::cityID = 0;
    Global::isSuperChefGameMode = false;
    Global::ResetLevelCounters();  // as a new start of the game has them
    // Both tables are static and outlive the fixture, so they are copied before the lines below
    // overwrite them.
    savedRows = UpgradeManager::ingredientUpgardePerCity;
    savedXP = Ingredients::IngredientXP;
    IngredientUpgardePerCity pasta;
    for (int row = 0; row < 7; ++row) {
      IngredientUpgrade r;
      r.ingredientID = row;
      // The position in price is the level: row 2 gets 21, 22, 23, 24.
      for (int level = 0; level < 4; ++level) r.price.push_back(RowPrice(row, level));
      pasta.ingredientUpgrade.push_back(r);
      Ingredients::IngredientXP[static_cast<std::size_t>(row)] = 100 * row + 1;
    }
    UpgradeManager::ingredientUpgardePerCity = {pasta};
    LoadScene("Counter", [this](platform::Scene& scene) { Build(scene); });
  }
  void TearDown() override {
    UpgradeManager::ingredientUpgardePerCity = savedRows;
    Ingredients::IngredientXP = savedXP;
    // A used-up topping sets this static flag, which would otherwise still be true when the next
    // test starts.
    ProductManager::added = false;
    EngineTest::TearDown();
  }

  void Build(platform::Scene& scene) {
    platform::Node& registry = scene.CreateNode("Products");
    for (int id = 0; id < PastaPlateRules::kProductCount; ++id) {
      auto& product = scene.CreateNode(std::to_string(id), &registry).AddComponent<ProductDetails>();
      product.ID = id;
      // Not an ingredient sum: product 0 says 50, while the plate tests expect 1 + 11 = 12 for its
      // ingredients 0 and 1, so a price read from the template would show.
      product.price = 50 + id;
      product.XP = 5 + id;
      product.ingredientsContains = PastaPlateRules::ProductIngredients()[static_cast<std::size_t>(id)];
      templates.push_back(product);
    }
    for (int p = 0; p < 6; ++p) {
      platform::Node& plate = scene.CreateNode("Plate" + std::to_string(p));
      auto& details = plate.AddComponent<PlateDetails>();
      details.ID = p;
      details.isUnlocked = true;
      details.isEmpty = true;
      platform::Node& dish = scene.CreateNode("Item", &plate);
      dish.AddComponent<platform::SpriteRenderer>();
      auto& manager = dish.AddComponent<ProductManager>();
      manager.item = dish;
      manager.rules = rules;
      manager.templates = templates;
      for (int id = 0; id < 7; ++id) {
        // Created in id order because LayerShown uses the id as the child index; each layer starts
        // hidden, so one that shows was put on by the plate.
        platform::Node& layer = scene.CreateNode("Layer" + std::to_string(id), &dish);
        layer.AddComponent<IngredientDetails>().ID = id;
        layer.SetActive(false);
      }
      plates.push_back(details);
      dishes.push_back(manager);
    }
  }

  ProductManager& Dish(int plate) { return *dishes[static_cast<std::size_t>(plate)]; }
  bool LayerShown(int plate, int id) { return Dish(plate).node().Child(id)->ActiveSelf(); }

  std::shared_ptr<const PlateRules> rules = std::make_shared<PastaPlateRules>();
  std::vector<platform::Ref<ProductDetails>> templates;
  std::vector<platform::Ref<PlateDetails>> plates;
  std::vector<platform::Ref<ProductManager>> dishes;
  std::vector<IngredientUpgardePerCity> savedRows;
  std::array<int, Ingredients::kCount> savedXP{};
};

}  // namespace kalvette::testing
