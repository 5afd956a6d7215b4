// Support messages: stored when a push brings one, applied once on a calm
// screen. A record that cannot be read changes nothing; a message is applied
// at most once, whatever its entries hold.

#include "services/cust_support.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/split.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_manager.h"
#include "save/cloud_data_manager.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/save_list.h"
#include "state/scramble.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using nlohmann::json;

// Levels a grant marks on one street at most.
constexpr int kMostLevels = 40;

// Text made only of spaces gives an empty view. The result points into the argument, so it must
// not outlive that text.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t from = text.find_first_not_of(kSpace);
  if (from == std::string_view::npos) return {};
  return text.substr(from, text.find_last_not_of(kSpace) - from + 1);
}

// A record's field: a missing or non-integer number reads as 0.
int Number(const json& record, const char* field) {
  // 1.5 and "5" are not JSON integers and read as 0. A value too large for an int is clamped
  // instead of wrapping: 3000000000 becomes 2147483647.
  const auto it = record.find(field);
  if (it == record.end() || !it->is_number_integer()) return 0;
  const auto value = it->get<long long>();
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// A missing array is absent; its non-integer entries are left out.
std::optional<std::vector<int>> Numbers(const json& record, const char* field) {
  // A JSON null is no array either, so the null that WritePush and WriteEnable put for an absent
  // list reads back as absent.
  const auto it = record.find(field);
  if (it == record.end() || !it->is_array()) return std::nullopt;
  std::vector<int> values;
  for (const json& v : *it) {
    if (v.is_number_integer())
      values.push_back(static_cast<int>(std::clamp<long long>(v.get<long long>(), INT32_MIN, INT32_MAX)));
  }
  return values;
}

// Parsing runs with exceptions off: broken text gives a discarded value, which is turned into an
// empty optional here. Valid JSON that is not an object, such as a bare number, is refused as
// well, because the readers look fields up by name.
std::optional<json> Object(std::string_view text) {
  json record = json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return std::nullopt;
  return record;
}

bool IsStreet(int city) { return city >= 0 && city <= Global::totalCitiesImplemented; }

// One all-star entry per grant and street: the street's unlocked flag and its
// latest level as they were before the grant.
void RecordAllStar(int city, const std::string& entry) {
  // The grant loops call this once per level with the same entry, so the search lets only the
  // first call add it.
  auto& list = Global::levelAllStars[city];
  if (std::find(list.begin(), list.end(), entry) != list.end()) return;
  list.emplace_back(entry);
  const std::size_t c = static_cast<std::size_t>(city);
  // The key uses the count before it is raised: with two entries stored, the new one is written
  // under index 2 and the count becomes 3.
  MaybeText::Write(Global::AllStarsKey(city, Global::allStarLevelsCountPerCity[c]), entry);
  ++Global::allStarLevelsCountPerCity[c];
}

// The text looks like "True_5". Callers have to build it before they overwrite the street's latest
// level, or the old value is lost.
std::string BeforeGrant(int city, int latest) {
  return std::string(Global::citiesUnlocked[static_cast<std::size_t>(city)] ? "True" : "False") + "_" +
         std::to_string(latest);
}

// A street's record is written when the street first joins the upload list;
// the player's record (-1) every time.
void PushToCloud(int key) {
  auto& list = Global::listOfKeysToBePushedtoCloud;
  // This is read before the street is added; read afterwards, it would always be true and the
  // street's record would never be written. The key joins the list even when there is no cloud
  // manager.
  const bool listed = std::find(list.begin(), list.end(), key) != list.end();
  if (!listed) list.push_back(key);
  CloudDataManager* cloud = CloudDataManager::Instance();
  if (!cloud) return;
  if (key < 0)
    cloud->SaveAllDataToCloud();
  else if (!listed)
    cloud->SaveCityDataOnCloud(key);
}

// The one-time grant comes with no message of its own: without a word, a new
// player would find coins and gems in the purse and not know why.
void ShowStartGift(int coins, int gems) {
  MainMenuState* title = MainMenuState::instance();
  if (!title || (coins <= 0 && gems <= 0)) return;
  title->UpdateTreasury();
  title->DisplayNotificationPopUp(true, Localization::Get("startGiftTitle"),
                                  Localization::Format("startGiftText", {std::to_string(coins), std::to_string(gems)}));
}

// Applies one push in a fixed order: currency and its analytics, experience and level, unlocked
// streets, progress on them, then the player's record. Absent lists count as empty, so a push with
// coins alone touches no street.
void ApplyPush(const Push1& r) {
  const std::vector<int> cities = r.progressLocation.value_or(std::vector<int>{});
  const std::vector<int> levels = r.progressLevel.value_or(std::vector<int>{});
  GameManager::AddTC(r.gc);
  GameManager::AddTG(r.pc);
  PlayerExperience::IncreaseXPForSourceAndSync();
  // The source fields are filled before the event goes out, because the call itself passes nothing
  // but the event's name.
  Global::sourceType = "CS push as Source";
  Global::gcSourced = std::to_string(r.gc);
  Global::pcSourced = std::to_string(r.pc);
  Global::gcSourcedDouble = r.gc;
  Global::pcSourcedDouble = r.pc;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + r.gc);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + r.pc);
  Global::sourceName = "null";
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::currency_sourced);
  // Zero means "not given", since Number reads a missing field as 0. Experience and level then
  // stay as they are.
  if (r.xp != 0) PlayerExperience::SetPX(r.xp);
  if (r.playerLevel != 0) {
    PlayerExperience::SetPL(r.playerLevel);
    const int level = PlayerExperience::PL();
    if (level >= 3 && !PitchSystem::IsStarterPackTimerEnded() && !PitchSystem::IsOfferAvailable())
      Global::OfferTriggerTime.Set(Global::DateText(platform::Services::Clock().LocalNow()));
    // A grant can lift a player straight to level 7 or above, so these three introductions are
    // marked as done here.
    if (level >= 7) {
      Global::isCruiseRoyaleOnBoardingDone.Set(true);
      Global::isExteriorUpgradeOnBoardingDone.Set(true);
      Global::isMissionOnBoardingDone.Set(true);
    }
  }
  if (!cities.empty()) {
    CustSupport::isCityUnlockedUsingCustomerSupport = true;
    for (int c : cities) {
      // Street numbers come from the message and are used as array indices below, so a number
      // outside the range is skipped without stopping the rest.
      if (!IsStreet(c)) continue;
      Global::citiesUnlocked[static_cast<std::size_t>(c)] = true;
      Flag::Write("CUL" + std::to_string(c), true);
      PushToCloud(c);
    }
  }
  if (!levels.empty()) {
    // Streets and levels are paired by position. With streets 0, 1, 2 and levels 5, 8, street 2 is
    // unlocked but gets no progress; levels without a street are ignored.
    const std::size_t n = std::min(cities.size(), levels.size());
    for (std::size_t i = 0; i < n; ++i) {
      const int c = cities[i];
      if (!IsStreet(c)) continue;
      const std::size_t city = static_cast<std::size_t>(c);
      CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(c, levels[i]);
      // A level of 55 is cut to 40 and a negative one to 0.
      const int done = std::clamp(levels[i], 0, kMostLevels);
      // The entry is built before the loop because the latest level is replaced after it.
      const std::string entry = BeforeGrant(c, Global::latestLevelUnlocked[city]);
      const int perCity = Global::totalLevelsPerCity[city];
      for (int j = 0; j < done && j < perCity; ++j) {
        // The stars lie in one flat table, street after street: with 40 levels per street, the
        // fifth level of street 2 (j = 4) is at 2 * 40 + 4 = 84. This index relies on equal
        // lengths for the streets before it.
        const std::size_t at = static_cast<std::size_t>(c * perCity + j);
        if (at < Global::starsAchievedPerLevel.size()) Global::starsAchievedPerLevel[at] = 3;
        RecordAllStar(c, entry);
        Flag::Write("CUL" + std::to_string(c), Global::citiesUnlocked[city]);
      }
      // The stored value is the next level to play, so 5 finished levels give 6 and none give 1.
      Global::latestLevelUnlocked[city] = done + 1;
      ScrambledA::Write("latestLevelUnlocked" + std::to_string(c), Global::latestLevelUnlocked[city]);
      // The count is written after the loop, once RecordAllStar has raised it.
      ScrambledA::Write("allStarLevelsCountPerCity" + std::to_string(c), Global::allStarLevelsCountPerCity[city]);
    }
    Global::SaveStarsAchievedPerLevel();
  }
  PushToCloud(-1);
  if (DailyQuestManager::Instance()) DailyQuestManager::SetQuestDataOnGameStart();
}

