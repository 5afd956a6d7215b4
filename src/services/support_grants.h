#pragma once
// What a street grants a player whose progress arrived from outside its levels
// (a support grant, a copy of the save): the items its levels unlock and the
// lessons those levels teach. Each street lists its own rows in its folder and
// hands them over as `Street::Grants()`.

#include <functional>
#include <vector>

#include "state/stored.h"

namespace kalvette {

// An unlock marker: a flag, or a scrambled integer that is 1 once unlocked.
struct GrantMarker {
  std::function<bool()> isSet;
  std::function<void()> set;
};
GrantMarker Grant(Stored<Flag> flag);
GrantMarker Grant(Stored<ScrambledA> value);
// A dessert whose stand comes full the moment it is unlocked.
template <typename Count>
GrantMarker GrantFull(Stored<ScrambledA> value, Stored<Count> stock, const int& full) {
  return {[value] { return value.Get() == 1; },
          [value, stock, &full] {
            value.Set(1);
            stock.Set(full);
          }};
}

// The catalogue whose row's unlock level gates an item.
enum class GrantRow { kP, kI, kA };  // product, ingredient, appliance

struct GrantItem {
  GrantMarker marker;
  GrantRow kind;
  int index;  // the row in the street's catalogue
  int count;  // added to the count of unlocked items
};

// Lessons passed by a player with at least this many of the street's levels done.
struct GrantSteps {
  int atLeast;
  std::vector<Stored<Flag>> flags;
};

struct SupportGrants {
  std::vector<GrantItem> items;
  std::vector<GrantSteps> steps;
  // How far the player is for `steps`: the levels done, unless the street counts otherwise.
  std::function<int(int levelsDone)> reached;
  // The street's own lessons told by its upgrades, looked at before its items.
  std::function<void()> byUpgrades;
  // The street's own lessons by the levels done, after its steps.
  std::function<void(int levelsDone)> afterSteps;
};

}  // namespace kalvette
