#include "customers/order_icon_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/sprite_renderer.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// The first product id of each street's block, and one past the last street's.
constexpr std::array<int, 18> kFirstProduct = {0,   12,  39,  66,  133, 189, 216, 245, 272,
                                               372, 476, 531, 550, 593, 648, 675, 704, 729};

std::array<const OrderIconLayout*, 17>& Layouts() {
  static std::array<const OrderIconLayout*, 17> layouts{};
  return layouts;
}

template <typename Rows, typename Field>
int LevelOf(const Rows& perCity, Field rows, int row) {
  const int city = Global::cityID;
  if (city < 0 || city >= static_cast<int>(perCity.size())) return 0;
  const auto& list = perCity[city].*rows;
  if (row < 0 || row >= static_cast<int>(list.size())) return 0;
  return std::clamp(list[row].upgradeLevel, 0, 3);
}

}  // namespace

int PlainLevel(UpgradeTable table, int row) {
  switch (table) {
    case UpgradeTable::kIngredient:
      return LevelOf(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, row);
    case UpgradeTable::kProduct:
      return LevelOf(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, row);
    case UpgradeTable::kAppliance:
      return LevelOf(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, row);
  }
  return 0;
}

int ChallengeLevel(UpgradeTable table, int row) { return Global::isSuperChefGameMode ? 3 : PlainLevel(table, row); }

std::string LevelPicture(std::string_view name, int level) { return fmt::format("{}_{}", name, level); }

void Paint(platform::Node& node, const OrderPictures& pictures, const std::string& name) {
  auto* renderer = node.GetComponent<platform::SpriteRenderer>();
  if (!renderer || !pictures) return;
  if (auto sprite = pictures(name)) renderer->sprite = std::move(sprite);
}

const OrderIconRule* OrderIconLayout::RuleFor(int productId) const {
  auto it = std::ranges::find_if(
      rules, [&](const OrderIconRule& r) { return productId >= r.firstId && productId <= r.lastId; });
  return it == rules.end() ? nullptr : &*it;
}

const DessertIconRule* OrderIconLayout::DessertFor(int productId) const {
  auto it = std::ranges::find(desserts, productId, &DessertIconRule::productId);
  return it == desserts.end() ? nullptr : &*it;
}

void OrderIconLayouts::Register(int street, const OrderIconLayout* layout) {
  if (street >= 0 && street < static_cast<int>(Layouts().size())) Layouts()[street] = layout;
}

const OrderIconLayout* OrderIconLayouts::ForStreet(int street) {
  if (street < 0 || street >= static_cast<int>(Layouts().size())) return nullptr;
  return Layouts()[street];
}

const OrderIconLayout* OrderIconLayouts::ForProduct(int productId) {
  if (productId < 0 || productId >= kFirstProduct.back()) return nullptr;
  auto next = std::ranges::upper_bound(kFirstProduct, productId);
  return ForStreet(static_cast<int>(next - kFirstProduct.begin()) - 1);
}

}  // namespace kalvette
