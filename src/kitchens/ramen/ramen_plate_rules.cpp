#include "kitchens/ramen/ramen_plate_rules.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

using namespace ramen;

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

int PlateIdOf(const ProductManager& dish) {
  const PlateDetails* plate = dish.Plate();
  return plate ? plate->ID : -1;
}

platform::Node& DishObject(ProductManager& dish) { return dish.item ? *dish.item : dish.node(); }

// Every layer of the dish that shows the id.
void ShowLayers(platform::Node& object, int id) {
  for (const auto& child : object.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    if (tag && tag->ID == id) child->SetActive(true);
  }
}

std::optional<ramen::Place> KindOf(int plateId) {
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return std::nullopt;
  return static_cast<ramen::Place>(group->kind);
}

// What the first topping or side on each kind of place sounds like; the
// appliances' own fillings (gyoza, takoyaki) land quietly.
std::optional<SoundState> LandingSound(ramen::Place place, int id) {
  using namespace RamenSound;
  switch (place) {
    case ramen::Place::bowl:
      if (id == kBoiledEgg) return SFX_NOODLES_POT_ADDING_EGG;
      if (id == kNori) return SFX_NOODLES_POT_ADDING_NORI;
      return SFX_NOODLES_POT_ADDING_KATSU;  // noodles and katsu alike
    case ramen::Place::sideTray:
      if (id == kOnigiri) return SFX_ONIGIRI_ON_SIDEPLATE;
      if (id == kEggRolls) return SFX_EGGROLL_ON_SIDEPLATE;
      if (id == kKatsu) return SFX_SIDEPLATES_ADDING_KATSU;
      return SFX_SOYSAUCE_ON_SIDEPLATE;
    case ramen::Place::takoyakiPlate:
      if (id == kNori) return SFX_TAKOYAKI_ADDING_NORI;
      return std::nullopt;
    case ramen::Place::gyozaPlate:
      return std::nullopt;
  }
  return std::nullopt;
}

// The lesson step during which an ingredient landing on its place tells the
// lesson so; the release then moves the lesson on.
struct LessonLanding {
  ramen::Place place;
  int id;
  int step;
};
constexpr LessonLanding kLessonLandings[] = {
    {ramen::Place::gyozaPlate, kKombuchaTea, placeKombuchaTea},
    {ramen::Place::takoyakiPlate, kNori, placeNori},
    {ramen::Place::bowl, kNoodles, releaseNoodles},
    {ramen::Place::sideTray, kOnigiri, releaseOnigiri},
};

// Whether a place's first layer (a gyoza plate's tea, a takoyaki plate's
// nori) is what the id shows, rather than a layer found by its id.
bool ShowsFirstChild(ramen::Place place, int id) {
  return (place == ramen::Place::gyozaPlate && id == kKombuchaTea) || (place == ramen::Place::takoyakiPlate && id == kNori);
}

// The appliance's own filling: it makes the dish there is, but it is not a
// player's drop, so nothing counts it as added.
bool IsFilling(ramen::Place place, int id) {
  return (place == ramen::Place::gyozaPlate && id == kGyoza) || (place == ramen::Place::takoyakiPlate && id == kTakoyaki);
}

}  // namespace

const std::vector<std::vector<int>>& RamenPlateRules::ProductIngredients() {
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

int RamenPlateRules::TemplateCount() const { return kProductCount; }
int RamenPlateRules::FirstProduct() const { return kFirstProduct; }

bool RamenPlateRules::Takes(int plateId, const std::vector<int>& holds, bool shown, int id) {
  const std::optional<ramen::Place> place = KindOf(plateId);
  if (!place || id < 0 || Has(holds, id)) return false;
  switch (*place) {
    case ramen::Place::bowl:
      if (!shown) return false;
      if (id == kNoodles || id == kKatsu) return true;
      if (id == kBoiledEgg) return !Has(holds, kNori);
      if (id == kNori) return !Has(holds, kBoiledEgg);
      return false;
    case ramen::Place::sideTray:
      return id == kOnigiri || id == kEggRolls || id == kKatsu || id == kSoySauce;
    case ramen::Place::gyozaPlate:
      return id == kGyoza || (id == kKombuchaTea && shown);
    case ramen::Place::takoyakiPlate:
      return id == kTakoyaki || (id == kNori && shown);
  }
  return false;
}

bool RamenPlateRules::Place(ProductManager& dish, int id) const {
  // The add is decided here and nowhere else, so a refused offer never reads
  // as taken from an earlier drop.
  const int plateId = PlateIdOf(dish);
  const std::optional<ramen::Place> place = KindOf(plateId);
  platform::Node& object = DishObject(dish);
  ProductManager::added = false;
  if (!place || !Takes(plateId, dish.ingredientIDs, object.ActiveSelf(), id)) return false;
  dish.Add(id);
  if (IsFilling(*place, id)) {
    object.SetActive(true);
    return true;
  }
  ProductManager::added = true;
  object.SetActive(true);  // a side tray's first side shows the tray's dish
  if (ShowsFirstChild(*place, id)) {
    if (object.ChildCount() > 0) object.Child(0)->SetActive(true);
  } else {
    ShowLayers(object, id);
  }
  if (const std::optional<SoundState> sound = LandingSound(*place, id)) ProductManager::Sound(*sound);
  for (const LessonLanding& l : kLessonLandings) {
    if (l.place == *place && l.id == id && lessons::Showing(l.step)) ingredientSetOnPlate = true;
  }
  return true;
}

int RamenPlateRules::PlaceBasePrice(int plateId) {
  const std::optional<ramen::Place> place = KindOf(plateId);
  if (place != ramen::Place::bowl && place != ramen::Place::sideTray) return 0;
  const ApplianceUpgrade* row = rows::Appliance(place == ramen::Place::bowl ? kBrothPot : kSideTrays, kCity);
  return row ? rows::At(row->preprationTime, row->upgradeLevel) : 0;
}

int RamenPlateRules::BasePrice(const ProductManager& dish) const { return PlaceBasePrice(PlateIdOf(dish)); }

std::optional<int> RamenPlateRules::PriceRow(int id) const {
  if (id < kNoodles || id > kTakoyaki) return std::nullopt;
  return RowOf(id);
}

}  // namespace kalvette
