#pragma once
// Where the player's upgrade progress lives in the account's store. Kitchen
// levels (ingredients, products, appliances) are one scrambled integer per
// row; each exterior item of a truck is stored whole, as the JSON text of its
// record. Both are families of keys, so they are made here rather than
// written out one per line.

#include <string>
#include <string_view>

namespace kalvette::Global {

enum class KitchenUpgradeKind { kIngredient, kProduct, kAppliance };

// A street whose keys are older than the numbered ones keeps a form of its
// own: a stem per kind followed by the row, and a stem followed by the
// exterior item. Its descriptor hands the form in when the street is added.
struct UpgradeKeyForm {
  std::string_view ingredient, product, appliance;
  std::string_view exterior;
};
void UseUpgradeKeyForm(int city, const UpgradeKeyForm& form);
void ForgetUpgradeKeyForms();  // tests

// The key of a kitchen row's stored level: the street's own form where it has
// one, otherwise "NC" + stem + (city − 1) + row, with a "_" after the stem from
// that number 11 on.
std::string KitchenLevelKey(KitchenUpgradeKind kind, int city, int row);

// The key of an exterior item's stored record: the street's own form where it
// has one, otherwise "exterior" + city + item, with a "_" after the stem from
// city 11 on.
std::string ExteriorRecordKey(int city, int item);

}  // namespace kalvette::Global
