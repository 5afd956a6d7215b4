/*
 * Keeps the achievement table in memory, where an entry's index is its id, and in step with what
 * is stored. Parsing has to come first: while the table is empty, Find returns null, and unlocks
 * and saves by id return without effect. An unlock sets the flag and progress, then goes through
 * the report, which also does the saving. Flags are stored through PlayerPrefsX and progress
 * through VX_Data, so a change to an entry lasts only once SaveCustomAchievements has written it.
 */
#include "quests/custom_achievements_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/scene.h"
#include "quests/achievement_rewards.h"
#include "quests/achievements_state.h"
#include "quests/gp_achievement_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using json = nlohmann::json;

// Key("isClaimed", 12) gives "isClaimed12". A changed stem or a renumbered id would no longer find
// what players have stored.
std::string Key(const char* stem, int id) { return stem + std::to_string(id); }

// A missing key, a null or a text gives 0 instead of an exception, so one bad field does not stop
// the parse. A fraction loses its decimals: 2.7 becomes 2.
int IntOf(const json& row, const char* key) {
  const auto it = row.find(key);
  return it != row.end() && it->is_number() ? it->get<int>() : 0;
}

// A missing title becomes empty, which later makes ReportAchievementCleared save the entry without
// sending an event.
std::string TextOf(const json& row, const char* key) {
  const auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Each achievement with a platform twin mirrors its unlock there, some before
// the report and some after it.
struct Twin {
  int id;
  int platform;
  bool first;
};
// Columns are our id, the platform's number and whether the mirror precedes the report. The
// numbers follow no fixed offset: 15 maps to 24, while 34 maps to 35.
constexpr Twin kTwins[] = {{1, 5, true},    {2, 4, true},    {15, 24, true},  {26, 28, true},  {30, 30, true},
                           {34, 35, false}, {35, 36, false}, {36, 37, false}, {37, 38, false}, {38, 39, false},
                           {39, 40, false}, {40, 41, false}, {41, 42, false}, {42, 43, false}, {43, 44, false},
                           {44, 45, false}, {45, 46, false}, {46, 47, false}, {49, 50, false}, {50, 51, false},
                           {51, 52, false}, {52, 53, false}, {53, 54, false}, {54, 55, true},  {55, 56, false},
                           {56, 57, false}, {57, 58, false}, {58, 59, false}};

// Ids without a row, such as 0, 47 and 48, give null, and Unlock then skips the platform step.
const Twin* TwinOf(int id) {
  for (const Twin& t : kTwins) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

}  // namespace

// The pointer leads into the vector, so it must not be kept across ResetRun, which clears the
// table.
CustomAchievements* CustomAchievementsManager::Find(int id) {
  if (id < 0 || id >= static_cast<int>(customAchievements.size())) return nullptr;
  return &customAchievements[static_cast<std::size_t>(id)];
}

// A table that is already filled stays as it is and the text is ignored. A document without rows
// returns early with the table still empty, so a later call can try again.
void CustomAchievementsManager::ParseAchievementData(const std::string& jsonString) {
  if (customAchievements.empty()) {
    const json document = platform::ParseOutsideJson(jsonString, /*ignoreComments=*/true);
    // The iterator is a mere placeholder when the document is no object; the is_object test in the
    // next condition has to stay first so that it is never compared.
    const auto rows = document.is_object() ? document.find("Achievements") : json::const_iterator();
    if (!document.is_object() || rows == document.end() || !rows->is_array()) {
      platform::LogWarning("achievements: the balance document has no achievement rows");
      return;
    }
    // Callers address ids 0 to 58 directly: rows past them have no test and are left out.
    const int count = std::min(static_cast<int>(rows->size()), kAchievements);
    if (static_cast<int>(rows->size()) != kAchievements)
      platform::LogWarning("achievements: the document holds {} rows, not {}", rows->size(), kAchievements);
    // With 50 rows the table ends at id 49 and Find gives null for 50 to 58; with 61 rows it stops
    // at 59 entries.
    customAchievements.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const json& row = (*rows)[static_cast<std::size_t>(i)];
      CustomAchievements& a = customAchievements[static_cast<std::size_t>(i)];
      a.achievementsIDs = static_cast<CustomAchievementsIDs>(i);  // the position alone is the id
      // A malformed row keeps its slot with default values, since dropping it would shift the id
      // of every row after it.
      if (!row.is_object()) continue;
      a.title = TextOf(row, "achievement_title");
      a.description = TextOf(row, "achievement_description");
      a.targetProgress = IntOf(row, "achievement_value");
      a.xp = IntOf(row, "achievement_xp");
      a.coins = IntOf(row, "achievement_coins");
      a.cheatValue = IntOf(row, "cheat_value");
    }
    noOfAchievements = count;
  }
  LoadCustomAchievements();
}

