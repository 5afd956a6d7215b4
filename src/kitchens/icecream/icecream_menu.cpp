/*
 * Turns the cones' constant names into recipes and answers questions about them. Read splits a
 * name into flavour and toppings, and Cones() keeps the results in one list sorted by id, built on
 * first use. ConeById searches that list by id, and ConeFor goes the other way, from ingredients
 * to id. Both depend on sorted data: the list by id, each recipe by ingredient.
 */
#include "kitchens/icecream/icecream_menu.h"

#include <algorithm>
#include <utility>

#include "kitchen/product_ids.h"
#include "kitchens/icecream/icecream_product_ids.h"

namespace kalvette::icecream {

namespace {

struct Named {
  int id;
  std::string_view name;
};

// Takes id and spelling from the same word, so they cannot drift apart. The spelling is the
// recipe, so renaming a constant changes what the cone is made of.
#define CONE(n) \
  Named { ProductIds::n, #n }
constexpr Named kNames[] = {
    CONE(LSp),     CONE(L),       CONE(R),       CONE(RSp),     CONE(LTp),     CONE(RSpTp),   CONE(RTp),
    CONE(LSpTp),   CONE(CWc),     CONE(LTpWc),   CONE(CSp),     CONE(RWc),     CONE(C),       CONE(RTpWc),
    CONE(RSpTpWc), CONE(LSpWc),   CONE(CSpTpWc), CONE(CTp),     CONE(LWc),     CONE(RSpWc),   CONE(CSpWc),
    CONE(CTpWc),   CONE(LSpTpWc), CONE(M),       CONE(MWc),     CONE(MSpTp),   CONE(MCc),     CONE(RTpCc),
    CONE(LWcCc),   CONE(RWcCc),   CONE(MSpCc),   CONE(RCc),     CONE(MWcCc),   CONE(LSpWcCc), CONE(LSpCc),
    CONE(MSp),     CONE(RWcCf),   CONE(MTpCc),   CONE(RCf),     CONE(RTpCf),   CONE(RSpCf),   CONE(MCf),
    CONE(LTpCf),   CONE(MWcCcCf), CONE(RCcCf),   CONE(LTpWcCc), CONE(LSpCf),   CONE(CWcCf),   CONE(RSpCc),
    CONE(CCf),     CONE(MSpCf),   CONE(RSpWcCf), CONE(CSpCf),   CONE(CSpWcCf), CONE(LSpWcCf), CONE(MCfCc),
    CONE(RTpCfCc), CONE(LWcCf),   CONE(LCf),     CONE(CSpTp),   CONE(LCfCc),   CONE(MWcCf),   CONE(CTpCf),
    CONE(MTpCf),   CONE(MSpWc),   CONE(LCc),     CONE(LTpCc),   CONE(LSpCfCc), CONE(LSpTpCc), CONE(LSpTpCf),
    CONE(LCfTpCc), CONE(LCfWcCc), CONE(CCc),     CONE(CSpCc),   CONE(CCfCc),   CONE(CTpCc),   CONE(CWcCc),
    CONE(CSpCfCc), CONE(CSpTpCf), CONE(CSpTpCc), CONE(CSpWcCc), CONE(CCfCcTp), CONE(CWcCfCc), CONE(CTpWcCc),
    CONE(RSpCfCc), CONE(RSpTpCf), CONE(RSpTpCc), CONE(RSpWcCc), CONE(RWcCfCc), CONE(RTpWcCc), CONE(MTp),
    CONE(MTpWc),   CONE(MSpCfCc), CONE(MSpTpCf), CONE(MSpWcCf), CONE(MSpTpCc), CONE(MSpWcCc), CONE(MSpTpWc),
    CONE(MTpCfCc), CONE(MTpWcCc),
};
#undef CONE

// Each code has to be two letters long, since Read steps through the name in pairs.
constexpr std::pair<std::string_view, int> kToppingCodes[] = {
    {"Sp", kSourPatch},         {"Tp", kToffeePopcorn},  {"Wc", kWaferCigar},
    {"Cf", kCrystalizedFlower}, {"Cc", kChocolateCandy},
};

// The name's first letter is the flavour; every two letters after it a topping.
Cone Read(const Named& n) {
  Cone cone{.id = n.id, .name = n.name};
  switch (n.name.front()) {
    case 'L':
      cone.flavour = lavender;
      break;
    case 'R':
      cone.flavour = raspberry;
      break;
    case 'C':
      cone.flavour = caramel;
      break;
    case 'M':
      cone.flavour = matcha;
      break;
  }
  // The flavour is the index into the makers' table, so the two have to keep the same order.
  cone.ingredients = {kCandyFlossCone, kMakerFlavour[static_cast<std::size_t>(cone.flavour)]};
  // LSpTp reads "Sp" at 1 and "Tp" at 3, then stops at 5. A pair that matches no code adds
  // nothing.
  for (std::size_t at = 1; at + 1 < n.name.size(); at += 2) {
    for (const auto& [code, id] : kToppingCodes)
      if (n.name.substr(at, 2) == code) cone.ingredients.push_back(id);
  }
  // Makes the order of codes in a name irrelevant and lets ConeFor compare whole lists.
  std::sort(cone.ingredients.begin(), cone.ingredients.end());
  return cone;
}

}  // namespace

const std::vector<Cone>& Cones() {
  // Built once and not changed afterwards, so the pointers ConeById hands out stay valid.
  static const std::vector<Cone> cones = [] {
    std::vector<Cone> all;
    for (const Named& n : kNames) all.push_back(Read(n));
    std::sort(all.begin(), all.end(), [](const Cone& a, const Cone& b) { return a.id < b.id; });
    return all;
  }();
  return cones;
}

const Cone* ConeById(int productId) {
  const auto& cones = Cones();
  auto it = std::lower_bound(cones.begin(), cones.end(), productId, [](const Cone& c, int id) { return c.id < id; });
  // The search gives the first id not below the one asked for, so it still has to be compared; an
  // unknown id gives null.
  return it != cones.end() && it->id == productId ? &*it : nullptr;
}

// Works on its own copy, so the caller's list keeps its order. Repeats are dropped, and two sour
// patches count as one. The match has to be exact: an empty list or one ingredient too many gives
// no cone.
std::optional<int> ConeFor(std::vector<int> ingredients) {
  std::sort(ingredients.begin(), ingredients.end());
  ingredients.erase(std::unique(ingredients.begin(), ingredients.end()), ingredients.end());
  for (const Cone& cone : Cones())
    if (cone.ingredients == ingredients) return cone.id;
  return std::nullopt;
}

// Every cone has its flavour, the caramel cones with wafer and flower too.
std::optional<Flavour> FlavourOf(int productId) {
  const Cone* cone = ConeById(productId);
  if (!cone) return std::nullopt;
  return static_cast<Flavour>(cone->flavour);
}

bool IsSmoothie(int productId) {
  return productId == kSpearmintSmoothie || productId == kRoseSmoothie || productId == kForestBerrySmoothie;
}

}  // namespace kalvette::icecream
