/*
 * Checks hand-written balance files row by row against tables of field shapes and copies the rows
 * that pass into one JSON object, written out at the end. JoinBalance sends a file with a "city"
 * key to AddStreet, which puts the street's prefix before its section names, and a file without
 * one to AddShared, which keeps the names as they are. Both fetch a section with Rows and check it
 * with CheckTable, which runs CheckRow on each row. Bad input throws through Fail, so the output
 * is written only once the inputs have passed. Within a street, the table check must come before
 * the ingredient id check, which reads the ids untested.
 */
#include "balance_join.h"

#include <array>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "bake_error.h"
#include "data_file.h"
#include "files.h"
#include "startup/street_prefixes.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// How a field is written: text, a whole number, or a comma list in one text.
enum class Kind { kText, kInt, kIntList, kFloatList };

// The two flags count only for the list kinds; CheckRow ignores them on texts and single numbers.
// A list without perLevel, such as the PlayerXP targets, may have any length from one entry up.
struct Field {
  const char* name;
  Kind kind;
  bool perLevel = false;   // one entry per upgrade level, 0 to the row's maximum
  bool zeroFirst = false;  // entry 0 is never charged, so it must be 0
};

// A null maxField means the rows have no levels. Such a table must not mark a field perLevel:
// CheckRow would then ask for 0 entries, and SplitList returns at least one, so no row could pass.
struct Table {
  const char* word;      // the section word behind the street's prefix
  const char* maxField;  // the row's highest level, which per-level lists follow
  std::vector<Field> fields;
};

// The word is both the key looked up in the street's file and, behind the prefix, the key in the
// joined document. Changing it changes both formats.
const Table kIngredients{"Ingredient_ID",
                         "ingredient_maxupgradelevel",
                         {{"ingredient_name", Kind::kText},
                          {"ingredient_id", Kind::kInt},
                          {"ingredient_maxupgradelevel", Kind::kInt},
                          {"ingredient_unlocklevel", Kind::kInt},
                          {"ingredient_price", Kind::kIntList, true},
                          {"ingredient_coincost", Kind::kIntList, true, true},
                          {"ingredient_gemcost", Kind::kIntList, true, true},
                          {"ingredient_xpreward", Kind::kIntList, true},
                          {"ingredient_xpearned", Kind::kInt}}};

// A dessert's gem list starts with its early unlock price, so entry 0 of a
// product's gem cost may be set.
const Table kProducts{"Product_ID",
                      "product_maxupgradelevel",
                      {{"product_name", Kind::kText},
                       {"product_id", Kind::kInt},
                       {"product_maxupgradelevel", Kind::kInt},
                       {"product_unlocklevel", Kind::kInt},
                       {"product_price", Kind::kIntList, true},
                       {"product_coincost", Kind::kIntList, true, true},
                       {"product_gemcost", Kind::kIntList, true},
                       {"product_xpreward", Kind::kIntList, true}}};

// With a maximum level of 3, each per-level list here needs four entries: a coin cost of
// "0,50,80,120" passes, while "50,80,120" fails on its count.
const Table kAppliances{"Appliance_ID",
                        "appliance_maxupgradelevel",
                        {{"appliance_name", Kind::kText},
                         {"appliance_id", Kind::kInt},
                         {"appliance_maxupgradelevel", Kind::kInt},
                         {"appliance_unlocklevel", Kind::kInt},
                         {"appliance_coincost", Kind::kIntList, true, true},
                         {"appliance_gemcost", Kind::kIntList, true, true},
                         {"appliance_xpreward", Kind::kIntList, true},
                         {"capacity", Kind::kIntList, true},
                         {"preparation_time", Kind::kIntList, true}}};

// Field names are compared exactly, capitals included, so exterior_MaxUpgradeLevel has to be
// spelled here and in maxField just as the rows spell it.
const Table kExterior{"ExteriorUpgrades",
                      "exterior_MaxUpgradeLevel",
                      {{"exterior_name", Kind::kText},
                       {"exterior_id", Kind::kInt},
                       {"exterior_MaxUpgradeLevel", Kind::kInt},
                       {"exterior_coincost", Kind::kIntList, true, true},
                       {"exterior_gemcost", Kind::kIntList, true, true},
                       {"exterior_xpreward", Kind::kIntList, true},
                       {"extra_customers", Kind::kIntList, true},
                       {"exterior_waittime", Kind::kFloatList, true},
                       {"exterior_tiptime", Kind::kFloatList, true},
                       {"exterior_tipamount", Kind::kIntList, true},
                       {"install_time", Kind::kFloatList, true},
                       {"speed_boost", Kind::kIntList, true, true}}};

