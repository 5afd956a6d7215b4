/*
 * Runs a period of three timed quests, one per slot, measured against play counters.
 * CheckQuestUnlockCondition loads the stored state and then either resumes the running period or
 * resets the counters, draws a new set and moves the street rotation on. During a period
 * CheckRunningQuests stores the counters and compares each slot's quest with its target. A slot is
 * only a list number and a quest id in Global::timedQuests; the quest itself stays in
 * QuestHandler's lists and is looked up through CurrentQuest.
 */
#include "quests/custom_quest_manager.h"

#include <algorithm>
#include <utility>

#include "level/player_experience.h"
#include "platform/log.h"
#include "platform/random.h"
#include "quests/timed_quest_clock.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_resets.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Q = CustomQuestManager;

// Every counter with its stored name, overall and in the quest street.
struct CounterPair {
  // Storage names are written out in pairs because the second cannot always be built from the
  // first: the tips counter has "InLoc" in the middle.
  std::string_view name, nameInLoc;
  int* total;
  int* inLoc;
};

// kConditions refers to these rows by position, so a new counter belongs at the end; inserting one
// in the middle would make quests read the wrong counter.
const std::array<CounterPair, 12>& Counters() {
  static const std::array<CounterPair, 12> kCounters = {{
      {"totalCustServed", "totalCustServedInLoc", &Q::totalCustServed, &Q::totalCustServedInLoc},
      {"totalDrinksServed", "totalDrinksServedInLoc", &Q::totalDrinksServed, &Q::totalDrinksServedInLoc},
      {"servedWithin3Sec", "servedWithin3SecInLoc", &Q::servedWithin3Sec, &Q::servedWithin3SecInLoc},
      {"totalNoOfAngryCustServed", "totalNoOfAngryCustServedInLoc", &Q::totalNoOfAngryCustServed,
       &Q::totalNoOfAngryCustServedInLoc},
      {"served2orMoreOrder", "served2orMoreOrderInLoc", &Q::served2orMoreOrder, &Q::served2orMoreOrderInLoc},
      {"noOfCustGaveTips", "noOfCustGaveTipsInLoc", &Q::noOfCustGaveTips, &Q::noOfCustGaveTipsInLoc},
      {"uniqueLevels", "uniqueLevelsInLoc", &Q::uniqueLevels, &Q::uniqueLevelsInLoc},
      {"anyLevel", "anyLevelInLoc", &Q::anyLevel, &Q::anyLevelInLoc},
      {"uniqueLevelsWith2Stars", "uniqueLevelsWith2StarsInLoc", &Q::uniqueLevelsWith2Stars,
       &Q::uniqueLevelsWith2StarsInLoc},
      {"uniqueLevelsWith3Stars", "uniqueLevelsWith3StarsInLoc", &Q::uniqueLevelsWith3Stars,
       &Q::uniqueLevelsWith3StarsInLoc},
      {"uniqueLevelsCompletedWithoutMissingCust", "uniqueLevelsCompletedWithoutMissingCustInLoc",
       &Q::uniqueLevelsCompletedWithoutMissingCust, &Q::uniqueLevelsCompletedWithoutMissingCustInLoc},
      {"tipsFromAllCustUniqueLevel", "tipsFromAllCustInLocUniqueLevel", &Q::tipsFromAllCustUniqueLevel,
       &Q::tipsFromAllCustInLocUniqueLevel},
  }};
  return kCounters;
}

// Stored texts that belong to the counters: resetQuestProgressVariables empties them together, so
// that a new period does not start with the previous one's entries.
constexpr std::string_view kLevelLists[] = {"strUniqueLevels", "strTipsFromAllCustUniqueLevel",
                                            "strUniqueLevelsCompletedWithoutMissingCust", "strUniqueLevelsWith2Stars",
                                            "strUniqueLevelsWith3Stars"};

// The condition table: per quest id, the counter it reads and the group flag it sets.
struct Condition {
  int id;
  std::string_view kind;
  int counter;  // index into Counters()
  bool inLocation;
};

