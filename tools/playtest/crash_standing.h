#pragma once
// What the crash test compares between the device's store, the enciphered
// state file and the server's copy: the wallet, the player's level and
// experience, every kitchen and exterior upgrade level bought and every
// street mission claimed. It travels between the test's processes as one
// line of text, and two standings are equal when their lines are.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "state/stored_upgrades.h"

namespace playtest {

struct Standing {
  int coins = 0;
  int gems = 0;
  int level = 1;
  int experience = 0;
  // "street.kind.row" (kind: i, p, a for the kitchen's ingredients, products
  // and appliances, e for the exterior) to the level bought; rows at 0 are left out.
  std::map<std::string, int> upgrades;
  // "street.mission" of every claimed mission.
  std::set<std::string> claimed;
  // The exterior rows whose next level is being installed (paid for, not yet there).
  std::set<std::string> installing;

  std::string Text() const;
  static std::optional<Standing> Parse(std::string_view text);
  friend bool operator==(const Standing&, const Standing&) = default;
};

// Whether the device's standing can be read yet: the upgrade catalogue and
// the missions are read early in the start, and before that the standing
// would show no upgrades and no missions.
bool DeviceStandingReadable();
// The device's standing from the live state.
Standing DeviceStanding();
// The standing a save document holds, or nothing (and `why`) when it does not read.
std::optional<Standing> DocumentStanding(std::string_view document, std::string* why);

// What differs from `was` to `now`, as "coins 10 -> 12, 0.i.2 1 -> 2, ..."; the
// whole of `now` when either line does not read.
std::string Difference(const std::string& was, const std::string& now);

// The kitchen's upgrade kinds: the letter of their keys, and their list in a
// street's block of the save document.
struct KitchenKind {
  kalvette::Global::KitchenUpgradeKind kind;
  char letter;
  const char* member;
};
inline constexpr KitchenKind kKitchenKinds[] = {{kalvette::Global::KitchenUpgradeKind::kIngredient, 'i', "ingredients"},
                                                {kalvette::Global::KitchenUpgradeKind::kProduct, 'p', "products"},
                                                {kalvette::Global::KitchenUpgradeKind::kAppliance, 'a', "appliances"}};

// The key of an upgrade row in `Standing::upgrades`.
std::string UpgradeKey(int street, char kind, int row);
std::string MissionKey(int street, int mission);

}  // namespace playtest
