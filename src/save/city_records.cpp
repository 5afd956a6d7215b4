// The record of one street in the save document: its progress header, the
// level of every kitchen row, its missions and its exterior items; from the
// Alpine street on also its automatic cooker and dessert, which for the older
// streets travel in the player record.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "kitchen/street.h"
#include "missions/new_mission_manager.h"
#include "save/save_records.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_city_cookers.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_layout.h"

namespace kalvette::save {
namespace {

using namespace Global;

// The first street's coffee machine, the appliance the upgrade screen's lesson buys.
constexpr int kUpgradeLessonAppliance = 2;

// How many entries a street's kitchen list has in the document: a city with
// arrays of its own has their lengths, the others one shared width.
int SlotCount(KitchenUpgradeKind kind, int city) {
  if (!stored_layout::OwnUpgradeArrays(city)) return UpgradeManager::kNewCityColumns;
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return static_cast<int>(UpgradeManager::ingredientUpgradeLevel.size());
    case KitchenUpgradeKind::kProduct:
      return static_cast<int>(UpgradeManager::productUpgradeLevel.size());
    case KitchenUpgradeKind::kAppliance:
      break;
  }
  return static_cast<int>(UpgradeManager::applianceUpgradeLevel.size());
}

// The catalogue's name and unlock level of a row, when the catalogue has it.
struct RowFacts {
  std::string name;
  int unlockLevel = 0;
  bool exists = false;
};

RowFacts Facts(KitchenUpgradeKind kind, int city, int row) {
  auto pick = [&](const auto& table, auto rowsOf, auto nameOf) -> RowFacts {
    if (city < 0 || city >= static_cast<int>(table.size())) return {};
    const auto& rows = rowsOf(table[static_cast<std::size_t>(city)]);
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    const auto& r = rows[static_cast<std::size_t>(row)];
    return {nameOf(r), r.unlockLevel, true};
  };
  switch (kind) {
    case KitchenUpgradeKind::kIngredient:
      return pick(
          UpgradeManager::ingredientUpgardePerCity, [](const auto& c) -> auto& { return c.ingredientUpgrade; },
          [](const auto& r) { return r.ingredientName; });
    case KitchenUpgradeKind::kProduct:
      return pick(
          UpgradeManager::productUpgradePerCity, [](const auto& c) -> auto& { return c.productUpgrade; },
          [](const auto& r) { return r.productName; });
    case KitchenUpgradeKind::kAppliance:
      break;
  }
  return pick(
      UpgradeManager::applianceUpgradePerCity, [](const auto& c) -> auto& { return c.applianceUpgrade; },
      [](const auto& r) { return r.applianceName; });
}

// No kitchen row has a level above this one; a copy holding one is damaged,
// so a save writes none (a store value past it is written as the top).
constexpr int kTopKitchenLevel = 3;

bool IsItem(const Json& v) {
  if (!v.is_object()) return false;
  auto level = v.find("level");
  return level == v.end() || (IsInt(*level) && level->get<int>() >= 0 && level->get<int>() <= kTopKitchenLevel);
}

SaveField KitchenList(std::string_view name, KitchenUpgradeKind kind, int city) {
  SaveField field;
  field.name = name;
  field.write = [kind, city](std::string& out, const Json&) {
    out += '[';
    for (int i = 0; i < SlotCount(kind, city); ++i) {
      const RowFacts facts = Facts(kind, city, i);
      const int* level = UpgradeManager::StoredLevel(kind, city, i);
      if (i > 0) out += ',';
      out += "{\"name\":";
      WriteValue(out, std::string_view(facts.exists ? facts.name : std::string()));
      out += ",\"isUnlocked\":";
      WriteValue(out, facts.exists && levelNumber >= facts.unlockLevel);
      out += ",\"level\":";
      WriteValue(out, level ? std::clamp(*level, 0, kTopKitchenLevel) : 0);
      out += '}';
    }
    out += ']';
  };
  field.fits = ArrayOf(IsItem);
  field.apply = [kind, city](const Json& items) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const Json& item = items[static_cast<std::size_t>(i)];
      int* level = UpgradeManager::StoredLevel(kind, city, i);
      if (!level || !item.contains("level")) continue;
      *level = item["level"].get<int>();
      UpgradeManager::SaveUpgradeLevel(city, i, kind == KitchenUpgradeKind::kIngredient,
                                       kind == KitchenUpgradeKind::kProduct, kind == KitchenUpgradeKind::kAppliance);
    }
    // A copy whose first street has the lesson's appliance upgraded is past
    // the upgrade screen's lesson; it is not shown again on this device.
    if (kind != KitchenUpgradeKind::kAppliance || !Street::At(city).FirstRoad()) return;
    const int* lesson = UpgradeManager::StoredLevel(kind, city, kUpgradeLessonAppliance);
    if (lesson && *lesson > 0) isUpgradeScreenOnBoardingDone.Set(true);
  };
  return field;
}

