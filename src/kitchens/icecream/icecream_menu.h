#pragma once
// The ice cream street's menu: every cone is a candy-floss cone, one scoop of
// a flavour and up to three toppings. A cone's catalogue name spells what is
// on it (a flavour letter, then two letters a topping), so the table here is
// read from those names; the kitchen never builds a cone id by hand, it asks
// for the cone that holds a set of ingredients.

#include <optional>
#include <string_view>
#include <vector>

namespace kalvette::icecream {

// Flavours in the order of the makers and of the all-flavours mission.
enum Flavour { lavender = 0, raspberry = 1, caramel = 2, matcha = 3 };

struct Cone {
  int id = -1;
  std::string_view name;         // the catalogue name, "RSpTpWc"
  int flavour = -1;              // a Flavour
  std::vector<int> ingredients;  // ascending: the cone, the scoop, the toppings
};

// The hundred cones, by id.
const std::vector<Cone>& Cones();
const Cone* ConeById(int productId);
// The cone made of exactly these ingredients (any order), if the menu has one.
std::optional<int> ConeFor(std::vector<int> ingredients);
// The flavour of a cone product; none for a smoothie, the cake pop or another street's id.
std::optional<Flavour> FlavourOf(int productId);

inline constexpr int kSpearmintSmoothie = 376;
inline constexpr int kRoseSmoothie = 396;
inline constexpr int kForestBerrySmoothie = 419;
inline constexpr int kCakePop = 475;
bool IsSmoothie(int productId);

}  // namespace kalvette::icecream
