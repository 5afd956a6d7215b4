// The in-game achievements in the player record: one entry per achievement,
// in id order, with its title and its two flags. Progress is not carried: an
// unlocked or claimed achievement is at its target, a locked one starts over
// on the device that takes the copy.

#include "quests/custom_achievements_manager.h"
#include "save/save_records.h"
#include "state/player_prefs_x.h"
#include "state/stored_guides.h"

namespace kalvette::save {
namespace {

Json Entry(const std::string& title, bool unlocked, bool claimed) {
  return Json{{"name", title}, {"isUnlocked", unlocked}, {"isClaimed", claimed}};
}

// Slot i as saved: the live achievement, else the last copy's entry, else blank.
Json SavedEntry(int i, const Json& held) {
  if (const CustomAchievements* a = CustomAchievementsManager::Find(i))
    return Entry(a->title, a->isUnlocked, a->isClaimed);
  if (held.is_array() && i < static_cast<int>(held.size()) && held[static_cast<std::size_t>(i)].is_object())
    return held[static_cast<std::size_t>(i)];
  return Entry("", false, false);
}

// Someone with an unlocked achievement has played past the first guides.
void SkipOpeningGuides() {
  if (Global::isLetsStartCookingOnBoardingDone.Get() && Global::isWelcomingOnBoardingDone.Get()) return;
  Global::isLetsStartCookingOnBoardingDone.Set(true);
  Global::isWelcomingOnBoardingDone.Set(true);
}

void ApplyEntry(int i, const Json& entry) {
  CustomAchievements* a = CustomAchievementsManager::Find(i);
  if (!a) {
    // The table is not read yet: the flags wait in the store for it.
    const std::string id = std::to_string(i);
    const bool unlocked = entry.value("isUnlocked", PlayerPrefsX::GetBool("isUnlocked" + id, false));
    PlayerPrefsX::SetBool("isUnlocked" + id, unlocked);
    PlayerPrefsX::SetBool("isClaimed" + id, entry.value("isClaimed", PlayerPrefsX::GetBool("isClaimed" + id, false)));
    if (unlocked) SkipOpeningGuides();
    return;
  }
  a->isUnlocked = entry.value("isUnlocked", a->isUnlocked);
  a->isClaimed = entry.value("isClaimed", a->isClaimed);
  if (a->isUnlocked) SkipOpeningGuides();
  if (a->isUnlocked || a->isClaimed) a->currentProgress = a->targetProgress;
  CustomAchievementsManager::SaveCustomAchievements(i);
}

}  // namespace

bool IsClaimEntry(const Json& v) {
  if (!v.is_object()) return false;
  for (const char* flag : {"isUnlocked", "isClaimed"}) {
    auto it = v.find(flag);
    if (it != v.end() && !it->is_boolean()) return false;
  }
  return true;
}

SaveField AchievementList() {
  SaveField field;
  field.name = "saveCityAchievements";
  field.save = [](const Json& held) {
    Json out = Json::array();
    for (int i = 0; i < kAchievementSlots; ++i) out.push_back(SavedEntry(i, held));
    return out;
  };
  field.fits = ArrayOf(IsClaimEntry);
  field.apply = [](const Json& entries) {
    const int n = std::min(static_cast<int>(entries.size()), CustomAchievementsManager::noOfAchievements);
    for (int i = 0; i < n; ++i) ApplyEntry(i, entries[static_cast<std::size_t>(i)]);
    CustomAchievementsManager::LoadCustomAchievements();  // recounts the goals screen's figures
  };
  return field;
}

}  // namespace kalvette::save