void CustomAchievementsManager::LoadCustomAchievements() {
  Global::achievementCompletedCount = 0;
  for (CustomAchievements& a : customAchievements) {
    const int i = static_cast<int>(a.achievementsIDs);
    // After the first load the table in memory is the authority; reading storage again would drop
    // progress not yet saved.
    if (!isAchievementsLoaded) {
      a.isUnlocked = PlayerPrefsX::GetBool(Key("isUnlocked", i), false);
      a.isClaimed = PlayerPrefsX::GetBool(Key("isClaimed", i), false);
      a.currentProgress = VX_Data::GetInt(Key("currentProgress", i), 0);
      // A copy from another device brings the flags alone: an unlocked one is at its target.
      if (a.isUnlocked || a.isClaimed) a.currentProgress = a.targetProgress;
    }
    if (a.isUnlocked) ++Global::achievementCompletedCount;
    if (Global::isCheatEnabled) a.targetProgress = a.cheatValue;
  }
  isAchievementsLoaded = true;
  achievementCompletedProgress =
      noOfAchievements > 0 ? static_cast<float>(Global::achievementCompletedCount) / noOfAchievements : 0.f;
}

void CustomAchievementsManager::SaveCustomAchievements(int id) {
  const CustomAchievements* a = Find(id);
  if (!a) return;
  PlayerPrefsX::SetBool(Key("isUnlocked", id), a->isUnlocked);
  PlayerPrefsX::SetBool(Key("isClaimed", id), a->isClaimed);
  VX_Data::SetInt(Key("currentProgress", id), a->currentProgress);
}

void CustomAchievementsManager::SaveCustomAchievements() {
  for (int i = 0; i < static_cast<int>(customAchievements.size()); ++i) SaveCustomAchievements(i);
}

// Unlocked entries are skipped, so their progress stays at the target. The closing load is needed
// for its recount, because Unlock leaves the completed count alone.
void CustomAchievementsManager::CheckAllLocked() {
  for (int i = 0; i < static_cast<int>(customAchievements.size()); ++i) {
    if (!customAchievements[static_cast<std::size_t>(i)].isUnlocked) CheckAchievements(i);
  }
  SaveCustomAchievements();
  LoadCustomAchievements();
}

// The early return makes repeated calls harmless: one unlock gives one report. Flag and progress
// are set before the report because the report stores them.
void CustomAchievementsManager::Unlock(int id) {
  CustomAchievements* a = Find(id);
  if (!a || a->isUnlocked) return;
  a->isUnlocked = true;
  a->currentProgress = a->targetProgress;
  const Twin* twin = TwinOf(id);
  if (twin && twin->first) GPAchievementManager::CheckGPAchievement(twin->platform);
  ReportAchievementCleared(id + 1, a->title);
  if (twin && !twin->first) GPAchievementManager::CheckGPAchievement(twin->platform);
}

// Takes id + 1, so id 30 arrives as 31 and is saved as 30. Saving comes before the name test, so
// an untitled achievement is still stored.
void CustomAchievementsManager::ReportAchievementCleared(int index, const std::string& name) {
  SaveCustomAchievements(index - 1);
  if (name.empty() || name == "null") return;
  // The event call carries only the event's name, so id and title are put in Global beforehand.
  Global::achievementID = index;
  Global::achievementName = name;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::achievement_cleared);
}

