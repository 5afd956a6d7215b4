/*
 * Turns an InteriorUpgrade row into JSON text and back, filling whatever the text lacks from a
 * catalogue row. Reading starts from a copy of that catalogue row, so a field that can't be taken
 * simply keeps its catalogue value. Text that parses to an object goes through Take and TakeList
 * field by field; other text goes to Salvage, which searches it for three fields. Both paths end
 * in the same steps: Lengthen fills short lists, then the level is clamped. Writer, readers and
 * the Salvage patterns each spell the keys out, so a renamed key must change in all of them.
 */
#include "startup/upgrade_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>
#include <type_traits>

namespace kalvette {
namespace {

using nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float, so that
// 1.1 is stored as 1.1 and not as its double widening.
double Widen(float value) {
  // JSON has no infinity or NaN. The library would dump either as null, which Take then refuses
  // because it is not a number.
  if (!std::isfinite(value)) return 0;
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double wide = value;
  // Parsing the short digits as a double gives the double nearest to 1.1, which dumps as 1.1; the
  // plain widening would dump as 1.100000023841858. If formatting fails, the plain widening is
  // returned.
  if (error == std::errc()) std::from_chars(buffer, end, wide);
  return wide;
}

ordered_json FloatList(const std::vector<float>& list) {
  ordered_json out = ordered_json::array();
  for (float f : list) out.push_back(Widen(f));
  return out;
}

// Each stored field has a reader that takes it when it is of the right kind.
template <typename T>
bool Take(const ordered_json& record, const char* name, T& field);

template <>
bool Take(const ordered_json& record, const char* name, std::string& field) {
  auto it = record.find(name);
  if (it == record.end() || !it->is_string()) return false;
  field = it->get<std::string>();
  return true;
}

template <>
bool Take(const ordered_json& record, const char* name, int& field) {
  auto it = record.find(name);
  // A number written with a fraction or exponent is refused, even 3.0, because the parser holds it
  // as floating point.
  if (it == record.end() || !it->is_number_integer()) return false;
  field = it->get<int>();
  return true;
}

template <>
bool Take(const ordered_json& record, const char* name, float& field) {
  auto it = record.find(name);
  // Whole numbers are accepted too, so a stored 0 or 1 fills a float field.
  if (it == record.end() || !it->is_number()) return false;
  field = it->get<float>();
  return true;
}

template <>
bool Take(const ordered_json& record, const char* name, bool& field) {
  auto it = record.find(name);
  if (it == record.end() || !it->is_boolean()) return false;
  field = it->get<bool>();
  return true;
}

template <typename E>
bool TakeList(const ordered_json& record, const char* name, std::vector<E>& field) {
  auto it = record.find(name);
  if (it == record.end() || !it->is_array()) return false;
  // The entries are gathered aside, so one bad entry refuses the whole list and leaves the field
  // untouched: [10, "x"] does not replace the first entry alone.
  std::vector<E> list;
  for (const auto& entry : *it) {
    const bool fits = std::is_integral_v<E> ? entry.is_number_integer() : entry.is_number();
    if (!fits) return false;
    list.push_back(entry.get<E>());
  }
  field = std::move(list);
  return true;
}

// A list shorter than the record's levels need takes the missing entries from
// the catalogue's list.
template <typename E>
bool Lengthen(std::vector<E>& list, const std::vector<E>& catalogue, int levels) {
  // With levels = 4, a list of 2 entries and a catalogue list of 5, entries 2 and 3 are copied and
  // the result has 4. A short catalogue list ends the filling early, and a list that is already
  // longer is never cut.
  const auto needed = static_cast<std::size_t>(std::max(levels, 0));
  bool changed = false;
  while (list.size() < needed && list.size() < catalogue.size()) {
    list.push_back(catalogue[list.size()]);
    changed = true;
  }
  return changed;
}

// Pulls the level and the install state out of a text that is not JSON any
// more, such as a record whose write was cut short.
void Salvage(std::string_view text, InteriorUpgrade& row) {
  const std::string s(text);
  std::smatch m;
  // At most nine digits are captured, which always fits an int, so stoi cannot throw for range.
  if (std::regex_search(s, m, std::regex(R"re("upgradeLevel"\s*:\s*(-?\d{1,9}))re"))) {
    row.upgradeLevel = std::stoi(m[1]);
  }
  if (std::regex_search(s, m, std::regex(R"re("isUpgradeStarted"\s*:\s*(true|false))re"))) {
    row.isUpgradeStarted = m[1] == "true";
  }
  // The closing quote is part of the pattern, so a date that was cut in the middle is not taken
  // and the catalogue's value stays.
  if (std::regex_search(s, m, std::regex(R"re("startDate"\s*:\s*"([^"\\]*)")re"))) row.startDate = m[1];
}

}  // namespace

std::string InteriorUpgradeToJson(const InteriorUpgrade& row) {
  ordered_json j;
  j["name"] = row.name;
  j["id"] = row.id;
  j["upgradeLevel"] = row.upgradeLevel;
  j["maxUpgradeLevel"] = row.maxUpgradeLevel;
  j["upgradeCostCoins"] = row.upgradeCostCoins;
  j["upgradeCostGolds"] = row.upgradeCostGolds;
  j["xpRewarded"] = row.xpRewarded;
  j["extraCustomer"] = row.extraCustomer;
  j["customerWaitTime"] = FloatList(row.customerWaitTime);
  j["tipTime"] = FloatList(row.tipTime);
  j["tipValue"] = row.tipValue;
  j["installTime"] = FloatList(row.installTime);
  j["speedUpCostGems"] = row.speedUpCostGems;
  j["timeRemaining"] = row.timeRemaining;
  j["isUpgradeStarted"] = row.isUpgradeStarted;
  j["startDate"] = row.startDate;
  j["timeProgress"] = Widen(row.timeProgress);
  return j.dump();
}

InteriorUpgrade InteriorUpgradeFromJson(std::string_view text, const InteriorUpgrade& catalogue, bool* repaired) {
  InteriorUpgrade row = catalogue;
  bool whole = true;
  // With exceptions switched off, broken text yields a discarded value. That is not an object, so
  // it takes the Salvage branch, as does valid JSON of another kind such as an array.
  const ordered_json record = ordered_json::parse(text, nullptr, false);
  if (record.is_object()) {
    // The results go into an array so that every reader runs; joined with &&, the first failure
    // would skip all the fields after it.
    const bool read[] = {
        Take(record, "name", row.name),
        Take(record, "id", row.id),
        Take(record, "upgradeLevel", row.upgradeLevel),
        Take(record, "maxUpgradeLevel", row.maxUpgradeLevel),
        TakeList(record, "upgradeCostCoins", row.upgradeCostCoins),
        TakeList(record, "upgradeCostGolds", row.upgradeCostGolds),
        TakeList(record, "xpRewarded", row.xpRewarded),
        TakeList(record, "extraCustomer", row.extraCustomer),
        TakeList(record, "customerWaitTime", row.customerWaitTime),
        TakeList(record, "tipTime", row.tipTime),
        TakeList(record, "tipValue", row.tipValue),
        TakeList(record, "installTime", row.installTime),
        TakeList(record, "speedUpCostGems", row.speedUpCostGems),
        Take(record, "timeRemaining", row.timeRemaining),
        Take(record, "isUpgradeStarted", row.isUpgradeStarted),
        Take(record, "startDate", row.startDate),
        Take(record, "timeProgress", row.timeProgress),
    };
    whole = std::ranges::all_of(read, [](bool b) { return b; });
  } else {
    whole = false;
    Salvage(text, row);
  }
  // Levels count from 0, so a maximum of 5 needs entries 0 to 5, six in all. The maximum may come
  // from the record, so this must follow the reading.
  const int levels = row.maxUpgradeLevel + 1;
  const bool lengthened[] = {
      Lengthen(row.upgradeCostCoins, catalogue.upgradeCostCoins, levels),
      Lengthen(row.upgradeCostGolds, catalogue.upgradeCostGolds, levels),
      Lengthen(row.xpRewarded, catalogue.xpRewarded, levels),
      Lengthen(row.extraCustomer, catalogue.extraCustomer, levels),
      Lengthen(row.customerWaitTime, catalogue.customerWaitTime, levels),
      Lengthen(row.tipTime, catalogue.tipTime, levels),
      Lengthen(row.tipValue, catalogue.tipValue, levels),
      Lengthen(row.installTime, catalogue.installTime, levels),
      Lengthen(row.speedUpCostGems, catalogue.speedUpCostGems, levels),
  };
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A level
  // of 7 with a maximum of 5 becomes 5 and counts as a repair.
  const int level = std::clamp(row.upgradeLevel, 0, std::max(row.maxUpgradeLevel, 0));
  const bool clamped = level != row.upgradeLevel;
  row.upgradeLevel = level;
  if (repaired) *repaired = !whole || clamped || std::ranges::any_of(lengthened, [](bool b) { return b; });
  return row;
}

}  // namespace kalvette
