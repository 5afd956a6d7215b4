/*
 * Turns the live game state into one JSON text, where a key leads to an array holding one record,
 * and puts such a text back. Build walks the record tables and appends text; Read parses a copy
 * and checks its blocks into a map without touching the live state. Apply writes that map out: the
 * player first, then the streets, then what follows from the stars, then the feature blocks and
 * the daily quests. The two directions share the held records: Apply and Hold fill them from a
 * copy, and Build hands them to the field writers as earlier values.
 */
#include "save/save_document.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/map_tables.h"
#include "missions/new_mission_manager.h"
#include "offers/pitch_system.h"
#include "platform/json_limits.h"
#include "platform/services.h"
#include "quests/daily_quest_document.h"
#include "save/save_moments.h"
#include "save/save_records.h"
#include "services/cust_support.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette::save {

// A block the copy lacks has no entry here, and Apply then skips it. The transparent std::less<>
// lets a string_view be looked up without making a string first.
struct SaveDocument::Parsed {
  // Each known block present in the copy, by key: its record.
  std::map<std::string, Json, std::less<>> records;
};

namespace {

// These spellings are part of the format. They are searched for in saved text, and two of them are
// compared with the keys of FeatureBlocks, so a changed letter would leave a block unfound.
constexpr std::string_view kDataInfo = "DataInfo";
constexpr std::string_view kPlayer = "gameData";
constexpr std::string_view kLastPlayed = "LAST_PLAYED_LOCATION";
constexpr std::string_view kDailyQuests = "DAILY_QUEST_DATA_V3";
constexpr std::string_view kRestaurantOffers = "RESTURANT_OFFER_DATA";
constexpr std::string_view kDeviceIdKey = "KalvetteDeviceID";

std::string CityKey(int city) { return fmt::format("City_{}", city); }

// One id per device, made at the first save and kept by the device.
std::string DeviceId() {
  platform::Preferences& prefs = platform::Services::Prefs();
  std::string id = prefs.GetString(kDeviceIdKey);
  // An empty string counts as no id yet. Each random draw is padded to eight hex digits, so 0x2a
  // becomes 0000002a and leading zeros do not shorten the id.
  if (id.empty()) {
    id = fmt::format("{:08x}{:08x}", std::random_device{}(), std::random_device{}());
    prefs.SetString(kDeviceIdKey, id);
  }
  return id;
}

// `out` must already hold the opening brace: a size of 1 means no block yet, so the comma is left
// out. Neither key nor value is escaped, so `value` has to be finished JSON text, such as 3 or
// {"coins":5}.
void AppendBlock(std::string& out, std::string_view key, const std::string& value) {
  if (out.size() > 1) out += ',';
  out += '"';
  out += key;
  out += "\":[";
  out += value;
  out += ']';
}

// The record saved; members kept from the last copy come from the held record.
std::string SavedRecord(std::string_view key, const Record& record) { return SaveRecord(record, HeldRecord(key)); }

Json DailyQuestDefault() {
  return Json{{"m_Quest", Json::array()}, {"mKeys", Json::array()}, {"mValues", Json::array()}};
}

// A block's record, or why it cannot be one.
std::string CheckBlock(const Json& doc, std::string_view key, const Record* record, const Json** found) {
  *found = nullptr;
  auto it = doc.find(std::string(key));
  // A missing block is no error. The reason stays empty and `found` stays null, which the caller
  // must tell apart from a block that was found.
  if (it == doc.end()) return {};
  if (!it->is_array() || it->empty()) return fmt::format("block {} holds no record", key);
  const Json& value = (*it)[0];
  // Without a record table the members go unchecked, and the caller has to test the value's shape
  // itself.
  if (record) {
    std::string bad = CheckRecord(*record, value);
    if (!bad.empty()) return fmt::format("block {}: member {} has the wrong shape", key, bad);
  }
  *found = &value;
  return {};
}

// A street is done when it has a star; the unlocks, tutorial steps and the
// demo level follow from how many of its levels are.
int LevelsDone(int city) {
  // Levels of all streets lie end to end in one array. If a street had 10 levels, street 2 would
  // own entries 20 to 29. The city must lie within the array, as nothing here checks it.
  const auto first = static_cast<std::size_t>(city) * Global::kLevelsPerCity;
  return static_cast<int>(
      std::count_if(Global::starsAchievedPerLevel.begin() + static_cast<std::ptrdiff_t>(first),
                    Global::starsAchievedPerLevel.begin() + static_cast<std::ptrdiff_t>(first + Global::kLevelsPerCity),
                    [](int stars) { return stars >= 1 && stars <= 3; }));
}

// The demo level is over for anyone who already has something.
void SettleDemoLevel() {
  using namespace Global;
  if (!isDemoLevelEnabled) {
    IsDemoLevelCompleted.Set(true);
    ServerDataHandler::SetOpenDemoLevel(false);
    return;
  }
  // Either flag is enough to keep the demo level closed; the test below can still close it when
  // both are unset.
  ServerDataHandler::SetOpenDemoLevel(!(isWelcomingOnBoardingDone.Get() || IsDemoLevelCompleted.Get()));
  const int level = PlayerExperience::PL();
  // At level 1 a non-zero amount is needed as well, since a new player also stands at level 1.
  // From level 2 on the level alone is enough.
  const bool started =
      GameManager::TC() != 0 || GameManager::TG() != 0 || (level == 1 && PlayerExperience::PX() > 0) || level >= 2;
  if (started) {
    ServerDataHandler::SetOpenDemoLevel(false);
    IsDemoLevelCompleted.Set(true);
    isPastaOnBoardingDone.Set(true);
    isCoffeeOnBoardingDone.Set(true);
  }
}

// A player restored past level 2 with no offer in sight gets the starter
// pitch's clock started now; past level 6 the party's lesson is behind them.
void SettleLevelSteps() {
  const int level = PlayerExperience::PL();
  // Level 3 is the first to pass. Both pitch checks must answer false, or a clock already in use
  // would be set back to now.
  if (level > 2 && !PitchSystem::IsStarterPackTimerEnded() && !PitchSystem::IsOfferAvailable())
    Global::OfferTriggerTime.Set(Global::DateText(platform::Services::Clock().LocalNow()));
  if (level > 6) Global::isCruiseRoyaleOnBoardingDone.Set(true);
}

// The weekly challenge runs on the copy's street: the first whose challenge
// is open, unless the street the service names is owned and not yet beaten.
void SettleChallengeCity() {
  using namespace Global;
  // Sets the stored id and its plain companion together, so the two agree whichever rule below
  // picks the street.
  auto take = [](int city) {
    cityIDForEnableChallenge.Set(city);
    preCityIDForEnableChallenge = city;
  };
  // The search ends at the first open street even when it is not taken. With a limit of 4 and
  // street 5 the first open one, the id stays as it was.
  for (std::size_t c = 0; c < isChallengeEnabled.size(); ++c) {
    if (!isChallengeEnabled[c] && !isChallangeUnlocked[c]) continue;
    if (static_cast<int>(c) <= totalCitiesImplementedForChallengeMode) take(static_cast<int>(c));
    break;
  }
  // Runs after the loop so that it can overrule it: if the loop took street 1 and the service
  // names street 3, owned and unbeaten, 3 stands. The range test must come before the cast and the
  // indexing.
  const int named = cityIDForEnableChallengeOnServer;
  if (named < 0 || named >= totalNumberOfCities) return;
  const auto n = static_cast<std::size_t>(named);
  if (citiesUnlocked[n] && !isChallangeCompleted[n]) take(named);
}

// A street's bonus countdown comes with the copy once the street earns more
// than its opening bonus, so a bonus claimed elsewhere today is not claimed
// again here; the amount itself follows from the stars just written.
void RestoreDailyBonus(int city, const Json& player) {
  const auto c = static_cast<std::size_t>(city);
  // Indexed by the star count itself, so slot 0 stays zero. Levels with 3, 3, 1 and 0 stars give
  // {0, 1, 0, 2}.
  std::array<int, 4> byStars{};
  constexpr auto kLevels = static_cast<std::size_t>(Global::kLevelsPerCity);
  for (std::size_t i = c * kLevels; i < (c + 1) * kLevels; ++i) {
    const int stars = Global::starsAchievedPerLevel[i];
    if (stars >= 1 && stars <= 3) ++byStars[static_cast<std::size_t>(stars)];
  }
  // The amount is set before the early returns, so it follows the stars even when no countdown is
  // taken from the copy.
  Global::dailyBonusAmount[c] = MapTables::DailyBonus(city, byStars, Global::dailyEarningsFactorFromSwrve);
  if (Global::dailyBonusAmount[c] <= MapTables::DefaultDailyBonus(city)) return;
  auto timers = player.find("dailyBonusTimer");
  // The list may be missing or shorter than the number of streets. In that case, as with an empty
  // or non-text entry, the device keeps its own countdown.
  if (timers == player.end() || !timers->is_array() || c >= timers->size()) return;
  const Json& timer = (*timers)[c];
  if (!timer.is_string() || timer.get_ref<const std::string&>().empty()) return;
  Global::dailyBonusTimer[c] = timer.get<std::string>();
  Global::SaveDailyBonus(city);
}

// Needs the player's and the streets' records already applied, because it reads the stars and the
// unlocked streets from the live state.
void AfterPlayerApplied(const Json& player) {
  using namespace Global;
  SettleDemoLevel();
  SettleLevelSteps();
  for (int c = 0; c < totalNumberOfCities; ++c) {
    if (!citiesUnlocked[static_cast<std::size_t>(c)]) continue;
    RestoreDailyBonus(c, player);
    // Streets from kCityBlocks on have no block of their own. They get their bonus restored but no
    // item unlocks.
    if (c >= kCityBlocks) continue;
    CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(c, LevelsDone(c));
  }
  if (citiesUnlocked[1]) IsCityUnlockOnBoardingDone.Set(true);
  SettleChallengeCity();
  // The stores are written after the steps above, so that they receive the settled values.
  SaveCityDetails();
  SaveCurrentLevelOfCities();
  SaveChallengeCityDetails();
  SaveStarsAchievedPerLevel();
  SaveChallangeStarsAchievedPerLevel();
}

}  // namespace

