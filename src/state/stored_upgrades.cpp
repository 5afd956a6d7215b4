#include "state/stored_upgrades.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

#include "platform/log.h"

namespace kalvette::Global {
namespace {

constexpr int kLastPlainRow = 10;
constexpr int kLastPlainExteriorCity = 10;

// The numbered keys carry these stems after "NC".
std::string_view NumberedStem(KitchenUpgradeKind kind) {
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return "IUL";
    case KitchenUpgradeKind::kProduct:
      return "PUL";
    case KitchenUpgradeKind::kAppliance:
      return "AUL";
  }
  return "";
}

std::map<int, UpgradeKeyForm>& OwnForms() {
  static std::map<int, UpgradeKeyForm> forms;
  return forms;
}

const UpgradeKeyForm* OwnForm(int city) {
  auto it = OwnForms().find(city);
  return it == OwnForms().end() ? nullptr : &it->second;
}

std::string_view OwnStem(const UpgradeKeyForm& form, KitchenUpgradeKind kind) {
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return form.ingredient;
    case KitchenUpgradeKind::kProduct:
      return form.product;
    case KitchenUpgradeKind::kAppliance:
      return form.appliance;
  }
  return "";
}

// Row r of the numbered keys is city r + 1: a street below that would write under a key no
// reader looks for, so it is said out loud rather than stored in silence.
void CheckNumbered(int city) {
  if (city < 1) platform::LogError("the upgrade keys of street {} have no form of their own", city);
}

}  // namespace

void UseUpgradeKeyForm(int city, const UpgradeKeyForm& form) { OwnForms()[city] = form; }
void ForgetUpgradeKeyForms() { OwnForms().clear(); }

std::string KitchenLevelKey(KitchenUpgradeKind kind, int city, int row) {
  if (const UpgradeKeyForm* own = OwnForm(city)) return fmt::format("{}{}", OwnStem(*own, kind), row);
  CheckNumbered(city);
  const int cityRow = city - 1;
  return fmt::format("NC{}{}{}{}", NumberedStem(kind), cityRow > kLastPlainRow ? "_" : "", cityRow, row);
}

std::string ExteriorRecordKey(int city, int item) {
  if (const UpgradeKeyForm* own = OwnForm(city)) return fmt::format("{}{}", own->exterior, item);
  CheckNumbered(city);
  return fmt::format("exterior{}{}{}", city > kLastPlainExteriorCity ? "_" : "", city, item);
}

}  // namespace kalvette::Global
