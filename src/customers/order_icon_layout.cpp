/*
 * Finds the icon rules for a street or product, and turns an upgrade row into the picture an icon
 * shows. The level functions give 0 to 3, LevelPicture joins that number to a name, and Paint puts
 * the matching sprite on a node. Rule lookups that find nothing return null.
 */
#include "customers/order_icon_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "kitchen/street.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// The member pointer picks one list inside the current city's entry, so the same bounds checks
// serve all three upgrade tables.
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

// During the chef challenge every row counts as level 3, whatever the upgrade tables hold.
int ChallengeLevel(UpgradeTable table, int row) {
  return PlayMode::Current().Is(PlayModeKind::kChefChallenge) ? 3 : PlainLevel(table, row);
}

int EventLevel(UpgradeTable table, int row) {
  return PlayMode::Current().Is(PlayModeKind::kCelebrityChef) ? 3 : PlainLevel(table, row);
}

std::string LevelPicture(std::string_view name, int level) { return fmt::format("{}_{}", name, level); }

void Paint(platform::Node& node, const OrderPictures& pictures, const std::string& name) {
  auto* renderer = node.GetComponent<platform::SpriteRenderer>();
  if (!renderer || !pictures) return;
  // When no sprite comes back for the name, the node keeps the picture it has.
  if (auto sprite = pictures(name)) renderer->sprite = std::move(sprite);
}

const OrderIconRule* OrderIconLayout::RuleFor(int productId) const {
  // Both ends of a range count and the first match wins: with 10 to 12 listed before 12 to 15,
  // product 12 takes the first rule.
  auto it = std::ranges::find_if(
      rules, [&](const OrderIconRule& r) { return productId >= r.firstId && productId <= r.lastId; });
  return it == rules.end() ? nullptr : &*it;
}

const DessertIconRule* OrderIconLayout::DessertFor(int productId) const {
  auto it = std::ranges::find(desserts, productId, &DessertIconRule::productId);
  return it == desserts.end() ? nullptr : &*it;
}

const OrderIconLayout* OrderIconLayouts::ForStreet(int city) { return Street::At(city).OrderIcons(); }

const OrderIconLayout* OrderIconLayouts::ForProduct(int productId) {
  const Street* street = Street::OfProduct(productId);
  return street ? street->OrderIcons() : nullptr;
}

}  // namespace kalvette
