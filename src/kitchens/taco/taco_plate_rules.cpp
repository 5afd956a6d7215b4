/*
 * Decides which ingredients a taco, chips or empanada plate accepts, and lists the recipes its
 * contents can add up to. Plates() joins both tables in one shared TacoPlateRules. Its Place finds
 * the plate's kind from the plate id, asks that kind's takes rule, and only then adds the
 * ingredient and shows its layer. The tables stay fixed once built; what changes is the dish
 * itself and the shared ProductManager::added flag.
 */
#include "kitchens/taco/taco_plate_rules.h"

#include <algorithm>

#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"

namespace kalvette::taco {

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }
bool HasShell(const std::vector<int>& holds) { return Has(holds, kHardShell) || Has(holds, kBowlShell); }
bool HasDip(const std::vector<int>& holds) {
  return Has(holds, kGuacamole) || Has(holds, kSalsa) || Has(holds, kRefriedBeans);
}
bool IsDip(int id) { return id == kGuacamole || id == kSalsa || id == kRefriedBeans; }

constexpr int Kind(Place p) { return static_cast<int>(p); }

// An id outside kPlaces, such as the -1 Place passes for a dish without plate details, gives no
// kind, and the drop is then refused.
std::optional<Place> KindOf(int plateId) {
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return std::nullopt;
  return static_cast<Place>(group->kind);
}

platform::Node& DishObject(ProductManager& dish) { return dish.item ? *dish.item : dish.node(); }

// Layers are only ever switched on here, so what the plate already shows stays visible under the
// new ingredient.
void ShowLayers(platform::Node& object, int id) {
  for (const auto& child : object.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    if (tag && tag->ID == id) child->SetActive(true);
  }
}

// The appliance's own filling makes the dish there is, but nothing counts it as added.
bool IsFilling(Place place, int id) {
  return (place == Place::chipsPlate && id == kChips) || (place == Place::empanadaPlate && id == kEmpanada);
}

}  // namespace

// A row's position is its product id less 704, so rows must keep their order. Bowl shell with
// cheese is row 10 + 2 = 12, which is product 716.
const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (int shell : {kHardShell, kBowlShell}) {
      const std::vector<std::vector<int>> tops = {{},
                                                  {kGuacamole},
                                                  {kCheese},
                                                  {kSalsa},
                                                  {kMexicanRice},
                                                  {kRefriedBeans},
                                                  {kGuacamole, kMexicanRice},
                                                  {kCheese, kMexicanRice},
                                                  {kSalsa, kMexicanRice},
                                                  {kMexicanRice, kRefriedBeans}};
      for (std::vector<int> recipe : tops) {
        recipe.push_back(shell);
        // The shell was appended last; sorting moves it to its place in ascending id order.
        std::ranges::sort(recipe);
        t.push_back(recipe);
      }
    }
    t.push_back({kGuacamole, kChips});     // 724
    t.push_back({kSalsa, kChips});         // 725
    t.push_back({kRefriedBeans, kChips});  // 726
    t.push_back({kEmpanada});              // 727
    // This row keeps the table as long as the id block; no drop can match it, since Place refuses
    // negative ids.
    t.push_back({-1});                     // 728 flan, from its stand
    return t;
  }();
  return table;
}

const GroupRules& PlaceRules() {
  using namespace TacoSound;
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::tacoPlate),
       .takes =
           [](const std::vector<int>& holds, bool setOut, int id) {
             if (!setOut) return false;
             // Either shell blocks both kinds, so a hard shell on the plate also refuses a bowl.
             if (id == kHardShell || id == kBowlShell) return !HasShell(holds);
             // Rice may wait on the plate for its shell (the rice lesson plates it first).
             if (id == kMexicanRice) return !Has(holds, kMexicanRice);
             // One dip goes on with or without a shell; only cheese waits for one.
             if (IsDip(id)) return !HasDip(holds);
             // Cheese does not block a dip, nor a dip cheese: shell, cheese and guacamole are all
             // taken, though no recipe above holds both toppings.
             return id == kCheese && HasShell(holds);
           },
       // The plate and its stand are priced together, at the plates' level.
       .base = {BaseTerm::Capacity(kTableTopPlates), BaseTerm::Preparation(kServingSpots).At(kTableTopPlates)},
       .sounds = {{kHardShell, SFX_HARD_SHELL_TACO_DROP},
                  {kBowlShell, SFX_BOWL_SHELL_TACO_DROP},
                  {kGuacamole, SFX_GLUCOMOLE_TACO_DROP},
                  {kSalsa, SFX_SALSA_TACO_DROP},
                  {kRefriedBeans, SFX_REFRIED_BEANS_TACO_DROP},
                  {kCheese, SFX_CHEESE_TACO_DROP},
                  {kMexicanRice, SFX_MEXICAN_RICE_TACO_DROP}}},
      {.kind = Kind(Place::chipsPlate),
       .takes = [](const std::vector<int>& holds, bool setOut,
                   int id) { return id == kChips || (setOut && IsDip(id) && !HasDip(holds) && Has(holds, kChips)); },
       .base = {BaseTerm::Capacity(kChipsMaker)},
       .sounds = {{kGuacamole, SFX_GLUCOMOLE_TACO_DROP},
                  {kSalsa, SFX_SALSA_TACO_DROP},
                  {kRefriedBeans, SFX_REFRIED_BEANS_TACO_DROP}}},
      {.kind = Kind(Place::empanadaPlate),
       .takes = [](const std::vector<int>&, bool, int id) { return id == kEmpanada; }},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

std::shared_ptr<const PlateRules> Plates() {
  static const auto rules = std::make_shared<const TacoPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kPlainTortilla,
      .lastIngredient = kBowlShell,
  });
  return rules;
}

bool TacoPlateRules::Place(ProductManager& dish, int id) const {
  const PlateDetails* plate = dish.Plate();
  const int plateId = plate ? plate->ID : -1;
  const std::optional<taco::Place> place = KindOf(plateId);
  platform::Node& object = DishObject(dish);
  // Cleared before the checks, so a refused drop cannot leave true from an earlier one.
  ProductManager::added = false;
  // The rule must be asked before the dish changes, because it judges the ingredients held so far
  // and whether the object is already out.
  if (!place || id < 0 || !Places().Takes(plateId, dish.ingredientIDs, object.ActiveSelf(), id)) return false;
  dish.Add(id);
  // Whatever it made before, the plate is what it holds now: nothing, until
  // its ingredients make a product.
  dish.productID = -1;
  // A chips or empanada plate may still be hidden when its filling arrives. Showing it here is
  // what lets the chips plate take a dip next, as that rule needs it set out.
  object.SetActive(true);
  ShowLayers(object, id);
  // A filling still returns true, so the caller must read added, not the result, to tell a
  // player's drop from the appliance's.
  if (!IsFilling(*place, id)) ProductManager::added = true;
  return true;
}

}  // namespace kalvette::taco