// The values are matched to PlayerStanding's fields by position. All five are ints, so a reordered
// struct would still compile and mix them up.
PlayerStanding DeviceStanding() {
  return {PlayerExperience::PL(), PlayerExperience::PX(), PlayerExperience::Target(), GameManager::TC(),
          GameManager::TG()};
}

// The result is a view into `document` and lives no longer than it. Text without a player block
// comes back whole.
std::string_view SaveDocument::Progress(std::string_view document) {
  // Build puts the data-info block first and the player's right after it.
  const std::string player = fmt::format("\"{}\":[", kPlayer);
  const std::size_t at = document.find(player);
  return at == std::string_view::npos ? document : document.substr(at);
}

std::string SaveDocument::Build(bool withDailyQuests) {
  // Documents hardly change size between saves: one allocation, not a chain
  // of doublings each copying what came before.
  static std::size_t lastSize = 0;
  std::string out;
  // Reserves an eighth more than the last document: after 8000 bytes, 9000. The first call
  // reserves nothing and simply grows.
  out.reserve(lastSize + lastSize / 8);
  out += '{';
  AppendBlock(out, kDataInfo,
              Json{{"deviceID", DeviceId()}, {"timeWhenSaved", Global::DateText(Global::GameNow())}}.dump());
  AppendBlock(out, kPlayer, SavedRecord(kPlayer, PlayerRecord()));
  for (int c = 0; c < kCityBlocks; ++c) AppendBlock(out, CityKey(c), SavedRecord(CityKey(c), CityRecord(c)));
  for (const FeatureBlock& block : FeatureBlocks()) {
    if (block.key == kLastPlayed) {
      // This block holds a bare number, for example [3], and not an object. Read passes over it
      // for that reason.
      AppendBlock(out, kLastPlayed, std::to_string(LastPlayedCity()));
    } else {
      AppendBlock(out, block.key, SavedRecord(block.key, block.record));
    }
  }
  if (withDailyQuests && Global::isDailyQuestEnabledFromSwrve) {
    // The quests are written as held, not gathered from the live state. `held` is a reference, so
    // the default put in here is also what later builds start from.
    Json& held = HeldRecord(kDailyQuests);
    if (!held.is_object() || held.empty()) held = DailyQuestDefault();
    AppendBlock(out, kDailyQuests, held.dump());
  }
  out += '}';
  lastSize = out.size();
  return out;
}