int ExteriorCount(int city) {
  if (city < 0 || city >= static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) return 0;
  return static_cast<int>(
      UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade.size());
}

// An exterior row's text as the document writes it (a JSON string, quoted
// and escaped), made again only when the row changed since the last save: a
// street holds dozens of them and hardly any change between saves, and making
// and escaping them all was most of a save's time in play.
const std::string& ExteriorQuoted(int city, int i, const InteriorUpgrade& row) {
  struct Made {
    InteriorUpgrade row;
    std::string quoted;
  };
  thread_local std::map<std::pair<int, int>, Made> made;
  auto [it, added] = made.try_emplace({city, i});
  if (added || !(it->second.row == row)) it->second = {row, Json(InteriorUpgradeToJson(row)).dump()};
  return it->second.quoted;
}

// Exterior items travel as the JSON text of their row. A street whose
// catalogue is not read keeps the texts of the last copy.
SaveField ExteriorList(int city) {
  SaveField field;
  field.name = "interiorUpgrade";
  field.write = [city, text = std::make_shared<HeldText>()](std::string& out, const Json& held) {
    const int count = ExteriorCount(city);
    if (count == 0 && held.is_array()) {
      text->Write(out, held);
      return;
    }
    out += '[';
    for (int i = 0; i < count; ++i) {
      if (i > 0) out += ',';
      out += ExteriorQuoted(city, i, *UpgradeManager::Exterior(city, i));
    }
    out += ']';
  };
  field.fits = ArrayOf([](const Json& v) { return v.is_string(); });
  field.apply = [city](const Json& texts) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      const std::string& text = texts[static_cast<std::size_t>(i)].get_ref<const std::string&>();
      InteriorUpgrade* row = UpgradeManager::Exterior(city, i);
      if (!row || text.empty()) continue;
      bool repaired = false;
      InteriorUpgrade received = InteriorUpgradeFromJson(text, *row, &repaired);
      // Some streets' coin prices always come from the current tables.
      if (Street::At(city).ExteriorPricesFromTables()) received.upgradeCostCoins = row->upgradeCostCoins;
      *row = std::move(received);
      UpgradeManager::SaveSingleObject(city, i);
    }
  };
  return field;
}

