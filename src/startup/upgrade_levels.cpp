// The stored levels of the kitchen rows: read from and written to the
// account's store, copied into the catalogue rows, raised by a purchase and
// cleared by a progress reset.

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/scramble.h"
#include "state/stored_layout.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr KitchenUpgradeKind kKinds[] = {KitchenUpgradeKind::kIngredient, KitchenUpgradeKind::kProduct,
                                         KitchenUpgradeKind::kAppliance};
// The last row of the stored tables that is read and written (the one after
// it is neither), and the last one a progress reset clears.
constexpr int kLastStoredRow = 22;
constexpr int kLastResetRow = 16;

// A stored level is read back whatever its scrambled form: any integer under
// the key is a level the player paid for. Only an absent key, or a value that
// unscrambles to a negative number (which no purchase writes), reads as 0.
int ReadLevel(const std::string& key) { return Global::GetSecureInt(key, 0); }
void WriteLevel(const std::string& key, int level) { VX_Data::SetInt(key, Global::Shuffle(level)); }

UpgradeManager::NewCityLevels& NewCityArray(KitchenUpgradeKind kind) {
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return UpgradeManager::newCitiesIngredientUpgradeLevel;
    case KitchenUpgradeKind::kProduct:
      return UpgradeManager::newCitiesProductUpgradeLevel;
    case KitchenUpgradeKind::kAppliance:
      break;
  }
  return UpgradeManager::newCitiesApplianceUpgradeLevel;
}

std::span<int> PastaArray(KitchenUpgradeKind kind) {
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return UpgradeManager::ingredientUpgradeLevel;
    case KitchenUpgradeKind::kProduct:
      return UpgradeManager::productUpgradeLevel;
    case KitchenUpgradeKind::kAppliance:
      break;
  }
  return UpgradeManager::applianceUpgradeLevel;
}

// Calls f(row) for every catalogue row of one kind of a street.
template <typename F>
void ForEachRow(KitchenUpgradeKind kind, int city, F&& f) {
  auto each = [&](auto& table, auto member) {
    if (city < 0 || city >= static_cast<int>(table.size())) return;
    auto& rows = table[static_cast<std::size_t>(city)].*member;
    for (std::size_t i = 0; i < rows.size(); ++i) f(static_cast<int>(i), rows[i]);
  };
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return each(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
    case KitchenUpgradeKind::kProduct:
      return each(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
    case KitchenUpgradeKind::kAppliance:
      return each(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
  }
}

// The copy into the rows caps a stored level at the row's maximum; a row the
// arrays have no room for stays at level 0.
void CopyIntoRows(KitchenUpgradeKind kind, int city) {
  ForEachRow(kind, city, [&](int i, auto& row) {
    const int* stored = UpgradeManager::StoredLevel(kind, city, i);
    row.upgradeLevel = std::min(stored ? *stored : 0, row.maxUpgradeLevel);
  });
}

void CopyAllCities(KitchenUpgradeKind kind) {
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city) CopyIntoRows(kind, city);
}

struct KitchenRowView {
  int level = 0;
  int max = 0;
  const std::vector<int>* coins = nullptr;
  const std::vector<int>* gems = nullptr;
  const std::vector<int>* xp = nullptr;
};

std::optional<KitchenRowView> FindRow(KitchenUpgradeKind kind, int city, int row) {
  std::optional<KitchenRowView> found;
  ForEachRow(kind, city, [&](int i, const auto& r) {
    if (i == row)
      found =
          KitchenRowView{r.upgradeLevel, r.maxUpgradeLevel, &r.upgradeCostCoins, &r.upgradeCostGolds, &r.xpRewarded};
  });
  return found;
}

int Entry(const std::vector<int>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : 0;
}

// The barbecue's refilled-once flag was once written under a longer key; a
// store that still holds it hands its value to the catalogued key once, so a
// progress reset finds and deletes it.
void AdoptOldRefillKey() {
  static constexpr std::string_view kOld = "refilledOnceBBQKeyLimePie";
  static constexpr std::string_view kNew = "refilledOnceBBQ_KeyLime";
  if (!VX_Data::HasKey(kOld)) return;
  if (VX_Data::GetInt(kOld) == 1) VX_Data::SetInt(kNew, 1);
  VX_Data::DeleteKey(kOld);
}

}  // namespace

int* UpgradeManager::StoredLevel(KitchenUpgradeKind kind, int city, int row) {
  if (row < 0) return nullptr;
  if (stored_layout::OwnUpgradeArrays(city)) {
    auto array = PastaArray(kind);
    return row < static_cast<int>(array.size()) ? &array[static_cast<std::size_t>(row)] : nullptr;
  }
  // The shared tables' rows start at the city after the first.
  const int tableRow = city - 1;
  if (tableRow < 0 || tableRow >= kNewCityRows || row >= kNewCityColumns) return nullptr;
  return &NewCityArray(kind)[static_cast<std::size_t>(tableRow)][static_cast<std::size_t>(row)];
}