std::optional<SaveDocument> SaveDocument::Read(std::string_view text, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<SaveDocument> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.empty()) return fail("the copy is empty");
  // A copy nested or sized past any real save would overflow the stack when copied.
  if (std::string beyond = platform::JsonBeyondLimits(text); !beyond.empty()) return fail("the copy is " + beyond);
  // With exceptions switched off, a syntax error gives a discarded value, which the next line
  // turns into a refusal.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("the copy is no JSON object");
  auto parsed = std::make_shared<Parsed>();
  const Json* found = nullptr;
  // Copies the record, since `doc` ends with this function. An absent block leaves `found` null
  // and nothing is stored.
  auto take = [&](std::string_view key, const Record* record) -> std::string {
    std::string bad = CheckBlock(doc, key, record, &found);
    if (bad.empty() && found) parsed->records.emplace(std::string(key), *found);
    return bad;
  };
  // `bad` runs through the checks below: once it holds a reason, no further block is taken, and
  // `why` names the first failure.
  std::string bad = take(kPlayer, &PlayerRecord());
  for (int c = 0; bad.empty() && c < kCityBlocks; ++c) bad = take(CityKey(c), &CityRecord(c));
  for (const FeatureBlock& block : FeatureBlocks()) {
    if (!bad.empty()) break;
    if (block.key == kLastPlayed) continue;
    bad = take(block.key, &block.record);
  }
  if (bad.empty()) {
    // A daily-quest block that does not fit is left out and does not refuse the copy, unlike the
    // blocks above.
    if (std::string daily = CheckBlock(doc, kDailyQuests, nullptr, &found);
        daily.empty() && found && found->is_object())
      parsed->records.emplace(std::string(kDailyQuests), *found);
  }
  if (!bad.empty()) return fail(std::move(bad));
  SaveDocument document;
  document.parsed_ = std::move(parsed);
  return document;
}

