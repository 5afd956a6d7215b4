#include "kitchens/alpine/alpine_plate_rules.h"

#include <algorithm>

#include "kitchens/alpine/alpine_rows.h"
#include "shell/sound_state.h"

namespace kalvette::alpine {

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

constexpr int Kind(Place p) { return static_cast<int>(p); }

// The toppings of a plate, in the order the product block counts their subsets.
constexpr int kPlateToppings[] = {kKetchup, kMustard, kSauerkraut, kCurry};
// The potato skins' sauces, in the block's own order of subsets.
constexpr int kPotatoSauces[] = {kKetchup, kMustard, kCurry};

// The subsets of four toppings in the block's order: none, the singles, the
// pairs, the triples, then all four, each group in the toppings' own order.
std::vector<std::vector<int>> Subsets(std::span<const int> of, std::span<const std::vector<int>> order) {
  std::vector<std::vector<int>> out;
  for (const auto& picks : order) {
    std::vector<int> s;
    for (int i : picks) s.push_back(of[static_cast<std::size_t>(i)]);
    out.push_back(s);
  }
  return out;
}

std::vector<int> Sorted(std::vector<int> v) {
  std::ranges::sort(v);
  return v;
}

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = [] {
    // Ketchup, mustard, sauerkraut, curry: each ending of the rosti and pretzel blocks.
    static const std::vector<std::vector<int>> kFour = {{},        {0},       {1},       {2},         {3},    {0, 1},
                                                        {0, 2},    {0, 3},    {1, 2},    {1, 3},      {2, 3}, {0, 1, 2},
                                                        {0, 1, 3}, {0, 2, 3}, {1, 2, 3}, {0, 1, 2, 3}};
    // Ketchup, mustard, curry: the potato skins' endings.
    static const std::vector<std::vector<int>> kThree = {{}, {0}, {1}, {2}, {0, 1}, {1, 2}, {0, 2}, {0, 1, 2}};
    std::vector<std::vector<int>> t;
    for (auto s : Subsets(kPlateToppings, kFour)) {
      s.push_back(kRosti);
      t.push_back(Sorted(s));
    }
    for (auto s : Subsets(kPlateToppings, kFour)) {
      s.push_back(kSausage);
      s.push_back(kPretzelBun);
      t.push_back(Sorted(s));
    }
    for (auto s : Subsets(kPotatoSauces, kThree)) {
      s.push_back(kPotatoSkins);
      t.push_back(Sorted(s));
    }
    t.push_back({-1});  // 590 fondue, a pot on the counter
    t.push_back({-1});  // 591 schorle, a glass on the counter
    t.push_back({-1});  // 592 black forest cake, from its stand
    return t;
  }();
  return table;
}

const GroupRules& PlaceRules() {
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::plate),
       .takes =
           [](const std::vector<int>& holds, bool setOut, int id) {
             if (!setOut) return false;
             switch (id) {
               case kPretzelBun:
                 return !Has(holds, kRosti);
               case kRosti:
                 return !Has(holds, kSausage) && !Has(holds, kPretzelBun);
               case kSausage:
                 return Has(holds, kPretzelBun);
               case kKetchup:
               case kMustard:
               case kSauerkraut:
               case kCurry:
                 return true;
               default:
                 return false;
             }
           },
       .base = {BaseTerm::Capacity(kPlateLook)},
       .sound = SoundState::SFX_PICK1},
      // The potato skins come from the oven; the plate takes only its sauces, on the skins.
      {.kind = Kind(Place::potatoPlate),
       .takes =
           [](const std::vector<int>& holds, bool, int id) {
             if (id == kPotatoSkins) return holds.empty();
             return (id == kKetchup || id == kMustard || id == kCurry) && Has(holds, kPotatoSkins);
           },
       .base = {BaseTerm::Capacity(kPlateLook)},
       .sound = SoundState::SFX_PICK1},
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
      .firstIngredient = kSausage,
      .lastIngredient = kCurry,
  });
  return rules;
}

}  // namespace kalvette::alpine