// A row matches only when both id and kind agree. Quest 13, for example, is a "Collect" quest on
// counter 5, noOfCustGaveTips. Several quests may share a counter, as 16 and 25 do, and then
// differ only by target.
constexpr Condition kConditions[] = {
    {16, "Serve", 0, false},    {25, "Serve", 0, false},    {17, "Serve", 1, false},   {18, "Serve", 2, false},
    {19, "Serve", 3, false},    {20, "Serve", 4, false},    {21, "Serve", 0, true},    {22, "Serve", 2, true},
    {23, "Serve", 3, true},     {24, "Serve", 4, true},     {1, "Complete", 6, false}, {2, "Complete", 7, false},
    {3, "Complete", 10, false}, {4, "Complete", 8, false},  {5, "Complete", 9, false}, {6, "Complete", 10, false},
    {7, "Complete", 6, true},   {8, "Complete", 10, true},  {9, "Complete", 8, true},  {10, "Complete", 9, true},
    {11, "Complete", 10, true}, {12, "Collect", 11, false}, {13, "Collect", 5, false}, {14, "Collect", 11, true},
    {15, "Collect", 5, true},
};

// Any kind other than "Serve" and "Complete" falls to the third flag, which is how "Collect" gets
// there.
const TimedFlag& GroupFlag(std::string_view kind) {
  if (kind == "Serve") return Q::questCleared1Fired;
  if (kind == "Complete") return Q::questCleared2Fired;
  return Q::questCleared3Fired;
}

// The order must match the list numbers of QuestHandler::List, because SetQuests pairs the two by
// index: even numbers are the common lists, odd ones the street-specific lists. Callers pass 0 to
// 5. The result is a reference, so SetQuests can refill the list in place.
std::vector<int>& Completed(int list) {
  auto& q = Global::timedQuests;
  std::vector<int>* lists[] = {&q.completedClearCommonQuestID,   &q.completedClearSpecificQuestID,
                               &q.completedCollectCommonQuestID, &q.completedCollectSpecificQuestID,
                               &q.completedServeCommonQuestID,   &q.completedServeSpecificQuestID};
  return *lists[list];
}

// Picks among the entries from position `from` on. Having none there throws, which SetQuests
// catches and turns into a failed draw.
int Draw(const std::vector<int>& ids, int from) {
  if (from >= static_cast<int>(ids.size())) throw std::out_of_range("no quest left to draw");
  return ids[static_cast<std::size_t>(platform::GameRandom().Range(from, static_cast<int>(ids.size())))];
}

}  // namespace

// These accessors go to storage on every call and cache nothing, so a Set is seen by the next Get
// of the same key.
bool TimedFlag::Get() const { return PlayerPrefsX::GetBool(key, false); }
void TimedFlag::Set(bool value) const { PlayerPrefsX::SetBool(key, value); }
int TimedInt::Get() const { return VX_Data::GetInt(key, fallback); }
void TimedInt::Set(int value) const { VX_Data::SetInt(key, value); }
std::string TimedText::Get() const { return VX_Data::GetString(key); }
void TimedText::Set(std::string_view value) const { VX_Data::SetString(key, value); }

bool CustomQuestManager::Active() { return Global::shouldActivateQuestForPlayer.Get(); }

// Null covers a bad slot, a set not drawn yet, an unknown list and an id missing from its list.
// Otherwise the pointer leads to the shared quest in QuestHandler's list, so callers change
// progress and flags in place.
Quest* CustomQuestManager::CurrentQuest(int slot) {
  const auto& q = Global::timedQuests;
  if (slot < 0 || slot >= Global::kQuestSlots || q.currentRunningQuestType.size() <= static_cast<std::size_t>(slot))
    return nullptr;
  std::vector<Quest>* list = QuestHandler::List(q.currentRunningQuestType[static_cast<std::size_t>(slot)]);
  if (!list) return nullptr;
  const int id = q.currentRunningQuests[static_cast<std::size_t>(slot)];
  auto it = std::find_if(list->begin(), list->end(), [id](const Quest& quest) { return quest.id == id; });
  return it == list->end() ? nullptr : &*it;
}

// Counts levels with at least one star. totalCitiesImplemented is the index of the last city, not
// a count, hence the inclusive loop. The test against the star table's size keeps a short table
// from being read past its end.
int CustomQuestManager::CheckLevelsUnlocked() {
  int total = 0;
  for (int c = 0; c <= Global::totalCitiesImplemented; ++c) {
    const int length = Global::totalLevelsPerCity[static_cast<std::size_t>(c)];
    const auto start = static_cast<std::size_t>(c) * Global::kLevelsPerCity;
    for (int i = 0; i < length && start + static_cast<std::size_t>(i) < Global::starsAchievedPerLevel.size(); ++i)
      if (Global::starsAchievedPerLevel[start + static_cast<std::size_t>(i)] > 0) ++total;
  }
  levelCompleted = total;
  VX_Data::SetInt("levelCompletedForQuest", total);
  return total;
}