void SaveDocument::RefreshCityBlock(int city) {
  if (city < 0 || city >= kCityBlocks) return;
  Json& held = HeldRecord(CityKey(city));
  // The held record supplies the earlier values while the new text is made, so it may be replaced
  // only afterwards, and only if that text parses.
  Json fresh = Json::parse(SaveRecord(CityRecord(city), held), nullptr, false);
  if (!fresh.is_discarded()) held = std::move(fresh);
  const auto& lists = NewMissionManager::_newMissionLIst;
  if (city >= static_cast<int>(lists.size())) return;
  const int missions = static_cast<int>(lists[static_cast<std::size_t>(city)].size());
  for (int i = 0; i < missions; ++i) NewMissionManager::SaveMissions(city, i);
}

// Also false for a SaveDocument that did not come from Read. The methods below rely on it before
// they follow `parsed_`.
bool SaveDocument::HasPlayer() const { return parsed_ && parsed_->records.contains(kPlayer); }

bool SaveDocument::HoldsGrantedOrder(std::string_view orderId) const {
  // An empty id is turned away here, because it would equal the empty piece in a list such as
  // "a;;b".
  if (!HasPlayer() || orderId.empty()) return false;
  const Json& record = parsed_->records.find(kPlayer)->second;
  auto list = record.find("PlayerPayList");
  if (list == record.end() || !list->is_string()) return false;
  const std::string& ids = list->get_ref<const std::string&>();
  // Compares whole pieces between semicolons. In "a1;b22" the pieces are 0 to 2 and 3 to 6, so
  // "b22" is found and "b2" is not. The last piece needs no semicolon, as `end` is capped at the
  // size.
  for (std::size_t start = 0; start < ids.size();) {
    const std::size_t end = std::min(ids.find(';', start), ids.size());
    if (std::string_view(ids).substr(start, end - start) == orderId) return true;
    start = end + 1;
  }
  return false;
}