// The three parts are independent: automatic cookers, challenge levels of one street, and the
// running seasonal event. An absent or zero field in one does not hold back the others.
void ApplyEnable(const Enable& r) {
  for (int kitchen : r.AutoCooker.value_or(std::vector<int>{})) {
    // The kitchens go by their street's number.
    if (const Global::AutoCooker* cooker = Global::AutoCookerOf(kitchen)) {
      cooker->enabled.Set(true);
      cooker->purchased.Set(true);
      cooker->unlocked.Set(true);
    }
  }
  // The street comes from the stored setting, not from the record; -1 means that none is set, and
  // the challenge part is skipped.
  const int c = Global::cityIDForEnableChallenge.Get();
  if (c != -1 && IsStreet(c)) {
    const std::size_t city = static_cast<std::size_t>(c);
    const int perCity = Global::totalChallengeLevelsPerCity[city];
    // Never past the street's own challenge levels, into the next street's.
    const int done = std::clamp(r.challengeProgress, 0, perCity);
    const std::string entry = BeforeGrant(c, Global::latestChallangeLevelUnlocked[city]);
    for (int i = 0; i < done; ++i) {
      const std::size_t at = static_cast<std::size_t>(perCity * c + i);
      if (at >= Global::starsAchievedPerChallangeLevel.size()) break;
      Global::starsAchievedPerChallangeLevel[at] = 1;
      RecordAllStar(c, entry);
    }
    // With 10 challenge levels, a progress of 12 is cut to 10 and the next level becomes 11. A
    // progress of 0 or less sets it back to 1.
    Global::latestChallangeLevelUnlocked[city] = r.challengeProgress > 0 ? done + 1 : 1;
    Global::SaveChallangeStarsAchievedPerLevel();
    Global::SaveChallengeCityDetails();
  }
  // Seasonal progress is applied only while an event runs; otherwise it is passed over and not
  // kept for later.
  if (SeasonalEventManager::isSeasonalEventRunning) {
    auto& stars = Global::starsAchievedPerSeasonalEvent;
    const int n = std::clamp(r.SeasonalEventLevelProgress, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < n; ++i) stars[static_cast<std::size_t>(i)] = 1;
    Global::SaveEventStarsAchievedPerLevel();
  }
}

