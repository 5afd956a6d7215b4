/*
 * Keeps one record per platform achievement, reports those that mirror an in-game one, and passes
 * served customers on to the daily quests. Records() loads the flags from the preferences on first
 * use, so callers need no set-up call. A check runs from CheckGPAchievement through the mirror
 * table to AddAchievement. The record's flags change in the platform's reply, not when the report
 * is sent, so the reply callback does its own save.
 */
#include "quests/gp_achievement_manager.h"

#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_manager.h"
#include "shell/menu_system.h"
#include "startup/social_platform.h"
#include "state/player_prefs_x.h"

namespace kalvette {

namespace {

// The platform achievements that mirror an in-game one, with the platform
// project's id of each.
struct Mirror {
  int id;
  int inGame;
  const char* platformId;
};
constexpr Mirror kMirrors[] = {
    {46, 45, "kalvette.achievement.three_trucks"},     {52, 51, "kalvette.achievement.200_levels"},
    {53, 52, "kalvette.achievement.mission_coins"},    {54, 53, "kalvette.achievement.five_trucks"},
    {55, 54, "kalvette.achievement.sandwich_stars"},   {56, 55, "kalvette.achievement.asian_stars"},
    {57, 56, "kalvette.achievement.250_three_stars"},  {58, 57, "kalvette.achievement.seven_trucks"},
    {59, 58, "kalvette.achievement.six_more_streets"},
};

// Gives null for an id outside the mirror table. Id 46 gives the entry whose in-game id is 45: the
// two numberings differ by one, so one must not be passed for the other.
const Mirror* MirrorOf(int id) {
  for (const Mirror& m : kMirrors) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

std::string Key(const char* stem, int i) { return stem + std::to_string(i); }

// Each record's type equals its index, which lets an id serve directly as the array index.
std::array<GPAchievement, GPAchievementManager::kAchievements> Fresh() {
  std::array<GPAchievement, GPAchievementManager::kAchievements> records{};
  for (int i = 0; i < GPAchievementManager::kAchievements; ++i) {
    records[static_cast<std::size_t>(i)].achievementType = static_cast<GPAchievementID>(i);
    if (const Mirror* m = MirrorOf(i)) records[static_cast<std::size_t>(i)].achievementID = m->platformId;
  }
  return records;
}

bool Loaded = false;
std::array<GPAchievement, GPAchievementManager::kAchievements> TheRecords = Fresh();

}  // namespace

std::array<GPAchievement, GPAchievementManager::kAchievements>& GPAchievementManager::Records() {
  if (!Loaded) {
    // Set before the load because LoadGPAchievements calls Records() itself and would otherwise
    // recurse without end.
    Loaded = true;  // the first use in a run reads what earlier runs stored
    LoadGPAchievements();
  }
  return TheRecords;
}

// at() throws std::out_of_range for an id outside the array, a negative one included, since the
// cast makes it huge. IsUnlocked therefore tests the range before it calls this.
GPAchievement& GPAchievementManager::Record(int id) { return Records().at(static_cast<std::size_t>(id)); }

bool GPAchievementManager::IsUnlocked(int id) { return id >= 0 && id < kAchievements && Record(id).isUnlocked; }

void GPAchievementManager::ResetRun() {
  // The stored flags are left as they are, so the next use of a record reads them again.
  TheRecords = Fresh();
  Loaded = false;
}

void GPAchievementManager::CheckGPAchievement(int id) {
  if (id < 0 || id >= kAchievements) return;
  if (const Mirror* m = MirrorOf(id)) {
    const CustomAchievements* twin = CustomAchievementsManager::Find(m->inGame);
    if (!Record(id).isUnlocked && twin && twin->isUnlocked) AddAchievement(m->platformId, id);
    return;
  }
  if (id == static_cast<int>(GPAchievementID::serveACustomers)) {
    // The one road of served customers into the daily quests: any customer, then the served kind.
    DailyQuestManager::OnEventForQuest(QuestType::ServeCustomers, QuestSubType::Customers, -1, -1);
    const int kind = DailyQuestManager::iCurrentCustomerServed;
    if (kind >= 1 && kind <= 6) {
      // Kind 3 becomes first + 2, so the six customer sub-types must stay consecutive in
      // QuestSubType. A kind outside 1 to 6 sends just the general event above.
      const int first = static_cast<int>(QuestSubType::Customer_1);
      DailyQuestManager::OnEventForQuest(QuestType::ServeCustomers, static_cast<QuestSubType>(first + kind - 1), -1,
                                         -1);
    }
    return;
  }
  // Every other id names an event with no platform counterpart: nothing is reported.
}

void GPAchievementManager::AddAchievement(const std::string& platformId, int index) {
  SocialPlatform* social = SocialPlatform::Get();
  if (!MenuSystem::CheckInternetConnection() || !social || !social->IsSignedIn()) return;
  // The answer may come after this method has returned, so the callback holds the index by value.
  social->ReportProgress(platformId, 100, [index](bool success) {
    if (!success || index < 0 || index >= kAchievements) return;
    GPAchievement& r = Record(index);
    r.isReported = r.isUnlocked = true;
    SaveGPAchievements();
  });
  SaveGPAchievements();
}

void GPAchievementManager::SaveGPAchievements() {
  // Record(i) loads the store on first use, so a save that comes first in a run writes back the
  // stored flags instead of replacing them with false.
  for (int i = 0; i < kAchievements; ++i) {
    PlayerPrefsX::SetBool(Key("GPAchievementisUnlocked", i), Record(i).isUnlocked);
    PlayerPrefsX::SetBool(Key("GPAchievementisReported", i), Record(i).isReported);
  }
}

void GPAchievementManager::LoadGPAchievements() {
  for (int i = 0; i < kAchievements; ++i) {
    GPAchievement& r = Records()[static_cast<std::size_t>(i)];
    r.isUnlocked = PlayerPrefsX::GetBool(Key("GPAchievementisUnlocked", i), false);
    r.isReported = PlayerPrefsX::GetBool(Key("GPAchievementisReported", i), false);
  }
}

void GPAchievementManager::AddAchivementAgain() {
  for (int i = 0; i < kAchievements; ++i) CheckGPAchievement(i);
}

}  // namespace kalvette
