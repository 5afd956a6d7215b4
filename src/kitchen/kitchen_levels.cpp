/*
 * Answers questions about a street's upgrade rows from UpgradeManager's loaded tables. View finds
 * the row by city, kind and index and gives its levels with pointers to its lists; the public
 * readers then take one number from it, directly or through Entry. PreparationAt looks up the
 * appliance row itself, because RowView carries no times.
 */
#include "kitchen/kitchen_levels.h"

#include <algorithm>

#include "startup/upgrade_manager.h"

namespace kalvette::street_rows {

namespace {

// The three numbers every row kind has, read the same way.
struct RowView {
  int level = 0;
  int unlockLevel = 0;
  // Null when the row's kind has no such list, which Entry reads as 0. The pointers lead into
  // UpgradeManager's tables, so a view must not outlive a change to them.
  const std::vector<int>* capacity = nullptr;
  const std::vector<int>* price = nullptr;
};

template <typename List>
const auto* At(const List& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

RowView View(int city, Row row) {
  switch (row.kind) {
    case RowKind::ingredient:
      if (auto* c = At(UpgradeManager::ingredientUpgardePerCity, city)) {
        if (auto* r = At(c->ingredientUpgrade, row.index)) return {r->upgradeLevel, r->unlockLevel, nullptr, &r->price};
      }
      break;
    case RowKind::appliance:
      if (auto* c = At(UpgradeManager::applianceUpgradePerCity, city)) {
        if (auto* r = At(c->applianceUpgrade, row.index))
          return {r->upgradeLevel, r->unlockLevel, &r->capacity, nullptr};
      }
      break;
    case RowKind::product:
      if (auto* c = At(UpgradeManager::productUpgradePerCity, city)) {
        if (auto* r = At(c->productUpgrade, row.index)) return {r->upgradeLevel, r->unlockLevel, nullptr, &r->price};
      }
      break;
  }
  return {};
}

// With three entries, level 3 reads index 2 and level -1 reads index 0.
int Entry(const std::vector<int>* list, int level) {
  if (!list || list->empty()) return 0;
  return (*list)[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list->size()) - 1))];
}

}  // namespace

// The stored value is clamped too: 5 reads as 3.
int StoredLevel(int city, Row row) { return std::clamp(View(city, row).level, 0, kTopLevel); }

int UnlockLevel(int city, Row row) { return View(city, row).unlockLevel; }

int CapacityAt(int city, Row row, int level) { return Entry(View(city, row).capacity, level); }

int PriceAt(int city, Row row, int level) { return Entry(View(city, row).price, level); }

int PreparationAt(int city, Row row, int level) {
  if (row.kind != RowKind::appliance) return 0;
  auto* c = At(UpgradeManager::applianceUpgradePerCity, city);
  auto* r = c ? At(c->applianceUpgrade, row.index) : nullptr;
  return r ? Entry(&r->preprationTime, level) : 0;
}

}  // namespace kalvette::street_rows
