// Reading the upgrade sections and the experience curve of the balance
// document. Every value is read the same way: its JSON text with double
// quotes blanked out and the ends trimmed, so numbers may be written as JSON
// numbers or as texts, and a list is one text of comma-separated numbers.

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "kitchen/ingredients.h"
#include "platform/outside_json.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/key_catalogue.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

using nlohmann::json;

// Names what was being read when a value failed.
struct Where {
  // Both texts are borrowed, so their owners must outlive this record; Fail copies them into its
  // message before it throws.
  std::string_view section;
  int row = 0;
  std::string_view field;
};

// Bad text in the curve's target list, for instance, gives: upgrade data: PlayerXP row 0 "target":
// "abc" is not a number.
[[noreturn]] void Fail(const Where& at, std::string_view why) {
  throw std::runtime_error(fmt::format("upgrade data: {} row {} \"{}\": {}", at.section, at.row, at.field, why));
}

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep; without this return, substr would throw
  // out_of_range.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The value rule: the member's JSON text, quotes blanked, trimmed. A member
// that is absent reads as the empty text.
std::string RawValue(const json& element, std::string_view field) {
  auto it = element.find(field);
  if (it == element.end()) return {};
  // A JSON text gives its content and other values their compact dump, so 12 and "12" both read as
  // 12. A real JSON array keeps its brackets and so fails later as a number.
  std::string text = it->is_string() ? it->get<std::string>() : it->dump();
  std::ranges::replace(text, '"', ' ');
  return std::string(Trim(text));
}

// The whole trimmed piece must be one number that fits T: as an int, "12.5" fails because ".5" is
// left over, and so does a value out of range. Trimming matters because from_chars does not skip
// leading spaces. Empty text fails too, which makes every numeric field of a row mandatory, while
// an absent name simply reads as empty.
template <typename T>
T Number(std::string_view piece, const Where& at) {
  piece = Trim(piece);
  T value{};
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
    Fail(at, fmt::format("\"{}\" is not a number", piece));
  }
  return value;
}

int WholeNumber(const json& element, const Where& at) { return Number<int>(RawValue(element, at.field), at); }

