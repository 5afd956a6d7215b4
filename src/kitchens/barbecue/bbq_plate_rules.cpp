#include "kitchens/barbecue/bbq_plate_rules.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/barbecue/bbq_rows.h"

namespace kalvette {

using namespace bbq;

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

int PlateIdOf(const ProductManager& dish) {
  const PlateDetails* plate = dish.Plate();
  return plate ? plate->ID : -1;
}

}  // namespace

const std::vector<std::vector<int>>& BbqPlateRules::ProductIngredients() {
  static const std::vector<std::vector<int>> table = {{
      {41},              // 216 pork chop
      {42},              // 217 mashed potato
      {43},              // 218 hush puppies
      {50},              // 219 corn dog
      {-1},              // 220 root beer, poured, not plated
      {47},              // 221 mac and cheese
      {41, 44},          // 222 chop with grilled corn
      {41, 46},          // 223 chop with zucchini
      {41, 48},          // 224 chop with bread
      {42, 43},          // 225
      {42, 49},          // 226
      {42, 48},          // 227
      {43, 49},          // 228
      {43, 48},          // 229
      {48, 49},          // 230 bread and beans
      {46, 50},          // 231 corn dog with zucchini
      {45, 47},          // 232 mac and cheese with root beer
      {41, 46, 48},      // 233
      {41, 44, 48},      // 234
      {42, 43, 49},      // 235
      {42, 43, 48},      // 236
      {42, 48, 49},      // 237
      {43, 48, 49},      // 238
      {42, 43, 48, 49},  // 239 a tray of all four
      {-1},              // 240 key lime pie
      {-1},              // 241 lollipop
      {-1},              // 242 mug
      {-1},              // 243 cotton candy
      {-1},              // 244 cap
  }};
  return table;
}

int BbqPlateRules::TemplateCount() const { return kProductCount; }
int BbqPlateRules::FirstProduct() const { return kFirstProduct; }

bool BbqPlateRules::Takes(int plateId, const std::vector<int>& holds, bool setOut, int id) {
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group || Has(holds, id)) return false;
  switch (static_cast<bbq::Place>(group->kind)) {
    case bbq::Place::mainPlate:
      if (!setOut) return false;
      if (id == kGrilledCorn || id == kZucchini) return !Has(holds, kGrilledCorn) && !Has(holds, kZucchini);
      return id == kPorkChop || id == kBread;
    case bbq::Place::sideTray:
      return id == kMashedPotato || id == kHushPuppies || id == kBakedBeans || id == kBread;
    case bbq::Place::macPlate:
      return (id == kMacCheese && holds.empty()) || (id == kRootBeer && Has(holds, kMacCheese));
    case bbq::Place::cornDogPlate:
      return (id == kCornDog && holds.empty()) || (id == kZucchini && Has(holds, kCornDog));
  }
  return false;
}

bool BbqPlateRules::Place(ProductManager& dish, int id) const {
  // The add is decided here and nowhere else, so a refused offer never reads
  // as taken from an earlier drop.
  ProductManager::added = false;
  if (!Takes(PlateIdOf(dish), dish.ingredientIDs, dish.canPutIngredients, id)) return false;
  dish.Add(id);
  dish.ShowLayer(id);
  ProductManager::added = true;
  return true;
}

int BbqPlateRules::PlaceBasePrice(int plateId) {
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return 0;
  const auto kind = static_cast<bbq::Place>(group->kind);
  if (kind != bbq::Place::mainPlate && kind != bbq::Place::sideTray) return 0;
  const ApplianceUpgrade* row = rows::Appliance(kind == bbq::Place::mainPlate ? kPlateLook : kSideTrays, kCity);
  return row ? rows::At(row->preprationTime, row->upgradeLevel) : 0;
}

int BbqPlateRules::BasePrice(const ProductManager& dish) const { return PlaceBasePrice(PlateIdOf(dish)); }

std::optional<int> BbqPlateRules::PriceRow(int id) const {
  if (id < kPorkChop || id > kCornDog) return std::nullopt;
  return RowOf(id);
}

}  // namespace kalvette