const Table kMissions{"Missions",
                      nullptr,
                      {{"mission_number", Kind::kInt},
                       {"mission_title", Kind::kText},
                       {"mission_value", Kind::kInt},
                       {"mission_description", Kind::kText},
                       {"mission_xp", Kind::kInt},
                       {"mission_coins", Kind::kInt}}};

// The shared file's sections.
const std::vector<Table> kShared = {
    {"Daily reward", nullptr, {{"Coins", Kind::kInt}, {"Gems", Kind::kInt}}},
    {"IAP",
     nullptr,
     {{"coinpack_coins", Kind::kInt},
      {"coinpack_gems", Kind::kInt},
      {"gempack_coins", Kind::kInt},
      {"gempack_gems", Kind::kInt}}},
    {"Invite", nullptr, {{"invite_friend_count", Kind::kInt}, {"coin_reward", Kind::kInt}, {"gem_reward", Kind::kInt}}},
    {"Achievements",
     nullptr,
     {{"achievement_number", Kind::kInt},
      {"achievement_title", Kind::kText},
      {"achievement_value", Kind::kInt},
      {"achievement_description", Kind::kText},
      {"achievement_xp", Kind::kInt},
      {"achievement_coins", Kind::kInt},
      {"cheat_value", Kind::kInt}}},
    {"BurnTime", nullptr, {{"ingredient_burntime", Kind::kInt}}},
    {"PlayerXP",
     nullptr,
     {{"target", Kind::kIntList},
      {"player_initial_target", Kind::kText},
      {"variable", Kind::kText},
      {"xp_coinreward", Kind::kIntList},
      {"xp_gemreward", Kind::kIntList}}},
};

// The sections of each street sit behind its prefix, its missions under the prefix and "Missions".
using kalvette::kStreetPrefixes;

// The highest id allowed, itself included, so valid ids run from 0 to 133. CheckIngredientIds
// holds each street to this range.
constexpr int kLastIngredientId = 133;

// Names one row in a message: file, table, position and the row's name.
struct RowPlace {
  // Only a reference to the path is kept, so a RowPlace must not outlive the path it was made
  // from. The callers here build one for a single check and drop it.
  const fs::path& file;
  const char* table;
  size_t index;
  std::string name;
  std::string Text() const {
    // Gives, for example, street.json: Ingredient_ID row 2 ("Sugar"). Rows count from 0, and a row
    // without a usable name ends after its number.
    return fmt::format("{}: {} row {}{}", file.string(), table, index, name.empty() ? "" : " (\"" + name + "\")");
  }
};

// The numbers of a comma list; a piece that is not a number fails the bake.
std::vector<double> SplitList(const RowPlace& at, const char* field, const std::string& text, bool floats) {
  // "0, 50,80" is cut into "0", " 50" and "80", loses the space and returns 0, 50, 80. An empty
  // text still makes one empty piece, and so does a trailing comma; both fail. The result
  // therefore holds at least one number, which lets CheckRow call front() without a test.
  std::vector<double> values;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t first = piece.find_first_not_of(' ');
    size_t last = piece.find_last_not_of(' ');
    piece = first == std::string::npos ? "" : piece.substr(first, last - first + 1);
    double value = 0;
    // The end is taken only after trimming, because the assignment above can change both the
    // piece's storage and its length.
    const char* end = piece.data() + piece.size();
    // Whole numbers are parsed as long rather than double so that "1.5" stops at the dot and is
    // refused below. The value is then widened, so both kinds of list share one result type.
    auto [ptr, error] = floats ? std::from_chars(piece.data(), end, value) : [&] {
      long whole = 0;
      auto result = std::from_chars(piece.data(), end, whole);
      value = static_cast<double>(whole);
      return result;
    }();
    // Parsing stops quietly at the first character it can't use, so "12x" would pass as 12 without
    // the test on ptr. Numbers too large for the type are caught by the error code.
    if (piece.empty() || error != std::errc() || ptr != end)
      Fail("{}: \"{}\" holds \"{}\", which is not {}", at.Text(), field, piece, floats ? "a number" : "a whole number");
    values.push_back(value);
    if (comma == std::string::npos) return values;
    start = comma + 1;
  }
}

