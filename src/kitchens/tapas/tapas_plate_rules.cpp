/*
 * Builds the tables that decide what a plate accepts and which product its contents make.
 * PlateRules joins the place rules and the recipe list into one shared object. Each table is a
 * function-local static, made on the first call and handed out again after that. A recipe carries
 * no product id of its own: its position, added to kFirstProduct, gives it.
 */
#include "kitchens/tapas/tapas_plate_rules.h"

#include <algorithm>

#include "kitchens/tapas/tapas_rows.h"
#include "shell/sound_state.h"

namespace kalvette::tapas {

namespace {

bool Has(const std::vector<int>& holds, int id) { return std::ranges::find(holds, id) != holds.end(); }

// A scoped enum does not turn into an int by itself; kPlaces casts the same way, so the kinds
// match.
constexpr int Kind(Place p) { return static_cast<int>(p); }

// The sides of a plate, in the order of the menu's 24 combinations per main.
const std::vector<std::vector<int>>& Combinations() {
  // The order is binding: moving a row renumbers two products, one per main, 24 ids apart.
  static const std::vector<std::vector<int>> sides = {
      {},
      {kMarinatedOlive},
      {kPatatasBravas},
      {kPadronPeppers},
      {kChilliAioli},
      {kLemonSlice},
      {kMarinatedOlive, kLemonSlice},
      {kMarinatedOlive, kChilliAioli},
      {kMarinatedOlive, kPatatasBravas},
      {kMarinatedOlive, kPadronPeppers},
      {kChilliAioli, kLemonSlice},
      {kChilliAioli, kPatatasBravas},
      {kChilliAioli, kPadronPeppers},
      {kPatatasBravas, kLemonSlice},
      {kPadronPeppers, kLemonSlice},
      {kMarinatedOlive, kPatatasBravas, kLemonSlice},
      {kMarinatedOlive, kPadronPeppers, kLemonSlice},
      {kChilliAioli, kPatatasBravas, kLemonSlice},
      {kChilliAioli, kPadronPeppers, kLemonSlice},
      {kMarinatedOlive, kChilliAioli, kPatatasBravas},
      {kMarinatedOlive, kChilliAioli, kLemonSlice},
      {kMarinatedOlive, kChilliAioli, kPadronPeppers},
      {kMarinatedOlive, kChilliAioli, kPatatasBravas, kLemonSlice},
      {kMarinatedOlive, kChilliAioli, kPadronPeppers, kLemonSlice},
  };
  return sides;
}

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (int main : {kCalamari, kChorizo}) {
      // Taken by copy, because the main is added to it and the same sides are needed again for the
      // second main.
      for (std::vector<int> dish : Combinations()) {
        dish.push_back(main);
        // Puts the ids in ascending order once the main is in: aioli and bravas with calamari go
        // from 105, 100, 99 to 99, 100, 105. That dish has index 11, so it is product 604.
        std::ranges::sort(dish);
        t.push_back(std::move(dish));
      }
    }
    t.push_back({kCroquette});                      // 641
    t.push_back({kBechamelSauce, kCroquette});      // 642
    // These entries keep the positions in step with the ids: 48 plate dishes, 2 croquette dishes
    // and these 5 make kProductCount, 55.
    for (int i = 0; i < 5; ++i) t.push_back({-1});  // the four frescas and the cake
    return t;
  }();
  return table;
}

const GroupRules& PlaceRules() {
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::servingPlate),
       .takes =
           [](const std::vector<int>& holds, bool, int id) {
             // Mains exclude each other and so do the fried sides: a plate holding 99 refuses both
             // 99 and 103. No main is needed first, so a side may land on an empty plate.
             switch (id) {
               case kCalamari:
               case kChorizo:
                 return !Has(holds, kCalamari) && !Has(holds, kChorizo);
               case kPatatasBravas:
               case kPadronPeppers:
                 return !Has(holds, kPatatasBravas) && !Has(holds, kPadronPeppers);
               case kMarinatedOlive:
               case kChilliAioli:
               case kLemonSlice:
                 return true;
               default:
                 return false;
             }
           },
       .base = {BaseTerm::Capacity(kPlateArea)},
       // A pan's tapa is poured onto the plate; the garnishes only land.
       .sounds = {{kCalamari, SoundState::SFX_POUR_SAUCE},
                  {kChorizo, SoundState::SFX_POUR_SAUCE},
                  {kPatatasBravas, SoundState::SFX_POUR_SAUCE},
                  {kPadronPeppers, SoundState::SFX_POUR_SAUCE}},
       .restocks = true,
       .offerSound = SoundState::SFX_PLATE_ON_PLATE},
      {.kind = Kind(Place::croquettePlate),
       .takes =
           [](const std::vector<int>& holds, bool, int id) {
             // The croquette must come first: an empty plate takes 107 but refuses 106, which is
             // accepted once 107 is there.
             return (id == kCroquette && holds.empty()) || (id == kBechamelSauce && Has(holds, kCroquette));
           },
       .base = {BaseTerm::Capacity(kPlateArea)},
       .offerSound = SoundState::SFX_PLATE_ON_PLATE},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

// The static pointer keeps its own share, so the rules live on when callers drop theirs.
std::shared_ptr<const GroupPlateRules> PlateRules() {
  static const auto rules = std::make_shared<const GroupPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kCalamari,
      .lastIngredient = kCroquette,
      // The serving plate is the dish's own picture: emptied, it stays on the counter.
      .resetLook = DishResetLook::kKeepPicture,
  });
  return rules;
}

}  // namespace kalvette::tapas
