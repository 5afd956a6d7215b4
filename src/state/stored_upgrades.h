#pragma once
// Where the player's upgrade progress lives in the account's store. Kitchen
// levels (ingredients, products, appliances) are one scrambled integer per
// row; each exterior item of a truck is stored whole, as the JSON text of its
// record. Both are families of keys, so they are made here rather than
// written out one per line.

#include <string>

namespace kalvette::Global {

enum class KitchenUpgradeKind { kIngredient, kProduct, kAppliance };

// The key of a kitchen row's stored level. The pasta street has its own short
// keys ("IUL" + row); the other streets are addressed by city − 1, and from
// that number 11 on the key carries a "_" after its stem.
std::string KitchenLevelKey(KitchenUpgradeKind kind, int city, int row);

// The key of an exterior item's stored record: "interior" + item for the
// pasta street, otherwise "exterior" + city + item, with a "_" after the stem
// from city 11 on.
std::string ExteriorRecordKey(int city, int item);

}  // namespace kalvette::Global