// Keys are compared both ways: first for keys the table doesn't know, then for fields the row
// lacks. A misspelled field is thus reported as unknown, under the spelling in the file, before it
// can be reported as missing.
void CheckRow(const RowPlace& at, const Table& table, const Json& row) {
  if (!row.is_object()) Fail("{}: a row must be an object", at.Text());
  for (const auto& [key, value] : row.items()) {
    bool known = false;
    for (const Field& field : table.fields) known = known || key == field.name;
    if (!known) Fail("{}: unknown field \"{}\"", at.Text(), key);
  }
  // Stays at -1 when the table has no maximum or the row's is absent or not whole. In each
  // levelled table the maximum stands before the lists, so the loop below reports a bad type there
  // before any list length is compared with it.
  long maxLevel = -1;
  if (table.maxField && row.contains(table.maxField) && row[table.maxField].is_number_integer())
    maxLevel = row[table.maxField].get<long>();
  for (const Field& field : table.fields) {
    if (!row.contains(field.name)) Fail("{}: \"{}\" is missing", at.Text(), field.name);
    const Json& value = row[field.name];
    switch (field.kind) {
      case Kind::kText:
        if (!value.is_string()) Fail("{}: \"{}\" must be a text", at.Text(), field.name);
        break;
      case Kind::kInt:
        if (!value.is_number_integer()) Fail("{}: \"{}\" must be a whole number", at.Text(), field.name);
        break;
      case Kind::kIntList:
      case Kind::kFloatList: {
        if (!value.is_string()) Fail("{}: \"{}\" must be one text of numbers split by commas", at.Text(), field.name);
        auto values = SplitList(at, field.name, value.get<std::string>(), field.kind == Kind::kFloatList);
        // Levels start at 0, so the count is one above the maximum: a maximum of 5 needs six
        // entries.
        if (field.perLevel && static_cast<long>(values.size()) != maxLevel + 1)
          Fail("{}: \"{}\" has {} entries; levels 0 to {} need {}", at.Text(), field.name, values.size(), maxLevel,
               maxLevel + 1);
        if (field.zeroFirst && values.front() != 0)
          Fail("{}: \"{}\" starts with {}; level 0 is never bought, so entry 0 must be 0", at.Text(), field.name,
               values.front());
        break;
      }
    }
  }
  if (table.maxField && maxLevel < 0) Fail("{}: \"{}\" must be 0 or more", at.Text(), table.maxField);
}

// Runs before CheckRow has seen the row, so it has to cope with a row that is no object or a name
// that is no text. It returns the first name field found, or an empty string, which RowPlace
// leaves out of the message.
std::string RowName(const Json& row) {
  for (const char* key :
       {"ingredient_name", "product_name", "appliance_name", "exterior_name", "mission_title", "achievement_title"})
    if (row.is_object() && row.contains(key) && row[key].is_string()) return row[key].get<std::string>();
  return "";
}

// The presence test must come first, because indexing a const JSON object with a missing key is
// undefined. The result refers into the document and is valid only while that lives.
const Json& Rows(const fs::path& file, const Json& document, const char* key) {
  if (!document.contains(key)) Fail("{}: the section \"{}\" is missing", file.string(), key);
  const Json& rows = document[key];
  if (!rows.is_array()) Fail("{}: \"{}\" must be a list of rows", file.string(), key);
  return rows;
}

void CheckTable(const fs::path& file, const Table& table, const Json& rows) {
  for (size_t i = 0; i < rows.size(); ++i) CheckRow({file, table.word, i, RowName(rows[i])}, table, rows[i]);
}

// A street's ingredient ids index the game's table of ingredients, once each.
void CheckIngredientIds(const fs::path& file, const Json& rows) {
  // Ids must differ within one street only, as the set starts empty on each call. Ids 4, 7, 4 fail
  // at row 2, the second use.
  std::set<long> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    long id = rows[i]["ingredient_id"].get<long>();
    RowPlace at{file, kIngredients.word, i, RowName(rows[i])};
    if (id < 0 || id > kLastIngredientId)
      Fail("{}: ingredient id {} is outside 0 to {}", at.Text(), id, kLastIngredientId);
    if (!seen.insert(id).second) Fail("{}: ingredient id {} is used twice", at.Text(), id);
  }
}

