#pragma once
// How a street serves each kind of product. The shared serving sequence
// (match an order icon, bill, extend patience, tip, send the customer off)
// is the same everywhere; what follows the last item served is not: the
// counters it raises, the quest it feeds, the sound, the name it is reported
// under and what happens to the appliance it came from. A street lists its
// kinds here and the kitchen and the reporter follow the list.

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "quests/daily_quest_manager.h"
#include "shell/sound_state.h"

namespace platform {
class Node;
}

namespace kalvette {

struct ServeReport;

// The kinds of product a street serves; serving differs by kind. A dish is
// assembled on a plate and matched by the plate's product id; a dessert is
// ordered after the meal and does not count toward the order.
enum class ProductKind { dish, mainBeverage, sideBeverage, appetizer, dessert, merchandise };

// A short window opened by the first serve of a kind: every serve inside it
// adds to the counter, and when it closes the check looks at the count.
struct ServeWindow {
  int* counter;
  double seconds;
  void (*check)();
  // Only the serves of the products it takes open and count; all when unset
  // (one dish kind serves a street's every dish).
  bool (*takes)(int productId) = nullptr;
  // Above 0: no clock; the check runs at the serve that brings the count to
  // this many (the street's own clock, if any, clears the count).
  int reachAt = 0;
};

struct ServeKindProfile {
  ProductKind kind = ProductKind::dish;
  std::vector<int> ids;  // products served this way (not used for dishes)
  QuestType quest = QuestType::Dishes;
  std::optional<SoundState> sound = SoundState::SFX_PLATE_PUT_DOWN;  // none: served in silence
  // Products of this kind served with a sound of their own in place of it.
  std::vector<std::pair<int, SoundState>> soundById;
  bool countsQuickServe = true;  // a customer completed within seconds of arriving counts
  // The fast-serve and angry-customer quests of a customer this kind
  // completes count for an eligible player who has not had the quests'
  // lesson yet (the other quest counters wait for the lesson).
  bool questsBeforeLesson = false;
  // The tip achievements run for a customer this kind completes; when they
  // do, the tips quest event follows them rather than the level's tip count.
  bool checksTipAchievements = true;
  bool tipsEventAfterAchievements = false;
  std::vector<int> achievements;  // platform achievements checked on each serve
  std::vector<ServeWindow> windows;
  // The street's own counters, for every item of this kind served and for a
  // customer this kind completed.
  std::function<void(const ServeReport&)> counted;
  std::function<void(const ServeReport&)> completed;
  // Hands the source (the object hidden while its copy was held) back to
  // its appliance after a serve.
  std::function<void(platform::Node& source)> giveBack;

  bool Serves(int id) const;
  std::optional<SoundState> SoundOf(int id) const;
};

// What the dust bin does with one kind of held item: what it costs and who
// takes its source back.
enum class DiscardKind {
  sauce,    // a station's own item: its pan or slot is emptied, the item goes home
  topping,  // a copy of an endless supply: destroyed
  ready,    // a copy of a finite source (drink, side, dessert): the source's appliance takes it back
  dish,     // a plated dish: the plate is emptied
};

struct DiscardRule {
  DiscardKind kind = DiscardKind::topping;
  std::function<bool(const platform::Node& held)> takes;  // tested on the held item, in order
  std::function<int(const platform::Node& held, const platform::Node* source)> price;
  // Sauces: the pan or cooker the item came from lets go of it. Ready items:
  // the appliance takes the source back.
  std::function<void(platform::Node& item)> giveBack;
};

struct ServeProfile {
  std::vector<ServeKindProfile> kinds;
  // Seconds of patience given back, by the number of items still open.
  std::array<float, 3> increaseWaitingTime = {0, 10, 15};
  int tip = 4;
  // A street whose tip depends on the item served last and on the size of the
  // order; empty pays `tip` for everything.
  std::function<int(int lastProductId, int itemsOrdered)> tipFor;
  // A customer is quick-served when served within this many seconds.
  float quickServeSeconds = 3;
  // The window opened when a customer without dessert leaves served.
  std::vector<ServeWindow> leaveWindows;
  // Platform achievements checked for a customer served: the served ones
  // first (they also feed the daily quests), then those of tips and coins.
  std::vector<int> servedAchievements;
  std::vector<int> tipAchievements;
  // Whether its serves raise the timed quests' counters (the daily quest
  // events are sent in every street).
  bool countsTimedQuests = true;
  // The bin's rules, first match wins; an item none takes stays held.
  std::vector<DiscardRule> discards;
  // Each product's name in reports, by product id; empty keeps the last.
  std::vector<std::string_view> reportNames;

  // The kind an order icon and a delivered product make together; none
  // when they do not match. Dishes match by the plate's product id.
  const ServeKindProfile* Match(int iconId, int deliveredId, bool isDish) const;
  const ServeKindProfile* Of(ProductKind kind) const;
  // The kind a product is served as; none for one this street does not serve.
  const ServeKindProfile* For(int productId) const;
  const DiscardRule* DiscardFor(const platform::Node& held) const;
};

}  // namespace kalvette