void UpgradeManager::LoadUpgradeLevel() {
  AdoptOldRefillKey();
  for (int r = 0; r <= kLastStoredRow; ++r) {
    for (auto kind : kKinds) {
      auto& columns = NewCityArray(kind)[static_cast<std::size_t>(r)];
      for (int i = 0; i < kNewCityColumns; ++i) {
        columns[static_cast<std::size_t>(i)] = ReadLevel(Global::KitchenLevelKey(kind, r + 1, i));
      }
    }
  }
  for (auto kind : kKinds) {
    auto array = PastaArray(kind);
    for (std::size_t i = 0; i < array.size(); ++i) {
      array[i] = ReadLevel(Global::KitchenLevelKey(kind, 0, static_cast<int>(i)));
    }
  }
}

void UpgradeManager::SaveUpgradeLevel() {
  for (int r = 0; r <= kLastStoredRow; ++r) {
    for (auto kind : kKinds) {
      const auto& columns = NewCityArray(kind)[static_cast<std::size_t>(r)];
      for (int i = 0; i < kNewCityColumns; ++i) {
        WriteLevel(Global::KitchenLevelKey(kind, r + 1, i), columns[static_cast<std::size_t>(i)]);
      }
    }
  }
  for (auto kind : kKinds) {
    auto array = PastaArray(kind);
    for (std::size_t i = 0; i < array.size(); ++i) {
      WriteLevel(Global::KitchenLevelKey(kind, 0, static_cast<int>(i)), array[i]);
    }
  }
}

void UpgradeManager::SaveUpgradeLevel(int cityID, int itemID, bool isIngredient, bool isProduct, bool isAppliance) {
  const std::pair<KitchenUpgradeKind, bool> chosen[] = {{KitchenUpgradeKind::kIngredient, isIngredient},
                                                        {KitchenUpgradeKind::kProduct, isProduct},
                                                        {KitchenUpgradeKind::kAppliance, isAppliance}};
  for (auto [kind, wanted] : chosen) {
    const int* level = wanted ? StoredLevel(kind, cityID, itemID) : nullptr;
    if (level) WriteLevel(Global::KitchenLevelKey(kind, cityID, itemID), *level);
  }
}

void UpgradeManager::UpdateUpgradeLevelIngredients(int cityIndex) {
  CopyIntoRows(KitchenUpgradeKind::kIngredient, cityIndex);
}
void UpgradeManager::UpdateUpgradeLevelProduct(int cityIndex) { CopyIntoRows(KitchenUpgradeKind::kProduct, cityIndex); }
void UpgradeManager::UpdateUpgradeLevelAppliance(int cityIndex) {
  CopyIntoRows(KitchenUpgradeKind::kAppliance, cityIndex);
}
void UpgradeManager::UpdateUpgradeLevelIngredients() { CopyAllCities(KitchenUpgradeKind::kIngredient); }
void UpgradeManager::UpdateUpgradeLevelProduct() { CopyAllCities(KitchenUpgradeKind::kProduct); }
void UpgradeManager::UpdateUpgradeLevelAppliance() { CopyAllCities(KitchenUpgradeKind::kAppliance); }

void UpgradeManager::ResetUpgradeLevel() {
  for (int r = 0; r <= kLastResetRow; ++r) {
    for (auto kind : kKinds) {
      for (int i = 0; i < kNewCityColumns; ++i) {
        NewCityArray(kind)[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = 0;
        WriteLevel(Global::KitchenLevelKey(kind, r + 1, i), 0);
      }
    }
  }
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city) {
    for (auto kind : kKinds) ForEachRow(kind, city, [](int, auto& row) { row.upgradeLevel = 0; });
  }
  for (auto kind : kKinds) {
    auto array = PastaArray(kind);
    for (std::size_t i = 0; i < array.size(); ++i) {
      array[i] = 0;
      WriteLevel(Global::KitchenLevelKey(kind, 0, static_cast<int>(i)), 0);
    }
  }
}

std::optional<UpgradePrice> UpgradeManager::NextKitchenPrice(KitchenUpgradeKind kind, int city, int row) {
  const auto found = FindRow(kind, city, row);
  if (!found || found->level >= found->max || !StoredLevel(kind, city, row)) return std::nullopt;
  const int next = found->level + 1;
  return UpgradePrice{Entry(*found->coins, next), Entry(*found->gems, next), Entry(*found->xp, next)};
}

bool UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind kind, int city, int row) {
  if (!NextKitchenPrice(kind, city, row)) return false;
  int* stored = StoredLevel(kind, city, row);
  // The row's level is a copy of the stored one; a row not yet refreshed never raises a level past its top.
  if (*stored >= FindRow(kind, city, row)->max) return false;
  ++*stored;
  CopyIntoRows(kind, city);
  SaveUpgradeLevel();
  return true;
}

std::optional<int> UpgradeManager::IngredientLevel(int city, int row) {
  std::optional<int> level;
  ForEachRow(KitchenUpgradeKind::kIngredient, city, [&](int i, const auto& r) {
    if (i == row) level = r.upgradeLevel;
  });
  return level;
}

}  // namespace kalvette
