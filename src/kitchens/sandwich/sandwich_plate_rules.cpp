/*
 * Turns the list of sandwich names into recipes and puts dropped ingredients on a plate by them.
 * The recipe table is built once, on first use, with sorted ids that ProductOf compares as whole
 * lists. Place offers the id to the plate group, asks whether it may go on, then adds it, shows
 * its layer and restacks the sandwich. It reports the outcome through the static
 * ProductManager::added as well as its return value.
 */
#include "kitchens/sandwich/sandwich_plate_rules.h"

#include <algorithm>
#include <string_view>

#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_sounds.h"

namespace kalvette::sandwich {

namespace {

// The sandwiches are named by the letters of what is in them, in product id order.
constexpr std::string_view kNames[] = {
    "BC",    "BT",    "BH",     "BCO",    "BCT",    "BCH",    "BCL",    "BCA",    "BHO",     "BHT",   "BHA",
    "BHL",   "BTO",   "BTA",    "BTL",    "BCHT",   "BCHA",   "BCHO",   "BCHL",   "BCAO",    "BCAL",  "BCOL",
    "BCTA",  "BCTO",  "BCTL",   "BTAO",   "BTAL",   "BTOL",   "BHTA",   "BHTO",   "BHTL",    "BHAO",  "BHAL",
    "BHOL",  "BCAOL", "BTAOL",  "BHAOL",  "BCHTA",  "BCHTO",  "BCHTL",  "BCTAO",  "BCTAL",   "BCTOL", "BCHAO",
    "BCHAL", "BCHOL", "BCTAOL", "BCHTAO", "BCHTAL", "BCHTOL", "BHTAOL", "BCHAOL", "BCHTAOL",
};
// A name's position gives its product id, so the order matters: index 0 is 133 and index 52 is
// 185. The assert catches a missing or extra name, not two swapped ones.
static_assert(std::size(kNames) == kLastSandwich - kFirstProduct + 1);

int IdOfLetter(char c) {
  switch (c) {
    case 'B':
      return kBread;
    case 'C':
      return kCheese;
    case 'A':
      return kAvocado;
    case 'T':
      return kTomato;
    case 'L':
      return kLettuce;
    case 'H':
      return kHam;
    case 'O':
      return kOnion;
    default:
      return -1;
  }
}

int PlateIdOf(const ProductManager& dish) {
  const PlateDetails* plate = dish.Plate();
  return plate ? plate->ID : -1;
}

platform::Node& DishObject(ProductManager& dish) { return dish.item ? *dish.item : dish.node(); }

// Stacks children 7 down to 0: each shown one rises by its height on the last.
void Stack(platform::Node& sandwich, float start, float perLayer, float avocadoLean) {
  // Capped at eight, the length of the layer tables indexed below.
  const int count = std::min<int>(sandwich.ChildCount(), static_cast<int>(kLayers.size()));
  int shown = 0;
  for (int i = count - 1; i >= 0; --i) shown += sandwich.Child(i)->ActiveInHierarchy() ? 1 : 0;
  if (shown == 0) return;
  // Bread, cheese and the bottom slice on a plate make three shown layers, so y starts at -0.09.
  // The bottom slice adds 0, the cheese 10 pixels and the top slice 15, which puts the top at
  // -0.09 plus 25 pixels.
  float y = start + perLayer * static_cast<float>(shown);
  for (int i = count - 1; i >= 0; --i) {
    platform::Node& layer = *sandwich.Child(i);
    if (!layer.ActiveInHierarchy()) continue;
    const auto at = static_cast<std::size_t>(i);
    y += scene_kit::Px(kLayerRise[at]);
    float x = scene_kit::Px(kLayerShift[at]);
    if (kLayers[at].id == kAvocado) x += avocadoLean;
    layer.SetLocalPosition({x, y, layer.LocalPosition().z});
  }
}

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (std::string_view name : kNames) {
      std::vector<int> ids;
      for (char c : name) ids.push_back(IdOfLetter(c));
      // The letters don't follow id order: BTA reads as 28, 31, 30 and is stored as 28, 30, 31.
      std::ranges::sort(ids);
      t.push_back(std::move(ids));
    }
    t.push_back({-1});  // 186 cola, poured
    t.push_back({-1});  // 187 soup, from the pot
    t.push_back({-1});  // 188 cookies, from their stand
    return t;
  }();
  return table;
}