// The street's missions, one entry each, as the mission records hold them.
// A street whose missions are not read keeps the entries of the last copy.
SaveField MissionList(int city) {
  SaveField field;
  field.name = "cityMissions";
  field.write = [city, text = std::make_shared<HeldText>()](std::string& out, const Json& held) {
    const auto& all = NewMissionManager::_newMissionLIst;
    if (city >= static_cast<int>(all.size()) || all[static_cast<std::size_t>(city)].empty()) {
      if (held.is_array()) {
        text->Write(out, held);
      } else {
        out += "[]";
      }
      return;
    }
    out += '[';
    bool first = true;
    for (const auto& m : all[static_cast<std::size_t>(city)]) {
      if (!std::exchange(first, false)) out += ',';
      out += "{\"name\":";
      WriteValue(out, std::string_view(m.name));
      out += ",\"isUnlocked\":";
      WriteValue(out, m.isUnlocked);
      out += ",\"isClaimed\":";
      WriteValue(out, m.isClaimed);
      out += '}';
    }
    out += ']';
  };
  field.fits = ArrayOf(IsClaimEntry);
  field.apply = [city](const Json& entries) {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      NewMissionManager::MissionUI* m = NewMissionManager::Find(city, i);
      if (!m) continue;
      const Json& entry = entries[static_cast<std::size_t>(i)];
      m->isUnlocked = entry.value("isUnlocked", m->isUnlocked);
      m->isClaimed = entry.value("isClaimed", m->isClaimed);
      if (m->isUnlocked || m->isClaimed) m->currentProgress = m->targetProgress;
      NewMissionManager::SaveMissions(city, i);
    }
  };
  return field;
}

template <typename T>
SaveField CityEntry(std::string_view name, Global::CityArray<T>& live, int city, void (*store)()) {
  const auto c = static_cast<std::size_t>(city);
  SaveField field{name, [&live, c](const Json&) { return Json(live[c]); },
                  std::is_same_v<T, bool>
                      ? std::function<bool(const Json&)>([](const Json& v) { return v.is_boolean(); })
                      : std::function<bool(const Json&)>(IsInt),
                  [&live, c, store](const Json& v) {
                    live[c] = v.get<T>();
                    if (store) store();
                  }};
  return field;
}

Record Build(int city) {
  Record record = {
      Kept("name", "", [](const Json& v) { return v.is_string(); }),
      SavedOnly(CityEntry("isUnlocked", citiesUnlocked, city, nullptr)),
      SavedOnly(CityEntry("unlockedLevels", latestLevelUnlocked, city, nullptr)),
      CityEntry("lastLevelPopUpShowedPerCity", lastLevelPopUpShowedPerCity, city, SaveCityDetails),
      CityEntry("allStarLevelsCountPerCity", allStarLevelsCountPerCity, city, SaveCityDetails),
      KitchenList("ingredients", KitchenUpgradeKind::kIngredient, city),
      KitchenList("products", KitchenUpgradeKind::kProduct, city),
      KitchenList("appliances", KitchenUpgradeKind::kAppliance, city),
      MissionList(city),
      ExteriorList(city),
  };
  if (const CityCookerRecord* cooker = CookerRecordOf(city)) {
    record.push_back(FlagField("isAutoCookerEnabled", cooker->enabled));
    record.push_back(FlagField("isAutoCookerPurchased", cooker->purchased));
    record.push_back(FlagField("isAutoCookerUnlocked", cooker->unlocked));
    record.push_back(DateField("startDateAutoCookerAvailable", cooker->startDate));
    record.push_back(IntField("specialItemUnlocked", cooker->dessert));
  }
  return record;
}

}  // namespace

const Record& CityRecord(int city) {
  static const std::vector<Record> records = [] {
    std::vector<Record> all;
    all.reserve(kCityBlocks);
    for (int c = 0; c < kCityBlocks; ++c) all.push_back(Build(c));
    return all;
  }();
  return records[static_cast<std::size_t>(std::clamp(city, 0, kCityBlocks - 1))];
}

void AfterCityApplied(int city) {
  UpgradeManager::LoadUpgradeLevel();
  // The cards price and sell from the rows, which must hold the levels just restored.
  UpgradeManager::UpdateUpgradeLevelIngredients(city);
  UpgradeManager::UpdateUpgradeLevelProduct(city);
  UpgradeManager::UpdateUpgradeLevelAppliance(city);
  isCityDataLoadedFromCloud[static_cast<std::size_t>(city)] = true;
  SaveIsCityDataLoadedFromCloud();
}

}  // namespace kalvette::save
