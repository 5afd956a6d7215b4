#include "kitchens/ramen/ramen_plate_rules.h"

#include <algorithm>

#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "tutorial/lesson_flow.h"

namespace kalvette::ramen {

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

constexpr int Kind(Place p) { return static_cast<int>(p); }

int PlateIdOf(const ProductManager& dish) {
  const PlateDetails* plate = dish.Plate();
  return plate ? plate->ID : -1;
}

std::optional<Place> KindOf(int plateId) {
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return std::nullopt;
  return static_cast<Place>(group->kind);
}

platform::Node& DishObject(ProductManager& dish) { return dish.item ? *dish.item : dish.node(); }

// Every layer of the dish that shows the id.
void ShowLayers(platform::Node& object, int id) {
  for (const auto& child : object.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    if (tag && tag->ID == id) child->SetActive(true);
  }
}

// The lesson step during which an ingredient landing on its place tells the
// lesson so; the release then moves the lesson on.
struct LessonLanding {
  Place place;
  int id;
  int step;
};
constexpr LessonLanding kLessonLandings[] = {
    {Place::gyozaPlate, kKombuchaTea, placeKombuchaTea},
    {Place::takoyakiPlate, kNori, placeNori},
    {Place::bowl, kNoodles, releaseNoodles},
    {Place::sideTray, kOnigiri, releaseOnigiri},
};

// A gyoza plate's tea and a takoyaki plate's nori are the plate's first layer.
bool ShowsFirstChild(Place place, int id) {
  return (place == Place::gyozaPlate && id == kKombuchaTea) || (place == Place::takoyakiPlate && id == kNori);
}

// The appliance's own filling makes the dish there is, but nothing counts it as added.
bool IsFilling(Place place, int id) {
  return (place == Place::gyozaPlate && id == kGyoza) || (place == Place::takoyakiPlate && id == kTakoyaki);
}

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = {{
      {114},                 // 675 ramen
      {115},                 // 676 onigiri
      {116},                 // 677 egg rolls
      {123},                 // 678 takoyaki
      {-1},                  // 679 kombucha tea, poured, not plated
      {120},                 // 680 gyoza
      {114, 117},            // 681 ramen with a boiled egg
      {114, 119},            // 682 ramen with nori
      {114, 121},            // 683 ramen with katsu
      {115, 116},            // 684
      {115, 122},            // 685
      {115, 121},            // 686
      {116, 122},            // 687
      {116, 121},            // 688
      {121, 122},            // 689
      {119, 123},            // 690 takoyaki with nori
      {118, 120},            // 691 gyoza with kombucha tea
      {114, 119, 121},       // 692
      {114, 117, 121},       // 693
      {115, 116, 122},       // 694
      {115, 116, 121},       // 695
      {115, 121, 122},       // 696
      {116, 121, 122},       // 697
      {115, 116, 121, 122},  // 698 a tray of all four
      {-1},                  // 699 mochi
      {-1},                  // 700 chocolate sticks
      {-1},                  // 701 kitsune mask
      {-1},                  // 702 kawaii plushies
      {-1},                  // 703 Japanese fan
  }};
  return table;
}

const GroupRules& PlaceRules() {
  using namespace RamenSound;
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::bowl),
       .takes =
           [](const std::vector<int>& holds, bool filled, int id) {
             if (!filled) return false;
             if (id == kBoiledEgg) return !Has(holds, kNori);
             if (id == kNori) return !Has(holds, kBoiledEgg);
             return id == kNoodles || id == kKatsu;
           },
       .base = {BaseTerm::Preparation(kBrothPot)},
       .sounds = {{kBoiledEgg, SFX_NOODLES_POT_ADDING_EGG}, {kNori, SFX_NOODLES_POT_ADDING_NORI}},
       .sound = SFX_NOODLES_POT_ADDING_KATSU},
      {.kind = Kind(Place::sideTray),
       .takes = [](const std::vector<int>&, bool,
                   int id) { return id == kOnigiri || id == kEggRolls || id == kKatsu || id == kSoySauce; },
       .base = {BaseTerm::Preparation(kSideTrays)},
       .sounds = {{kOnigiri, SFX_ONIGIRI_ON_SIDEPLATE},
                  {kEggRolls, SFX_EGGROLL_ON_SIDEPLATE},
                  {kKatsu, SFX_SIDEPLATES_ADDING_KATSU},
                  {kSoySauce, SFX_SOYSAUCE_ON_SIDEPLATE}},
       .restocks = true},
      {.kind = Kind(Place::gyozaPlate),
       .takes = [](const std::vector<int>&, bool filled,
                   int id) { return id == kGyoza || (id == kKombuchaTea && filled); }},
      {.kind = Kind(Place::takoyakiPlate),
       .takes = [](const std::vector<int>&, bool filled, int id) { return id == kTakoyaki || (id == kNori && filled); },
       .sounds = {{kNori, SFX_TAKOYAKI_ADDING_NORI}}},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

std::shared_ptr<const PlateRules> Plates() {
  static const auto rules = std::make_shared<const RamenPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kNoodles,
      .lastIngredient = kTakoyaki,
  });
  return rules;
}

bool RamenPlateRules::Place(ProductManager& dish, int id) const {
  const int plateId = PlateIdOf(dish);
  const std::optional<ramen::Place> place = KindOf(plateId);
  platform::Node& object = DishObject(dish);
  ProductManager::added = false;
  if (!place || id < 0 || !Places().Takes(plateId, dish.ingredientIDs, object.ActiveSelf(), id)) return false;
  dish.Add(id);
  object.SetActive(true);  // a side tray's first side shows the tray's dish
  if (IsFilling(*place, id)) {
    ShowLayers(object, id);
    return true;
  }
  ProductManager::added = true;
  if (ShowsFirstChild(*place, id)) {
    if (object.ChildCount() > 0) object.Child(0)->SetActive(true);
  } else {
    ShowLayers(object, id);
  }
  for (const LessonLanding& l : kLessonLandings) {
    if (l.place == *place && l.id == id && lessons::Showing(l.step)) ingredientSetOnPlate = true;
  }
  return true;
}

}  // namespace kalvette::ramen
