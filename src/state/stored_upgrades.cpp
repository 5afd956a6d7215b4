#include "state/stored_upgrades.h"

#include <fmt/format.h>

#include <string_view>

namespace kalvette::Global {
namespace {

constexpr int kLastPlainRow = 10;
constexpr int kLastPlainExteriorCity = 10;

std::string_view PastaStem(KitchenUpgradeKind kind) {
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

}  // namespace

std::string KitchenLevelKey(KitchenUpgradeKind kind, int city, int row) {
  if (city == 0) return fmt::format("{}{}", PastaStem(kind), row);
  const int cityRow = city - 1;
  return fmt::format("NC{}{}{}{}", PastaStem(kind), cityRow > kLastPlainRow ? "_" : "", cityRow, row);
}

std::string ExteriorRecordKey(int city, int item) {
  if (city == 0) return fmt::format("interior{}", item);
  return fmt::format("exterior{}{}{}", city > kLastPlainExteriorCity ? "_" : "", city, item);
}

}  // namespace kalvette::Global