void AddStreet(const fs::path& file, const Json& street, Json& out, std::map<long, fs::path>& streets) {
  // Indexing is allowed here because JoinBalance calls this only for files that contain "city".
  if (!street["city"].is_number_integer()) Fail("{}: \"city\" must be a whole number", file.string());
  long city = street["city"].get<long>();
  if (city < 0 || city >= static_cast<long>(kStreetPrefixes.size()))
    Fail("{}: \"city\" is {}, not a street from 0 to {}", file.string(), city, kStreetPrefixes.size() - 1);
  // When the street is taken, emplace keeps the earlier entry, so the message can name the file
  // that claimed it first.
  auto [place, fresh] = streets.emplace(city, file);
  if (!fresh) Fail("{}: street {} is already written in {}", file.string(), city, place->second.string());
  std::string prefix(kStreetPrefixes[static_cast<size_t>(city)]);
  // The prefix in the file is a cross-check on the city number. The output keys are built from the
  // entry in kStreetPrefixes, not from the file's text.
  if (street.value("prefix", std::string("?")) != prefix)
    Fail("{}: street {} has the prefix \"{}\"", file.string(), city, prefix);
  for (const auto& [key, value] : street.items()) {
    bool known = key == "city" || key == "prefix" || key == kMissions.word;
    for (const Table* table : {&kIngredients, &kProducts, &kAppliances, &kExterior})
      known = known || key == table->word;
    if (!known) Fail("{}: unknown section \"{}\"", file.string(), key);
  }
  // The JSON type keeps insertion order, so walking the tables gives the output a fixed section
  // order, however the street's file arranges them.
  for (const Table* table : {&kIngredients, &kProducts, &kAppliances, &kExterior}) {
    const Json& rows = Rows(file, street, table->word);
    CheckTable(file, *table, rows);
    out[prefix + table->word] = rows;
  }
  // Has to follow the loop above: CheckTable has by then proved that each row is an object with a
  // whole ingredient_id.
  CheckIngredientIds(file, street[kIngredients.word]);
  const Json& missions = Rows(file, street, kMissions.word);
  CheckTable(file, kMissions, missions);
  out[prefix + "Missions"] = missions;
}

void AddShared(const fs::path& file, const Json& shared, Json& out) {
  for (const auto& [key, value] : shared.items()) {
    bool known = false;
    for (const Table& table : kShared) known = known || key == table.word;
    if (!known) Fail("{}: unknown section \"{}\"", file.string(), key);
  }
  for (const Table& table : kShared) {
    const Json& rows = Rows(file, shared, table.word);
    // Shared sections need at least one row, whereas a street's section may be an empty list.
    if (rows.empty()) Fail("{}: \"{}\" has no rows", file.string(), table.word);
    CheckTable(file, table, rows);
    out[table.word] = rows;
  }
}

}  // namespace

void JoinBalance(const fs::path& out, const std::vector<fs::path>& inputs) {
  Json document = Json::object();
  std::map<long, fs::path> streets;
  // Points at an element of inputs, which stays put during the loop, and serves both as the
  // "already seen" flag and as the name for the message.
  const fs::path* sharedFile = nullptr;
  for (const fs::path& file : inputs) {
    std::string text = ReadFile(file);
    // Runs before the real parse because it reports the line of an error and finds repeated keys,
    // which can no longer be seen in the parsed object. Both calls are told to accept comments.
    CheckJson(file, text, true);
    Json source = Json::parse(text, nullptr, true, true);
    if (!source.is_object()) Fail("{}: a balance file holds one object", file.string());
    if (source.contains("city")) {
      AddStreet(file, source, document, streets);
    } else {
      if (sharedFile) Fail("{}: the shared sections are already written in {}", file.string(), sharedFile->string());
      sharedFile = &file;
      AddShared(file, source, document);
    }
  }
  if (!sharedFile) Fail("{}: no balance file holds the shared sections", out.string());
  WriteFileAtomically(out, document.dump() + "\n");
}

}  // namespace bake