// Only an equal list in the same order matches. Bread, cheese and tomato, 28, 29, 31, sit at index
// 4 and give 137.
int ProductOf(const std::vector<int>& ingredients) {
  const auto& table = ProductIngredients();
  for (std::size_t k = 0; k < table.size(); ++k)
    if (table[k] == ingredients) return kFirstProduct + static_cast<int>(k);
  return -1;
}

bool HasCheese(int productId) {
  // This check also keeps the subtraction below from going negative and indexing outside the
  // table.
  if (!IsSandwich(productId)) return false;
  const auto& recipe = ProductIngredients()[static_cast<std::size_t>(productId - kFirstProduct)];
  return std::ranges::find(recipe, kCheese) != recipe.end();
}

const GroupRules& PlaceRules() {
  static const std::vector<GroupRule> rules = {
      {.kind = static_cast<int>(Place::plate),
       .takes =
           [](const std::vector<int>& holds, bool, int id) {
             // Bread first and alone; then each topping once.
             if (holds.empty()) return id == kBread;
             return id > kBread && id <= kOnion;
           },
       .restocks = true,
       // A topping refused by a plate without bread still lands with its sound.
       .offerSound = SandwichSound::SFX_TOPPING_ON_SANDWICH},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

std::shared_ptr<const PlateRules> Plates() {
  static const auto rules = std::make_shared<const SandwichPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kBread,
      .lastIngredient = kOnion,
  });
  return rules;
}

// An id of -1 finds the bottom slice, which carries that tag.
platform::Node* LayerOf(platform::Node& sandwich, int id) {
  for (const auto& child : sandwich.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    if (tag && tag->ID == id) return child.get();
  }
  return nullptr;
}

void ArrangeLayers(platform::Node& sandwich) { Stack(sandwich, 0, -0.03f, 0.06f); }

void StackOnGrill(platform::Node& sandwich) { Stack(sandwich, 0, 0, 0); }

bool SandwichPlateRules::Servable(const ProductManager& dish) const { return dish.isItemPrepared; }

bool SandwichPlateRules::Place(ProductManager& dish, int id) const {
  // Cleared first, so that each early return leaves it false.
  ProductManager::added = false;
  // A grilled or burnt sandwich is finished; a plate takes nothing on it.
  if (dish.isItemPrepared || dish.isSandwichBurned || !dish.canPutIngredients) return false;
  Places().Offer(PlateIdOf(dish), dish.ingredientIDs, id);
  if (id < 0 || !Places().Takes(PlateIdOf(dish), dish.ingredientIDs, true, id)) return false;
  platform::Node& object = DishObject(dish);
  // Stack counts only layers active in the hierarchy, so under a hidden object it would find none
  // and move nothing.
  object.SetActive(true);
  dish.Add(id);
  if (platform::Node* layer = LayerOf(object, id)) layer->SetActive(true);
  // The bottom slice isn't in ingredientIDs, so it has to be shown along with the bread.
  if (id == kBread)
    if (platform::Node* bottom = LayerOf(object, kBottomBread)) bottom->SetActive(true);
  ArrangeLayers(object);
  // A plate whose layers make no product of the menu serves as none, never
  // as the sandwich it was before its last topping.
  std::vector<int> after = dish.ingredientIDs;
  // A copy is sorted, which leaves the dish's own list in its order. Bread with lettuce alone, 28
  // and 32, matches no recipe and clears the product id.
  std::ranges::sort(after);
  if (ProductOf(after) < 0) dish.productID = -1;
  ProductManager::added = true;
  return true;
}

}  // namespace kalvette::sandwich