// Splits on commas, so "3, 4, 6" gives 3, 4 and 6. A list that is returned has at least one entry:
// an empty text, a doubled comma or a trailing one leaves an empty piece, which Number refuses.
template <typename T>
std::vector<T> List(const json& element, const Where& at) {
  const std::string text = RawValue(element, at.field);
  std::vector<T> list;
  std::string_view rest = text;
  while (true) {
    const auto comma = rest.find(',');
    // Without a comma, substr takes everything that is left, so the last number is read before the
    // loop ends.
    list.push_back(Number<T>(rest.substr(0, comma), at));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

// Reads one row's fields in order; each setter names its document field.
class RowReader {
 public:
  RowReader(const json& element, std::string_view section, int row) : element_(element), at_{section, row, {}} {
    // Looking up a field in a non-object finds nothing, so without this check the error would
    // blame the first numeric field instead of the row.
    if (!element.is_object()) Fail(at_, "not a record");
  }
  std::string Text(std::string_view field) { return RawValue(element_, field); }
  int Whole(std::string_view field) { return WholeNumber(element_, Named(field)); }
  std::vector<int> Ints(std::string_view field) { return List<int>(element_, Named(field)); }
  std::vector<float> Floats(std::string_view field) { return List<float>(element_, Named(field)); }
  const Where& At(std::string_view field) { return Named(field); }

 private:
  // The field name set here serves both as the lookup key and as the place named in an error. The
  // returned reference is to the reader's single record, which the next call overwrites.
  const Where& Named(std::string_view field) {
    at_.field = field;
    return at_;
  }
  // Held by reference: the JSON element must outlive the reader.
  const json& element_;
  Where at_;
};

// Besides filling the row, this writes the ingredient's earned experience straight into the shared
// IngredientXP table, which is why ParseUpgradeData keeps a copy to put back on failure.
IngredientUpgrade ReadIngredient(RowReader& r) {
  IngredientUpgrade row;
  row.ingredientName = r.Text("ingredient_name");
  row.ingredientID = r.Whole("ingredient_id");
  row.maxUpgradeLevel = r.Whole("ingredient_maxupgradelevel");
  row.unlockLevel = r.Whole("ingredient_unlocklevel");
  row.price = r.Ints("ingredient_price");
  row.upgradeCostCoins = r.Ints("ingredient_coincost");
  row.upgradeCostGolds = r.Ints("ingredient_gemcost");
  row.xpRewarded = r.Ints("ingredient_xpreward");
  const int earned = r.Whole("ingredient_xpearned");
  // Guards the array write below; an id must lie from 0 to kCount - 1.
  if (row.ingredientID < 0 || row.ingredientID >= Ingredients::kCount) {
    Fail(r.At("ingredient_id"), fmt::format("no ingredient {}", row.ingredientID));
  }
  Ingredients::IngredientXP[static_cast<std::size_t>(row.ingredientID)] = earned;
  return row;
}

ProductUpgrade ReadProduct(RowReader& r) {
  ProductUpgrade row;
  row.productName = r.Text("product_name");
  row.productID = r.Whole("product_id");
  row.maxUpgradeLevel = r.Whole("product_maxupgradelevel");
  row.unlockLevel = r.Whole("product_unlocklevel");
  row.price = r.Ints("product_price");
  row.upgradeCostCoins = r.Ints("product_coincost");
  row.upgradeCostGolds = r.Ints("product_gemcost");
  row.xpRewarded = r.Ints("product_xpreward");
  return row;
}

ApplianceUpgrade ReadAppliance(RowReader& r) {
  ApplianceUpgrade row;
  row.applianceName = r.Text("appliance_name");
  row.applianceID = r.Whole("appliance_id");
  row.maxUpgradeLevel = r.Whole("appliance_maxupgradelevel");
  row.unlockLevel = r.Whole("appliance_unlocklevel");
  row.upgradeCostCoins = r.Ints("appliance_coincost");
  row.upgradeCostGolds = r.Ints("appliance_gemcost");
  row.xpRewarded = r.Ints("appliance_xpreward");
  row.capacity = r.Ints("capacity");
  row.preprationTime = r.Ints("preparation_time");
  return row;
}

// Only the catalogue values come from the document; the player's install state is attached
// afterwards by LoadObject.
InteriorUpgrade ReadExterior(RowReader& r) {
  InteriorUpgrade row;
  row.name = r.Text("exterior_name");
  row.id = r.Whole("exterior_id");
  row.maxUpgradeLevel = r.Whole("exterior_MaxUpgradeLevel");
  row.upgradeCostCoins = r.Ints("exterior_coincost");
  row.upgradeCostGolds = r.Ints("exterior_gemcost");
  row.xpRewarded = r.Ints("exterior_xpreward");
  row.extraCustomer = r.Ints("extra_customers");
  row.customerWaitTime = r.Floats("exterior_waittime");
  row.tipTime = r.Floats("exterior_tiptime");
  row.tipValue = r.Ints("exterior_tipamount");
  row.installTime = r.Floats("install_time");
  row.speedUpCostGems = r.Ints("speed_boost");
  return row;
}

// One table: 24 slots, the streets' rows from their sections, an empty
// record after the last street and nothing past it.
template <typename Slot, typename Row>
std::vector<Slot> ReadTable(const json& document, std::string_view word, std::vector<Row> Slot::* rows,
                            Row (*read)(RowReader&)) {
  std::vector<Slot> table(UpgradeManager::kTableSlots);
  // Stops at whichever comes first, the last known prefix or the last implemented street, which is
  // itself included.
  for (int city = 0; city < UpgradeManager::kCityCount && city <= Global::totalCitiesImplemented; ++city) {
    const std::string section = fmt::format("{}{}", UpgradeManager::keyName[static_cast<std::size_t>(city)], word);
    auto it = document.find(section);
    // A missing or null section leaves the street without rows and is no error; any other value
    // that is not an array is one.
    if (it == document.end() || it->is_null()) continue;
    if (!it->is_array()) Fail({section, 0, ""}, "not a list of rows");
    auto& out = table[static_cast<std::size_t>(city)].*rows;
    for (std::size_t i = 0; i < it->size(); ++i) {
      RowReader reader((*it)[i], section, static_cast<int>(i));
      // Rows keep the document's order, so a row's position here is the index used for stored
      // levels and named in errors, whatever id the row carries.
      out.push_back(read(reader));
    }
  }
  return table;
}

json ParseDocument(std::string_view text) {
  json document = platform::ParseOutsideJson(text);
  // Section lookups in a non-object would all come back as absent and pass for empty streets, so
  // it is refused here.
  if (!document.is_object()) throw std::runtime_error("upgrade data: the balance document is not a JSON object");
  return document;
}

// The curve's member holds an array of one record; with every bracket taken
// out of its text, that record is what remains.
PlayerXP ReadCurve(const json& document) {
  const Where at{"PlayerXP", 0, ""};
  auto it = document.find("PlayerXP");
  if (it == document.end()) Fail(at, "missing");
  std::string text = it->dump();
  // Turns [{"variable":"5"}] into {"variable":"5"}. Two records would leave {...},{...}, which is
  // not valid JSON and is refused below.
  std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
  // With exceptions off, bad text yields a discarded value, which is not an object and so ends in
  // the same named failure.
  const json record = json::parse(text, nullptr, false);
  if (!record.is_object()) Fail(at, "not one record");
  RowReader r(record, "PlayerXP", 0);
  PlayerXP curve;
  curve.target = r.Ints("target");
  curve.initialTarget = r.Whole("player_initial_target");
  curve.variable = r.Whole("variable");
  curve.rewardedCoins = r.Ints("xp_coinreward");
  curve.rewardedGolds = r.Ints("xp_gemreward");
  return curve;
}

// Gives 0 to n - 1 for a street with n exterior rows, and an empty list for a street outside the
// table.
std::vector<int> ExteriorPositions(int city) {
  std::vector<int> positions;
  if (city < 0 || city >= static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) return positions;
  const auto& rows = UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) positions.push_back(i);
  return positions;
}

}  // namespace