// Copies ids only, so SetQuests can strike out finished quests without touching QuestHandler's
// lists.
void CustomQuestManager::FetchQuest() {
  for (int list = 0; list < 6; ++list)
    for (const Quest& quest : *QuestHandler::List(list)) candidates[static_cast<std::size_t>(list)].push_back(quest.id);
}

// Needs FetchQuest to have filled the candidates. A failed draw or lookup returns false with
// errorShown set, and nothing is saved, since SaveQuestData comes last.
bool CustomQuestManager::SetQuests() {
  QuestHandler::errorShown = false;
  try {
    for (int list = 0; list < 6; ++list) {
      auto& ids = candidates[static_cast<std::size_t>(list)];
      std::vector<int>& done = Completed(list);
      // As many finished ids as candidates is taken as a list played through: the record is
      // refilled with zeros and all its candidates stay open for this draw.
      if (ids.size() == done.size()) {
        done.assign(Global::kCompletedQuestIds, 0);
        continue;
      }
      for (int id : done)
        if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
    }
    std::array<int, 3> id{}, type{};
    // At most one of the first two quests is tied to the street. If neither is, the serving quest
    // is, so a set holds exactly one street quest: types 1, 2, 4 or 0, 3, 4 or 0, 2, 5. While the
    // claim lesson is still open the third type is fixed at 4, and a set may then have none.
    const bool clearHere = platform::GameRandom().Range(0, 10) >= 5;
    type[0] = clearHere ? 1 : 0;
    id[0] = Draw(candidates[static_cast<std::size_t>(type[0])], 0);
    const bool collectHere = !clearHere && platform::GameRandom().Range(0, 10) >= 5;
    type[1] = collectHere ? 3 : 2;
    id[1] = Draw(candidates[static_cast<std::size_t>(type[1])], 0);
    if (!Global::IsQuestClaimedOnBoardingDone.Get()) {
      type[2] = 4;
      if (candidates[4].empty()) throw std::out_of_range("no common serving quest");
      // The lesson uses the first remaining common serving quest, so it does not depend on chance.
      id[2] = candidates[4][0];
    } else if (clearHere || collectHere) {
      type[2] = 4;
      // Starts at 1 to leave out the first entry, the one the lesson hands out.
      id[2] = Draw(candidates[4], 1);
    } else {
      type[2] = 5;
      id[2] = Draw(candidates[5], 0);
    }
    auto& q = Global::timedQuests;
    q.currentRunningQuests.assign(id.begin(), id.end());
    q.currentRunningQuestType.assign(type.begin(), type.end());
    currentRunningQuestReward.Set(platform::GameRandom().Range(0, 3));
    // Checked before the counters are cleared and the set is saved, so a set naming an unknown
    // quest never reaches storage.
    if (!AssignQuestData()) return false;
    LocationRoundRobin();
    resetQuestProgressVariables();
    Global::SaveQuestData();
    return true;
  } catch (const std::exception& e) {
    platform::LogWarning("timed quests: no quest set could be drawn ({})", e.what());
    QuestHandler::errorShown = true;
    return false;
  }
}

// Despite its name it copies nothing: it only confirms that each slot's id can be found in its
// list.
bool CustomQuestManager::AssignQuestData() {
  for (int slot = 0; slot < Global::kQuestSlots; ++slot) {
    const int list = Global::timedQuests.currentRunningQuestType[static_cast<std::size_t>(slot)];
    if (list < 0 || list > 5) continue;
    if (!CurrentQuest(slot)) {
      platform::LogWarning("timed quests: quest {} is not in its list", Global::timedQuests.currentRunningQuests[slot]);
      QuestHandler::errorShown = true;
      return false;
    }
  }
  return true;
}

