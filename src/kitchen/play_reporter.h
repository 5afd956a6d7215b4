#pragma once
// The one place play is reported outward. A kitchen says what was served (an
// item, a customer done, a dessert); the reporter tells the level and game
// counters, the missions, the quests, the achievements, the events and the
// analytics, always in that order, so that a mission reading a counter sees
// it already raised.

#include <functional>
#include <map>
#include <string>

#include "kitchen/serve_profile.h"
#include "platform/component.h"

namespace kalvette {

class TimedWindow;

struct ServeReport {
  enum class What { kItem, kCustomerDone, kDessert, kDiscard };
  What what = What::kItem;
  const ServeKindProfile* kind = nullptr;
  int productId = -1;
  int price = 0;  // what this item added to the bill
  int xp = 0;
  // For a completed customer (and the order's progress for every item):
  int tip = 0;
  float delay = 0;           // seconds the customer waited for the last item
  int itemsOrdered = 0;      // as ordered
  int itemsServed = 0;       // served so far
  std::string orderedItems;  // names of the items still open
  bool angry = false;        // the customer's mood when served
  bool wearingGlasses = false;
  bool kid = false;
  bool leaves = false;   // walks out now (no dessert to wait for)
  bool accepted = true;  // a dessert the customer had ordered and was still waiting for; a discard taken
  bool broke = false;    // a discard while the level's coins stood at nothing
};

// Lives on the kitchen object, which owns the short serving windows it opens.
class PlayReporter : public platform::Component {
 public:
  enum class Stage { kCounters, kMissions, kQuests, kAchievements, kEvents, kAnalytics };

  // The street's profile, set up by the kitchen.
  const ServeProfile* profile = nullptr;
  // Told of each stage before it runs; for tools and tests.
  static inline std::function<void(Stage, const ServeReport&)> listener;

  void Report(const ServeReport& report);

 private:
  void Counters(const ServeReport& r);
  void Missions(const ServeReport& r);
  void Quests(const ServeReport& r);
  void TipsEvent(const ServeReport& r);
  void Achievements(const ServeReport& r);
  void Analytics(const ServeReport& r);
  void Open(const ServeWindow& window);

  // The kitchen's windows, by counter, made on first use; the kitchen
  // closes them at every level start.
  std::map<int*, TimedWindow*> windows;
};

// The timed quests are open to an eligible, connected player; most of their
// counters wait for the quests' lesson as well.
bool TimedQuestsOpen();
bool TimedQuestsCount();
// The timed quest's city is the street being played.
bool TimedQuestHere();

}  // namespace kalvette
