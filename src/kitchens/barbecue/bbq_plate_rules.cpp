#include "kitchens/barbecue/bbq_plate_rules.h"

#include <algorithm>

#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_sounds.h"

namespace kalvette::bbq {

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

constexpr int Kind(Place p) { return static_cast<int>(p); }

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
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

const GroupRules& PlaceRules() {
  // Whatever reaches a place but the chop makes the tray's clatter, taken or not.
  constexpr SoundState kOffered = BbqSound::SFX_BBQ_ITEM_ON_PLATE;
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::mainPlate),
       .takes =
           [](const std::vector<int>& holds, bool setOut, int id) {
             if (!setOut) return false;
             if (id == kGrilledCorn || id == kZucchini) return !Has(holds, kGrilledCorn) && !Has(holds, kZucchini);
             return id == kPorkChop || id == kBread;
           },
       .base = {BaseTerm::Preparation(kPlateLook)},
       // The chop and the bread land on a main plate with the grill's thud.
       .sounds = {{kPorkChop, BbqSound::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE},
                  {kBread, BbqSound::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE}},
       .offerSound = kOffered,
       .quietOffers = {kPorkChop}},
      {.kind = Kind(Place::sideTray),
       .takes = [](const std::vector<int>&, bool,
                   int id) { return id == kMashedPotato || id == kHushPuppies || id == kBakedBeans || id == kBread; },
       .base = {BaseTerm::Preparation(kSideTrays)},
       .restocks = true,
       .offerSound = kOffered,
       .quietOffers = {kPorkChop}},
      {.kind = Kind(Place::macPlate),
       .takes =
           [](const std::vector<int>& holds, bool, int id) {
             return (id == kMacCheese && holds.empty()) || (id == kRootBeer && Has(holds, kMacCheese));
           },
       .offerSound = kOffered,
       .quietOffers = {kPorkChop}},
      {.kind = Kind(Place::cornDogPlate),
       .takes = [](const std::vector<int>& holds, bool,
                   int id) { return (id == kCornDog && holds.empty()) || (id == kZucchini && Has(holds, kCornDog)); },
       .offerSound = kOffered,
       .quietOffers = {kPorkChop}},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

std::shared_ptr<const GroupPlateRules> PlateRules() {
  static const auto rules = std::make_shared<const GroupPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kPorkChop,
      .lastIngredient = kCornDog,
  });
  return rules;
}

}  // namespace kalvette::bbq