PlayerStanding SaveDocument::Player() const {
  PlayerStanding standing;
  if (!HasPlayer()) return standing;
  const Json& record = parsed_->records.find(kPlayer)->second;
  // A member the copy lacks gets the value a fresh PlayerStanding has: level 1 and zero for the
  // rest.
  auto get = [&record](const char* name, int fallback) {
    auto it = record.find(name);
    return it != record.end() ? it->get<int>() : fallback;
  };
  standing.level = get("playerLevel", 1);
  standing.experience = get("playerExperience", 0);
  standing.experienceTarget = get("playerExperienceTarget", 0);
  standing.coins = get("coins", 0);
  standing.gems = get("gems", 0);
  return standing;
}

void SaveDocument::Apply() const {
  if (!parsed_) return;
  const auto& records = parsed_->records;
  if (auto it = records.find(kPlayer); it != records.end()) {
    ApplyRecord(PlayerRecord(), it->second);
  }
  // Reached between the player's block and the streets' blocks, whether or not the copy holds
  // either.
  ReachSaveMoment(SaveMoment::kHalfApplied);
  for (int c = 0; c < kCityBlocks; ++c) {
    auto it = records.find(CityKey(c));
    if (it == records.end()) continue;
    ApplyRecord(CityRecord(c), it->second);
    AfterCityApplied(c);
  }
  // The unlocks follow the stars and the kitchen levels just written.
  if (auto it = records.find(kPlayer); it != records.end()) AfterPlayerApplied(it->second);
  // The table's own order is that of the document; applying follows applyOrder. Orders 2, -1 and 0
  // apply the third block, then the first, and skip the second. Blocks with equal numbers run in
  // no promised order.
  std::vector<const FeatureBlock*> order;
  for (const FeatureBlock& block : FeatureBlocks())
    if (block.applyOrder >= 0) order.push_back(&block);
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->applyOrder < b->applyOrder; });
  for (const FeatureBlock* block : order) {
    auto it = records.find(block->key);
    if (it == records.end()) continue;
    ApplyRecord(block->record, it->second);
    if (block->afterApply) block->afterApply();
  }
  if (auto it = records.find(kDailyQuests); it != records.end())
    DailyQuestServerHandler::LoadFromSaveDocument(it->second.dump());
  // Blocks absent from the copy keep the record held for them before.
  Hold();
}

void SaveDocument::ApplyRestaurantOffers() const {
  if (!parsed_) return;
  for (const FeatureBlock& block : FeatureBlocks()) {
    if (block.key != kRestaurantOffers) continue;
    if (auto it = parsed_->records.find(block.key); it != parsed_->records.end()) {
      // The block's afterApply is not called here, and the held records of other blocks stay
      // untouched.
      ApplyRecord(block.record, it->second);
      HeldRecord(block.key) = it->second;
    }
  }
}

void SaveDocument::Hold() const {
  if (!parsed_) return;
  // Replaces a held record whole and does not merge: a member missing from the copy is no longer
  // held.
  for (const auto& [key, record] : parsed_->records) HeldRecord(key) = record;
}

}  // namespace kalvette::save