// Rebuilds the list of streets that AdvanceRotation walks. levelUnlocked is indexed by city, but
// the other two vectors are indexed by position, which counts cities backwards from the last one.
void CustomQuestManager::LocationRoundRobin() {
  const int n = Global::totalCitiesImplemented;
  auto& q = Global::timedQuests;
  q.levelUnlocked.assign(static_cast<std::size_t>(n) + 1, 0);
  q.locationUnlockedForQuest.assign(static_cast<std::size_t>(n) + 1, false);
  q.specificQuestLocation.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int c = 0; c <= n; ++c) {
    const auto start = static_cast<std::size_t>(c) * Global::kLevelsPerCity;
    int count = 0;
    for (int i = 0; i < Global::totalLevelsPerCity[static_cast<std::size_t>(c)]; ++i)
      if (Global::starsAchievedPerLevel[start + static_cast<std::size_t>(i)] > 0) ++count;
    q.levelUnlocked[static_cast<std::size_t>(c)] = count;
  }
  for (int p = 0; p <= n; ++p) {
    const int c = n - p;
    const auto at = static_cast<std::size_t>(p);
    if (Global::citiesUnlocked[static_cast<std::size_t>(c)]) q.locationUnlockedForQuest[at] = true;
    const int levels = q.levelUnlocked[static_cast<std::size_t>(c)];
    // A street qualifies when it is unlocked and has at most 39 starred levels. With n = 3,
    // position 1 stands for city 2: 12 starred levels store 2 there, while 40 store -1, which the
    // rotation passes over.
    q.specificQuestLocation[at] = q.locationUnlockedForQuest[at] && levels >= 0 && levels <= 39 ? c : -1;
  }
  // The last position is city 0, and it stays in the rotation even when the rule above has ruled
  // it out.
  q.specificQuestLocation[static_cast<std::size_t>(n)] = 0;
  currentQuestXP.Set(PlayerExperience::PL());
}

// Moves to the next position that is not -1, starting from the front again after the last. With
// places -1, 2, -1, 0 and the index at 1, position 2 is passed over and 3 is chosen; the next call
// wraps round and comes back to 1.
void CustomQuestManager::AdvanceRotation() {
  const auto& places = Global::timedQuests.specificQuestLocation;
  const int old = Global::specificQuestLocationIndex;
  int at = old;
  if (at == static_cast<int>(places.size()) - 1) at = 0;
  for (int i = std::max(at, 0); i < static_cast<int>(places.size()); ++i) {
    if (i != old && places[static_cast<std::size_t>(i)] != -1) {
      at = i;
      break;
    }
  }
  Global::specificQuestLocationIndex = at;
}

// True means a full set is in place, whether resumed or new. False covers a player without the
// feature, too few starred levels and a set that could not be drawn or found.
bool CustomQuestManager::CheckQuestUnlockCondition() {
  QuestHandler::errorShown = false;
  if (!Active()) return false;
  Global::timedQuests.isEligibleForQuest = isEligibleForQuest.Get();
  Global::LoadQuestData();
  LoadCounters();
  // Resuming needs both a stored start time and the started flag; the saved quests and counters
  // are then kept and only checked against their lists.
  if (!startQuestTimer.Get().empty() && isQuestStarted.Get()) {
    FetchQuest();
    return AssignQuestData();
  }
  if (CheckLevelsUnlocked() < kMinimumStarredLevels) return false;
  resetQuestProgressVariables();
  // A new period also starts the level-up clock again.
  Global::ResetData();
  isEligibleForQuest.Set(true);
  Global::timedQuests.isEligibleForQuest = true;
  isQuestStarted.Set(true);
  // The start time comes from the server clock, so it is stamped only with a connection; the tick
  // count restarts with it.
  if (MenuSystem::CheckInternetConnection()) {
    TimedQuestClock::tick = 0;
    const std::string now = Global::DateText(TimedQuestClock::currentServerDateTimeForQuest);
    startQuestTimer.Set(now);
    Global::serverTimeForQuest = now;
  }
  isQuestEnded.Set(false);
  FetchQuest();
  if (!SetQuests()) return false;
  // Has to follow SetQuests, which rebuilds the street list through LocationRoundRobin. A failed
  // draw returns earlier and leaves the rotation where it was.
  AdvanceRotation();
  VX_Data::SetInt("specificQuestLocationIndex", Global::specificQuestLocationIndex);
  return true;
}