// "3,7": the indices that are decimal integers inside the table.
std::vector<int> AchievementIndices(std::string_view text) {
  std::vector<int> found;
  for (std::string_view piece : platform::Split(text, ',')) {
    piece = Trim(piece);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be a number: "3, x7, 9" gives 3 and 9, and "7a" is refused although it
    // starts with a digit. Only the form is checked here; SavePlayerLostData checks the range
    // before it indexes the table.
    if (error != std::errc() || end != piece.data() + piece.size()) {
      platform::LogWarning("support message: \"{}\" is no achievement", piece);
      continue;
    }
    found.push_back(value);
  }
  return found;
}

// The four screens match those in ScreenEntered, so a change to one list belongs in the other too.
// Without a menu system, or while going back is disabled, the screen does not count as calm.
bool CalmScreen() {
  MenuSystem* menus = MenuSystem::instance();
  if (!menus || MenuSystem::isBackDisabled) return false;
  switch (menus->CurrentStateID()) {
    case StateID::CitySelectionState:
    case StateID::LevelSelectionState:
    case StateID::UpgradeMenuState:
    case StateID::ExteriorUpgradeState:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<Push1> CustSupport::ReadPush(std::string_view text) {
  const std::optional<json> record = Object(text);
  if (!record) return std::nullopt;
  Push1 r;
  r.gc = Number(*record, "gc");
  r.pc = Number(*record, "pc");
  r.progressLocation = Numbers(*record, "progressLocation");
  r.progressLevel = Numbers(*record, "progressLevel");
  r.playerLevel = Number(*record, "playerLevel");
  r.xp = Number(*record, "xp");
  return r;
}

std::optional<Enable> CustSupport::ReadEnable(std::string_view text) {
  const std::optional<json> record = Object(text);
  if (!record) return std::nullopt;
  Enable r;
  r.AutoCooker = Numbers(*record, "AutoCooker");
  r.Offer = Number(*record, "Offer");
  r.Challenge = Number(*record, "Challenge");
  r.challengeProgress = Number(*record, "challengeProgress");
  r.SeasonalEventLevelProgress = Number(*record, "SeasonalEventLevelProgress");
  return r;
}

std::string CustSupport::WritePush(const Push1& r) {
  json record = {{"gc", r.gc}, {"pc", r.pc}};
  record["progressLocation"] = r.progressLocation ? json(*r.progressLocation) : json(nullptr);
  record["progressLevel"] = r.progressLevel ? json(*r.progressLevel) : json(nullptr);
  record["playerLevel"] = r.playerLevel;
  record["xp"] = r.xp;
  return record.dump();
}

std::string CustSupport::WriteEnable(const Enable& r) {
  json record;
  record["AutoCooker"] = r.AutoCooker ? json(*r.AutoCooker) : json(nullptr);
  record["Offer"] = r.Offer;
  record["Challenge"] = r.Challenge;
  record["challengeProgress"] = r.challengeProgress;
  record["SeasonalEventLevelProgress"] = r.SeasonalEventLevelProgress;
  return record.dump();
}

int CustSupport::Shuffle(int value) { return Global::Shuffle(value); }

void CustSupport::CheckSavePlayerLostData() {
  // This only ever raises the flag; SavePlayerLostData lowers it when it takes the message.
  if (CalmScreen()) canGo = true;
}

void CustSupport::ScreenEntered(StateID screen) {
  switch (screen) {
    case StateID::CitySelectionState:
    case StateID::LevelSelectionState:
    case StateID::UpgradeMenuState:
    case StateID::ExteriorUpgradeState:
      break;
    default:
      return;
  }
  // A stored message goes first. If the screen is not calm yet, the message stays stored for a
  // later entry, and the start grant waits behind it.
  if (!Global::FirebaseMessage.Get().empty()) {
    CheckSavePlayerLostData();
    if (canGo) SavePlayerLostData();
  } else if (grantOnEntry && OnceTestRun) {
    SavePlayerLostData();
  }
}

// Returns false only when a known key has an unreadable record; an unknown key does nothing and
// returns true. PUSH and ENABLE act at once, while CLEAR only notes its indices, which
// SavePlayerLostData applies after all records.
bool CustSupport::FireBaseDataJosonSerializationStr(std::string_view key, std::string_view record) {
  if (key == "PUSH") {
    // An unreadable record grants nothing: its defaults would put the player back to level 1.
    const std::optional<Push1> r = ReadPush(record);
    if (!r) return false;
    ApplyPush(*r);
  } else if (key == "ENABLE") {
    const std::optional<Enable> r = ReadEnable(record);
    if (!r) return false;
    ApplyEnable(*r);
  } else if (key == "CLEAR") {
    const std::optional<json> r = Object(record);
    if (!r) return false;
    const auto it = r->find("Achievement");
    if (it == r->end() || !it->is_string()) return false;
    Achievments = AchievementIndices(it->get<std::string>());
  }
  return true;
}

void CustSupport::SavePlayerLostData() {
  const std::string message = Global::FirebaseMessage.Get();
  // The message is taken before anything is applied: whatever happens below, it is applied once.
  Global::FirebaseMessage.Set("");
  canGo = false;
  if (!message.empty()) {
    const std::vector<std::string_view> parts = platform::Split(message, '|');
    // Keys and records alternate: "PUSH|{...}|CLEAR|{...}" gives two pairs. A last key without a
    // record is dropped, and so is a pair with a blank key. Since '|' separates the parts, a
    // record cannot contain one.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      const std::string_view key = Trim(parts[i]);
      if (!key.empty()) playerLostData.emplace_back(std::string(key), std::string(parts[i + 1]));
    }
  }
  // Without any usable pair, this call falls through to the one-time start grant.
  if (playerLostData.empty()) {
    TestRun();
    return;
  }
  // Records are independent: one that cannot be read is logged, and the next ones are still
  // applied.
  for (const CustomerLostData& entry : playerLostData) {
    if (!FireBaseDataJosonSerializationStr(entry.Key(), entry.Value()))
      platform::LogWarning("support message: the {} record cannot be read and grants nothing: {}", entry.Key(),
                           entry.Value());
  }
  if (Achievments) {
    auto& table = CustomAchievementsManager::customAchievements;
    for (int index : *Achievments) {
      if (index < 0 || index >= static_cast<int>(table.size())) {
        platform::LogWarning("support message: no achievement {}", index);
        continue;
      }
      CustomAchievements& a = table[static_cast<std::size_t>(index)];
      a.currentProgress = a.targetProgress;
      a.isUnlocked = true;
      CustomAchievementsManager::SaveCustomAchievements(index);
    }
  }
  // Both are emptied so that the next message does not apply these achievements and records again.
  Achievments.reset();
  playerLostData.clear();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  PlayerExperience::CalculatePlayerExperience();
  MenuSystem* menus = MenuSystem::instance();
  if (menus && menus->CurrentStateID() == StateID::CitySelectionState) {
    // The streets' cards are rebuilt at once, so that the grant shows under the popup.
    if (CitySelectionState* map = CitySelectionState::instance()) {
      map->CheckCities();
      map->EnableCustomerSupportPopup();
    }
  }
}

void CustSupport::TestRun() {
  if (!OnceTestRun) return;
  // The flag drops before the grant is applied, so a second call returns at once. The grant below
  // is a copy, and trimming it leaves push1 as it was.
  OnceTestRun = false;
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  Push1 grant = push1;
  // The grant never lowers what the account holds: an account restored from
  // the server on a new device keeps its level and its first street's progress.
  if (grant.playerLevel != 0 && grant.playerLevel < PlayerExperience::PL()) grant.playerLevel = 0;
  if (grant.progressLocation && grant.progressLevel) {
    std::vector<int> cities, levels;
    const std::size_t n = std::min(grant.progressLocation->size(), grant.progressLevel->size());
    for (std::size_t i = 0; i < n; ++i) {
      const int c = (*grant.progressLocation)[i];
      const int done = (*grant.progressLevel)[i];
      // If street 0 already has level 8 open and the grant finishes 4, then 5 < 8 and the street
      // is dropped. With level 5 open it is kept, because the grant would write the same 5.
      // Numbers that are no street pass through here and are skipped in ApplyPush.
      if (IsStreet(c) && done + 1 < Global::latestLevelUnlocked[static_cast<std::size_t>(c)]) continue;
      cities.push_back(c);
      levels.push_back(done);
    }
    // Both lists are replaced together to keep their pairs aligned. If every street was dropped
    // they are empty, and the coins and gems are still granted.
    grant.progressLocation = cities;
    grant.progressLevel = levels;
  }
  ApplyPush(grant);
  // The popup comes after the grant, so the treasury it refreshes already holds the new coins and
  // gems.
  ShowStartGift(grant.gc, grant.pc);
}

// Writes the preset to text and sends it through the same reader as a real message, so it follows
// the same rules for fields and ranges.
void CustSupport::ChallengeProgressionCheat() { FireBaseDataJosonSerializationStr("ENABLE", WriteEnable(enable)); }

}  // namespace kalvette