// Counts levels with exactly 3 stars. A city whose block of levels runs past the end of the star
// table gives 0; any negative city means all of them, and a total of 260 against a target of 250
// returns 250.
int CustomAchievementsManager::CalculateStarsPerCity(int city) {
  const auto& stars = Global::starsAchievedPerLevel;
  if (city >= 0) {
    const int from = city * Global::kLevelsPerCity;
    if (from + Global::kLevelsPerCity > static_cast<int>(stars.size())) return 0;
    return static_cast<int>(std::count(stars.begin() + from, stars.begin() + from + Global::kLevelsPerCity, 3));
  }
  const int all = static_cast<int>(std::count(stars.begin(), stars.end(), 3));
  const CustomAchievements* cap = Find(static_cast<int>(CustomAchievementsIDs::Complete250LevelsWith3Stars));
  return cap && all > cap->targetProgress ? cap->targetProgress : all;
}

AchievementClaim CustomAchievementsManager::ClaimAchievements(int id, glm::vec3 coinPosition, glm::vec3 xpPosition) {
  CustomAchievements* a = Find(id);
  // Everything that can refuse the claim is settled here, before any state changes.
  const AchievementClaim refused = AchievementRewards::Refusal(a);
  if (refused != AchievementClaim::kPaid) {
    AchievementRewards::PlayRefused();
    return refused;
  }
  claimAchievementClicked = true;
  AchievementRewards::CloseClaimLesson();
  AchievementRewards::RememberCityAndSave();
  // The claimed flag and the icons' held reward go together, in this frame: a scene
  // change or a kill while the icons fly can neither lose the reward nor pay it twice.
  a->isClaimed = true;
  SaveCustomAchievements(id);
  AchievementRewards::SendIcons(id, coinPosition, xpPosition);
  VX_Data::Save();
  if (AchievementsState* goals = AchievementsState::instance()) goals->UpdateUI();
  if (!Global::isAchievementOnBoardingDone.Get()) Global::isAchievementOnBoardingDone.Set(true);
  AchievementRewards::ReportToChannel(*a, id);
  return AchievementClaim::kPaid;
}

// With a target of 4, a window that closes on 3 serves puts both the serve counter and the
// progress back to 0; one that closes on 4 unlocks.
void CustomAchievementsManager::CheckCustomerServedIn3Sec() {
  constexpr int id = static_cast<int>(CustomAchievementsIDs::serve4CustomerIn3Secs);
  CustomAchievements* a = Find(id);
  if (!a) return;
  const int served = Global::noOfCustomerServedIn3Seconds;
  if (served >= a->targetProgress && !a->isUnlocked) {
    Unlock(id);
  } else {
    Global::noOfCustomerServedIn3Seconds = 0;  // the next serve opens a new window
  }
  // Serves from one window must not add to the next, so partial progress is dropped.
  if (!a->isUnlocked && a->currentProgress < a->targetProgress) a->currentProgress = 0;
  SaveCustomAchievements();
}

// Clears memory only; what is stored stays, and the next parse reads it back.
void CustomAchievementsManager::ResetRun() {
  customAchievements.clear();
  noOfAchievements = kAchievements;
  isAchievementsLoaded = false;
  achievementCompletedProgress = 0;
  claimAchievementClicked = false;
}

void CustomAchievementsManager::ResetProgress() {
  for (CustomAchievements& a : customAchievements) {
    a.isUnlocked = a.isClaimed = false;
    a.currentProgress = 0;
  }
  // Must come before the reload: with the loaded flag down, LoadCustomAchievements reads storage
  // and would otherwise bring the old flags back.
  SaveCustomAchievements();
  isAchievementsLoaded = false;
  LoadCustomAchievements();
}

}  // namespace kalvette