// Does nothing for an inactive player, a slot out of range, or an id and kind that have no row in
// the table. A location of -1 picks the overall counter, any other value the street's.
void CustomQuestManager::CheckConditionsForQuest(int questId, std::string_view kind, int location, int target,
                                                 int slot) {
  if (!Active() || slot < 0 || slot >= Global::kQuestSlots) return;
  const auto* c = std::find_if(std::begin(kConditions), std::end(kConditions),
                               [&](const Condition& x) { return x.id == questId && x.kind == kind; });
  if (c == std::end(kConditions)) return;
  Quest* quest = CurrentQuest(slot);
  if (!quest) return;
  const CounterPair& counter = Counters()[static_cast<std::size_t>(c->counter)];
  const int value = location == -1 ? *counter.total : *counter.inLoc;
  // With a target of 20, a counter at 14 only updates the progress. At 23 the quest completes and
  // its progress is held at 20, so a row cannot show more than its target.
  if (value < target) {
    quest->currentProgress = value;
    return;
  }
  quest->isUnlocked = true;
  quest->isCompleted = true;
  Global::isQuestUnlocked[static_cast<std::size_t>(slot)] = true;
  PlayerPrefsX::SetBool("isQuestUnlocked" + std::to_string(slot), true);
  quest->currentProgress = target;
  const TimedFlag& group = GroupFlag(kind);
  // The group flag lets only the first completion of a kind in a period set Global::questId; later
  // checks of the same finished quest leave it alone. resetQuestProgressVariables lowers the flag
  // again.
  if (!group.Get()) {
    group.Set(true);
    Global::questId = questId;
  }
}

void CustomQuestManager::CheckRunningQuests() {
  if (!Active() || !isQuestStarted.Get()) return;
  // Stored before any quest is tested, so the counts are kept even when no slot has a quest to
  // check.
  StoreCounters();
  // The position is the slot, matching the order in which SetQuests draws: clearing, collecting,
  // serving.
  constexpr std::string_view kKinds[] = {"Complete", "Collect", "Serve"};
  const auto& places = Global::timedQuests.specificQuestLocation;
  const auto at = static_cast<std::size_t>(Global::specificQuestLocationIndex);
  // An index outside the list gives -1. A negative index is covered too, since the cast turns it
  // into a huge unsigned number.
  const int street = at < places.size() ? places[at] : -1;
  for (int slot = 0; slot < Global::kQuestSlots; ++slot) {
    Quest* quest = CurrentQuest(slot);
    if (!quest || quest->targetProgress.empty()) continue;
    // Odd list numbers are the street-specific ones, so the parity of the type decides which
    // counter is read.
    const bool here = Global::timedQuests.currentRunningQuestType[static_cast<std::size_t>(slot)] % 2 == 1;
    CheckConditionsForQuest(quest->id, kKinds[slot], here ? street : -1, quest->targetProgress[0], slot);
  }
}

void CustomQuestManager::StoreCounters() {
  for (const CounterPair& c : Counters()) {
    VX_Data::SetInt(c.name, *c.total);
    VX_Data::SetInt(c.nameInLoc, *c.inLoc);
  }
}

void CustomQuestManager::LoadCounters() {
  for (const CounterPair& c : Counters()) {
    *c.total = VX_Data::GetInt(c.name, 0);
    *c.inLoc = VX_Data::GetInt(c.nameInLoc, 0);
  }
}

// Zeroes the counters in memory and in storage together, so a later LoadCounters cannot bring old
// counts back. The level lists, the gift box and the three group flags start over with them.
void CustomQuestManager::resetQuestProgressVariables() {
  for (const CounterPair& c : Counters()) *c.total = *c.inLoc = 0;
  StoreCounters();
  for (std::string_view list : kLevelLists) VX_Data::SetString(list, "");
  Global::isGiftBoxClaimed.Set(false);
  questCleared1Fired.Set(false);
  questCleared2Fired.Set(false);
  questCleared3Fired.Set(false);
}

// Touches memory only; stored counters and flags remain, unlike after resetQuestProgressVariables.
void CustomQuestManager::ResetForTests() {
  for (const CounterPair& c : Counters()) *c.total = *c.inLoc = 0;
  for (auto& list : candidates) list.clear();
  levelCompleted = 0;
  Global::timedQuests = {};
}

}  // namespace kalvette