void UpgradeManager::ParseUpgradeData(std::string_view jsonString) {
  const json document = ParseDocument(jsonString);
  // Everything is read before anything is installed, so a document that
  // fails part-way leaves the tables the game already had.
  const auto ingredientXP = Ingredients::IngredientXP;
  std::vector<ProductUpgradePerCity> products;
  std::vector<IngredientUpgardePerCity> ingredients;
  std::vector<ApplianceUpgradePerCity> appliances;
  std::vector<ExteriorUpgradePerCity> exteriors;
  std::optional<PlayerXP> curve;
  try {
    products = ReadTable(document, "Product_ID", &ProductUpgradePerCity::productUpgrade, ReadProduct);
    ingredients = ReadTable(document, "Ingredient_ID", &IngredientUpgardePerCity::ingredientUpgrade, ReadIngredient);
    appliances = ReadTable(document, "Appliance_ID", &ApplianceUpgradePerCity::applianceUpgrade, ReadAppliance);
    exteriors = ReadTable(document, "ExteriorUpgrades", &ExteriorUpgradePerCity::interiorUpgrade, ReadExterior);
    // The curve is needed only when none is held; in that case a missing or bad curve fails the
    // whole parse.
    if (!playerXP) curve = ReadCurve(document);
  } catch (...) {
    // Ingredient rows may already have written their experience before a later section failed, so
    // the old table is put back.
    Ingredients::IngredientXP = ingredientXP;
    throw;
  }
  // From here the old rows are gone, and pointers into them no longer hold.
  productUpgradePerCity = std::move(products);
  ingredientUpgardePerCity = std::move(ingredients);
  applianceUpgradePerCity = std::move(appliances);
  exteriorUpgradePerCity = std::move(exteriors);
  if (curve) playerXP = std::move(curve);
  UnloadGlobal::exteriorItemPositions = ExteriorPositions;

  // Stored data is attached only now because it goes into the new rows: the copies cap each level
  // at the row's maximum, so a stored 5 becomes 3 in a row that ends at 3. LoadUpgradeLevel must
  // run before the copies, and the figures are computed after them.
  LoadObject();
  LoadUpgradeLevel();
  UpdateUpgradeLevelProduct();
  UpdateUpgradeLevelAppliance();
  UpdateUpgradeLevelIngredients();
  CalculateProgressForAll();
  CalculateUpgradeAffected();
  SaveObject();
}

void UpgradeManager::ParsePlayerData(std::string_view jsonString, bool makePlayerXpNull) {
  // A curve that stays is kept without even parsing the text, so a bad document raises no error
  // here.
  if (playerXP && !makePlayerXpNull) return;
  // The assignment happens only after the read succeeds, so a failure keeps the curve held before.
  playerXP = ReadCurve(ParseDocument(jsonString));
}

}  // namespace kalvette
