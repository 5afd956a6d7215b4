/*
 * Moves the timed quest arrays between memory and the key-value store, and clears them for a new
 * period. Each array element has its own key, and a template argument picks how it is stored:
 * ScrambledB, Int or Flag. Saving and loading have to use the same kind and the same name for an
 * array, or the value read back is not the one written. The three public functions first ask
 * Active and then work on the shared timedQuests.
 */
#include "state/quest_data.h"

#include <string>
#include <string_view>

#include "state/run_context.h"
#include "state/session_state.h"
#include "state/state_hooks.h"
#include "state/stored.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"

namespace kalvette::Global {
namespace {

// The index follows the name with no separator: "levelUnlocked" and 2 give "levelUnlocked2".
std::string Key(std::string_view name, std::size_t index) { return std::string(name) + std::to_string(index); }

bool Active() { return shouldActivateQuestForPlayer.Get() && timedQuests.isEligibleForQuest; }

template <typename Kind, typename Values>
void SaveAll(const Values& values, std::string_view name) {
  // No length is stored, so the current size of the vector decides how many keys are written; an
  // empty one writes none.
  for (std::size_t i = 0; i < values.size(); ++i) Kind::Write(Key(name, i), values[i]);
}

template <typename Kind, typename Values>
void LoadAll(Values& values, std::string_view name, typename Kind::Default fallback) {
  // Assigning by index also works for std::vector<bool>, whose elements are proxies that auto&
  // cannot bind to.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = Kind::Read(Key(name, i), fallback);
}

// The six completed-id arrays with their names, in the order they are stored.
template <typename F>
void ForEachCompleted(TimedQuestArrays& q, F f) {
  // The text is the prefix of the stored keys; changing it makes saved ids unreachable, even if
  // the member keeps its name.
  f(q.completedClearCommonQuestID, "completedClearCommonQuestID");
  f(q.completedClearSpecificQuestID, "completedClearSpecificQuestID");
  f(q.completedCollectCommonQuestID, "completedCollectCommonQuestID");
  f(q.completedCollectSpecificQuestID, "completedCollectSpecificQuestID");
  f(q.completedServeCommonQuestID, "completedServeCommonQuestID");
  f(q.completedServeSpecificQuestID, "completedServeSpecificQuestID");
}

}  // namespace

void SaveQuestData() {
  if (!Active()) return;
  TimedQuestArrays& q = timedQuests;
  SaveAll<ScrambledB>(q.currentRunningQuests, "currentRunningQuests");
  SaveAll<ScrambledB>(q.currentRunningQuestType, "currentRunningQuestType");
  SaveAll<Int>(q.levelUnlocked, "levelUnlocked");
  SaveAll<Flag>(q.locationUnlockedForQuest, "locationUnlockedForQuest");
  SaveAll<Int>(q.specificQuestLocation, "specificQuestLocation");
  ForEachCompleted(q, [](const std::vector<int>& ids, std::string_view name) { SaveAll<ScrambledB>(ids, name); });
  VX_Data::Save();
}

void LoadQuestData() {
  if (!Active()) return;
  TimedQuestArrays& q = timedQuests;
  LoadAll<ScrambledB>(q.currentRunningQuests, "currentRunningQuests", -1);
  LoadAll<ScrambledB>(q.currentRunningQuestType, "currentRunningQuestType", -1);
  // LoadAll fills only elements that exist, and levelUnlocked and locationUnlockedForQuest start
  // with none, so without this sizing a first load would read nothing into them. The zeros are
  // placeholders: a missing levelUnlocked element ends as -1.
  q.levelUnlocked.assign(kQuestCities, 0);
  q.locationUnlockedForQuest.assign(kQuestCities, false);
  q.specificQuestLocation.assign(kQuestCities, 0);
  LoadAll<Int>(q.levelUnlocked, "levelUnlocked", -1);
  LoadAll<Flag>(q.locationUnlockedForQuest, "locationUnlockedForQuest", false);
  LoadAll<Int>(q.specificQuestLocation, "specificQuestLocation", -1);
  LoadAll<Flag>(isQuestClaimed, "isQuestClaimed", false);
  LoadAll<Flag>(isQuestUnlocked, "isQuestUnlocked", false);
  specificQuestLocationIndex = Int::Read("specificQuestLocationIndex", 0);
  ForEachCompleted(q, [](std::vector<int>& ids, std::string_view name) { LoadAll<ScrambledB>(ids, name, -1); });
  // Called last, so the hook finds the arrays already loaded.
  if (StateHooks::questDataLoaded) StateHooks::questDataLoaded();
}

void ResetQuestData() {
  if (!Active()) return;
  // Runs before the clearing below, while the arrays still hold the old quests.
  if (StateHooks::showQuestCallout) StateHooks::showQuestCallout();
  TimedQuestArrays& q = timedQuests;
  q.currentRunningQuests.assign(kQuestSlots, 0);
  q.currentRunningQuestType.assign(kQuestSlots, 0);
  q.levelUnlocked.assign(kQuestCities, 0);
  ForEachCompleted(q, [](std::vector<int>& ids, std::string_view) { ids.assign(kCompletedQuestIds, 0); });
  for (std::size_t i = 0; i < q.locationUnlockedForQuest.size(); ++i) {
    Flag::Write(Key("locationUnlockedForQuest", i), false);
    q.locationUnlockedForQuest[i] = false;
  }
  // The quest manager clears its current quests and its counters.
  if (StateHooks::resetQuestCounters) StateHooks::resetQuestCounters();
  isGiftBoxClaimed.Set(false);
  for (std::size_t i = 0; i < isQuestClaimed.size(); ++i) {
    isQuestClaimed[i] = false;
    Flag::Write(Key("isQuestClaimed", i), false);
    isQuestUnlocked[i] = false;
    Flag::Write(Key("isQuestUnlocked", i), false);
  }
}

}  // namespace kalvette::Global
