/*
 * Builds a Standing from the live game or from a save document, and turns it into text and back.
 * Both builders make their keys with UpgradeKey and MissionKey and drop rows at level 0 through
 * Keep, so that the same progress gives the same standing from either source. Text writes the
 * fields in a fixed order, which Parse relies on when it reads them back. Difference parses two
 * such lines and lists what changed, for use in messages.
 */
#include "playtest/crash_standing.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "level/rewards_in_flight.h"
#include "missions/new_mission_manager.h"
#include "save/save_records.h"
#include "startup/upgrade_manager.h"

namespace playtest {
namespace {

using kalvette::UpgradeManager;
using Json = nlohmann::json;

constexpr int kStreets = kalvette::save::kCityBlocks;

void Keep(std::map<std::string, int>& upgrades, int street, char kind, int row, int level) {
  // Storing a 0 would make a source that lists an unbought row differ from one that lacks the row.
  if (level != 0) upgrades[UpgradeKey(street, kind, row)] = level;
}

}  // namespace

std::string UpgradeKey(int street, char kind, int row) { return fmt::format("{}.{}.{}", street, kind, row); }
std::string MissionKey(int street, int mission) { return fmt::format("{}.{}", street, mission); }

// The map and the sets are sorted, so equal standings give equal lines. Spaces part the fields and
// commas end the entries: one upgrade and one claim read "upgrades=0.i.2:1, claimed=0.3,
// installing=".
std::string Standing::Text() const {
  std::string text = fmt::format("coins={} gems={} level={} xp={} upgrades=", coins, gems, level, experience);
  for (const auto& [row, bought] : upgrades) text += fmt::format("{}:{},", row, bought);
  text += " claimed=";
  for (const std::string& mission : claimed) text += mission + ",";
  text += " installing=";
  for (const std::string& row : installing) text += row + ",";
  return text;
}

std::optional<Standing> Standing::Parse(std::string_view text) {
  Standing s;
  std::istringstream words{std::string(text)};
  std::string upgrades, claimed, installing;
  std::string word;
  // Takes the next word, so the calls must follow the order Text writes. A wrong name, a missing
  // number or one too large for an int makes the whole parse fail.
  auto number = [&](const char* name, int& into) {
    if (!(words >> word) || !word.starts_with(name)) return false;
    try {
      into = std::stoi(word.substr(std::string_view(name).size()));
    } catch (const std::exception&) {
      return false;
    }
    return true;
  };
  if (!number("coins=", s.coins) || !number("gems=", s.gems) || !number("level=", s.level) ||
      !number("xp=", s.experience))
    return std::nullopt;
  if (!(words >> upgrades) || !upgrades.starts_with("upgrades=")) return std::nullopt;
  // A line that ends before this field reads as one with no claims; the same holds for the
  // installs below. A word with another name is still refused.
  if (!(words >> claimed)) claimed = "claimed=";
  if (!claimed.starts_with("claimed=")) return std::nullopt;
  if (!(words >> installing)) installing = "installing=";
  if (!installing.starts_with("installing=")) return std::nullopt;
  // The offset is the length of "upgrades=", as 8 and 11 below are for the other two names. The
  // comma after the last entry yields no empty entry, so an empty list passes through the loop
  // untouched.
  std::istringstream rows(upgrades.substr(9));
  for (std::string entry; std::getline(rows, entry, ',');) {
    const auto colon = entry.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
      s.upgrades[entry.substr(0, colon)] = std::stoi(entry.substr(colon + 1));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  std::istringstream missions(claimed.substr(8));
  for (std::string entry; std::getline(missions, entry, ',');)
    if (!entry.empty()) s.claimed.insert(entry);
  std::istringstream installs(installing.substr(11));
  for (std::string entry; std::getline(installs, entry, ',');)
    if (!entry.empty()) s.installing.insert(entry);
  return s;
}

std::string Difference(const std::string& was, const std::string& now) {
  const auto a = Standing::Parse(was), b = Standing::Parse(now);
  if (!a || !b) return now;
  std::string out;
  auto note = [&out](const std::string& what, auto from, auto to) {
    if (from != to) out += fmt::format("{}{} {} -> {}", out.empty() ? "" : ", ", what, from, to);
  };
  note("coins", a->coins, b->coins);
  note("gems", a->gems, b->gems);
  note("level", a->level, b->level);
  note("xp", a->experience, b->experience);
  // The rows of both sides are joined first, so that a row found on one side only is also
  // compared.
  std::set<std::string> rows;
  for (const auto* s : {&*a, &*b})
    for (const auto& [row, level] : s->upgrades) rows.insert(row);
  auto levelOf = [](const Standing& s, const std::string& row) {
    auto it = s.upgrades.find(row);
    // A missing row means level 0, so a first purchase shows as "0 -> 1".
    return it == s.upgrades.end() ? 0 : it->second;
  };
  for (const std::string& row : rows) note("upgrade " + row, levelOf(*a, row), levelOf(*b, row));
  for (const std::string& m : a->claimed)
    if (!b->claimed.contains(m)) out += (out.empty() ? "" : ", ") + ("mission " + m + " unclaimed");
  for (const std::string& m : b->claimed)
    if (!a->claimed.contains(m)) out += (out.empty() ? "" : ", ") + ("mission " + m + " claimed");
  if (a->installing != b->installing) out += (out.empty() ? "" : ", ") + std::string("the installs running");
  return out.empty() ? "nothing" : out;
}

bool DeviceStandingReadable() {
  return !UpgradeManager::ingredientUpgardePerCity.empty() && !kalvette::NewMissionManager::_newMissionLIst.empty();
}

Standing DeviceStanding() {
  Standing s;
  // Coins on a flying icon are owned from the claim on, as the save's copies count them.
  s.coins = kalvette::GameManager::TC() + kalvette::RewardsInFlight::HeldCoins();
  s.gems = kalvette::GameManager::TG();
  s.level = kalvette::PlayerExperience::PL();
  s.experience = kalvette::PlayerExperience::PX();
  for (int street = 0; street < kStreets; ++street) {
    // Both row loops end when the lookup returns null, so the row count comes from the game's own
    // data.
    for (const KitchenKind& kind : kKitchenKinds)
      for (int row = 0; const int* level = UpgradeManager::StoredLevel(kind.kind, street, row); ++row)
        Keep(s.upgrades, street, kind.letter, row, *level);
    for (int row = 0; const kalvette::InteriorUpgrade* item = UpgradeManager::Exterior(street, row); ++row) {
      Keep(s.upgrades, street, 'e', row, item->upgradeLevel);
      if (item->isUpgradeStarted) s.installing.insert(UpgradeKey(street, 'e', row));
    }
  }
  const auto& missions = kalvette::NewMissionManager::_newMissionLIst;
  for (std::size_t street = 0; street < missions.size(); ++street)
    for (std::size_t i = 0; i < missions[street].size(); ++i)
      if (missions[street][i].isClaimed) s.claimed.insert(MissionKey(static_cast<int>(street), static_cast<int>(i)));
  return s;
}

std::optional<Standing> DocumentStanding(std::string_view document, std::string* why) {
  // With exceptions turned off, broken text gives a discarded value, which is no object and fails
  // the test below.
  const Json doc = Json::parse(document, nullptr, false);
  // Writes the reason through the pointer without a test, so a caller has to pass a real string.
  auto fail = [why](std::string reason) -> std::optional<Standing> {
    *why = std::move(reason);
    return std::nullopt;
  };
  if (!doc.is_object()) return fail("no JSON object");
  // Each block is a list holding its one record.
  auto record = [&doc](const std::string& block) -> const Json* {
    auto it = doc.find(block);
    // Gives null for a block that is absent, empty or of another shape, and the caller decides
    // whether that matters: the player's record is required, a street's is not.
    return it != doc.end() && it->is_array() && !it->empty() && (*it)[0].is_object() ? &(*it)[0] : nullptr;
  };
  const Json* player = record("gameData");
  if (!player) return fail("no player record");
  Standing s;
  try {
    // An absent field takes the same default as in Standing, so the level falls back to 1. A field
    // of the wrong type throws and ends in the catch below.
    s.coins = player->value("coins", 0);
    s.gems = player->value("gems", 0);
    s.level = player->value("playerLevel", 1);
    s.experience = player->value("playerExperience", 0);
    for (int street = 0; street < kStreets; ++street) {
      const Json* city = record(fmt::format("City_{}", street));
      if (!city) continue;
      for (const KitchenKind& kind : kKitchenKinds) {
        // The value is returned as a temporary, and binding it to a const reference keeps it alive
        // for the loop.
        const Json& rows = city->value(kind.member, Json::array());
        for (std::size_t row = 0; row < rows.size(); ++row)
          Keep(s.upgrades, street, kind.letter, static_cast<int>(row), rows[row].value("level", 0));
      }
      const Json& exterior = city->value("interiorUpgrade", Json::array());
      for (std::size_t row = 0; row < exterior.size(); ++row) {
        // Exterior items are stored as strings that hold JSON themselves, so each needs a second
        // parse. One that does not read is skipped, but the row still counts, and later rows keep
        // their keys.
        const Json item = Json::parse(exterior[row].get<std::string>(), nullptr, false);
        if (!item.is_object()) continue;
        Keep(s.upgrades, street, 'e', static_cast<int>(row), item.value("upgradeLevel", 0));
        if (item.value("isUpgradeStarted", false)) s.installing.insert(UpgradeKey(street, 'e', static_cast<int>(row)));
      }
      const Json& missions = city->value("cityMissions", Json::array());
      for (std::size_t i = 0; i < missions.size(); ++i)
        if (missions[i].value("isClaimed", false)) s.claimed.insert(MissionKey(street, static_cast<int>(i)));
    }
  } catch (const Json::exception& e) {
    // One field of a wrong type rejects the whole document, so a half-filled standing is never
    // returned.
    return fail(e.what());
  }
  return s;
}

}  // namespace playtest
