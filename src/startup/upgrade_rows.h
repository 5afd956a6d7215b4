#pragma once
// The rows of the upgrade catalogue: one per upgradable ingredient, product,
// appliance and truck exterior item of a street, each with its values per
// upgrade level (entry k of a list belongs to level k; reaching level k costs
// and pays entry k), and the player's experience curve.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

struct IngredientUpgrade {
  std::string ingredientName;
  int ingredientID = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;     // the street's level number from which it is available
  std::vector<int> price;  // what the prepared ingredient is worth at each level
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;  // gems
  std::vector<int> xpRewarded;
};

struct ProductUpgrade {
  std::string productName;
  int productID = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;
  std::vector<int> price;  // selling price at each level
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
};

struct ApplianceUpgrade {
  std::string applianceName;
  int applianceID = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  int unlockLevel = 0;
  std::vector<int> preprationTime;  // whole seconds, one per upgrade level
  std::vector<int> capacity;        // items held or made at once
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
};

// An exterior item of a street's truck. Once stored, its record is the truth
// for that player: level, install state and also its costs and effects. The
// field names and their order are those of the stored JSON record.
struct InteriorUpgrade {
  std::string name;
  int id = 0;
  int upgradeLevel = 0;
  int maxUpgradeLevel = 0;
  std::vector<int> upgradeCostCoins;
  std::vector<int> upgradeCostGolds;
  std::vector<int> xpRewarded;
  std::vector<int> extraCustomer;       // customers added to every level of the street
  std::vector<float> customerWaitTime;  // waiting-time bonus
  std::vector<float> tipTime;           // tip-time bonus
  std::vector<int> tipValue;            // extra tip amount
  std::vector<float> installTime;       // minutes to install each level
  std::vector<int> speedUpCostGems;     // gems to finish each level's install at once
  std::string timeRemaining;
  bool isUpgradeStarted = false;  // the install of the next level is running
  std::string startDate;          // local date text of the install's start; empty when none runs
  float timeProgress = 0;         // share of the running install passed, 0 to 1
  friend bool operator==(const InteriorUpgrade&, const InteriorUpgrade&) = default;
};

struct IngredientUpgardePerCity {
  std::vector<IngredientUpgrade> ingredientUpgrade;
};
struct ProductUpgradePerCity {
  std::vector<ProductUpgrade> productUpgrade;
};
struct ApplianceUpgradePerCity {
  std::vector<ApplianceUpgrade> applianceUpgrade;
};
struct ExteriorUpgradePerCity {
  std::vector<InteriorUpgrade> interiorUpgrade;
};

// The experience curve: targets and level-up rewards per player level.
struct PlayerXP {
  int initialTarget = 0;  // the target before the first level-up
  int variable = 0;
  std::vector<int> target;
  std::vector<int> rewardedCoins;
  std::vector<int> rewardedGolds;
};

// The stored JSON text of an exterior record.
std::string InteriorUpgradeToJson(const InteriorUpgrade& row);

// Reads a stored exterior record. Fields that are missing or of the wrong
// kind, and list entries past the end of a short list, come from `catalogue`
// (the row as the balance document gives it), so a damaged record keeps
// whatever of the player's progress can still be read: a text that is not
// JSON at all (a write cut short) still gives up its level and install state
// when they can be found in it. The level is kept within 0 and the maximum.
// `repaired` tells whether anything had to be taken from the catalogue.
InteriorUpgrade InteriorUpgradeFromJson(std::string_view text, const InteriorUpgrade& catalogue, bool* repaired);

}  // namespace kalvette
