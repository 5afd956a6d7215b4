#pragma once
// What a street puts on its kitchen upgrade screen: one card per upgradable
// appliance, ingredient and product it shows, each naming its catalogue row,
// its title, its picture per level, the level at which the card stops and
// the stored flag that unlocks it; the street's dessert, which can be
// unlocked early and refilled for gems; and its automatic-cooker offer. The
// street's folder fills one of these and its descriptor hands it out, so the
// screen never asks which street it is on.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/stored.h"
#include "state/stored_cookers.h"
#include "state/stored_upgrades.h"

namespace kalvette {

struct UpgradeCard {
  Global::KitchenUpgradeKind kind = Global::KitchenUpgradeKind::kAppliance;
  int row = 0;                     // the catalogue row the card buys
  std::string title;               // text key
  std::string picture;             // sprite stem; the level is appended ("coffeeMachine_2")
  int cap = 3;                     // the level at which the card is finished
  int drawnLevels = 4;             // levels the art has; later levels show the last drawn
  std::function<bool()> unlocked;  // empty: always open
  bool dessert = false;            // the street's dessert card (see StreetDessert)
  bool timeIsPrice = false;        // the row's time column holds the price a plate or tray starts from
  int countsFrom = 0;              // an appliance whose capacity is an end slot: its first slot
  bool capacityIsPrice = false;    // an appliance whose capacity is what it adds to a dish's price
  bool fasterNote = false;         // an appliance whose card says "Faster" at every level but the first
};

// A dessert's stored stock, under whichever scrambling its key has always
// been saved with.
struct DessertStock {
  const Stored<ScrambledB>* b = nullptr;
  const Stored<ScrambledA>* a = nullptr;
  DessertStock() = default;
  DessertStock(const Stored<ScrambledB>* stock) : b(stock) {}  // NOLINT: either key reads as a stock
  DessertStock(const Stored<ScrambledA>* stock) : a(stock) {}  // NOLINT
  int Get() const { return b ? b->Get() : a ? a->Get() : 0; }
  void Set(int count) const {
    if (b) b->Set(count);
    if (a) a->Set(count);
  }
  explicit operator bool() const { return a || b; }
  const DessertStock* operator->() const { return this; }
};

// The dessert: unlocked early for the gems of its row's level 0, refilled to
// a full stand for the gems of its refill table at the row's level. A
// dessert whose stand never runs out has no stock and no refill table: its
// unlock is all there is to buy.
struct StreetDessert {
  int row = 0;  // product row
  const Stored<ScrambledA>* unlockedFlag = nullptr;
  DessertStock stock;
  const std::vector<int>* refillCost = nullptr;
  int fullStock = 8;
  std::string refilledOnceKey;  // stored flag set by the first refill
  std::string reportName;       // the unlock's spend report item name
  std::string refillName;       // the refill's item name; empty: the unlock's
  std::string spendTail;        // the end of the refill report's long name
  bool opensByLevel = true;     // the kitchen opens it free at its row's level; if not, gems alone do
};

// The automatic cooker: offered for a limited window once the street's first
// levels are all starred, bought for gems, then switched on and off. While
// on it works the appliance rows it replaces, whose cards stay on the screen
// but no longer count towards the appliances tab's mark.
struct StreetCooker {
  const Stored<Flag>* unlocked = nullptr;
  const Stored<Flag>* purchased = nullptr;
  const Stored<Flag>* enabled = nullptr;
  const Stored<Flag>* offerEnded = nullptr;
  int starredLevelsNeeded = 0;
  int gems = 0;
  int xp = 0;
  std::string startDateKey;               // stored text of the moment the offer opened
  std::vector<int> replacedRows;          // appliance rows it works
  std::string picture;                    // sprite of the cooker on its card
  std::string reportName;                 // the spend report's item name
  std::string ctaSource = "AutoCooker_";  // what a gem shortage names to the store
  double offerHours = 72;
  bool checkedAfterLevels = true;  // the level result looks for the offer too, not only the screen
};

// A street's cooker offer: its flags, the key of its start time and its
// figures are the street's row of the game's cooker table; `look` says only
// which rows it works and how it shows. Nothing for a street without one.
inline std::optional<StreetCooker> CookerOffer(int city, StreetCooker look) {
  const Global::AutoCooker* row = Global::AutoCookerOf(city);
  if (!row) return std::nullopt;
  look.unlocked = &row->unlocked;
  look.purchased = &row->purchased;
  look.enabled = &row->enabled;
  look.offerEnded = &row->timerEnd;
  look.starredLevelsNeeded = row->threshold;
  look.gems = row->gemPrice;
  look.xp = row->experience;
  look.startDateKey = std::string(row->dateKey);
  return look;
}

// A card's unlock test: reads the stored flag each time the screen asks, so
// a flag set while the screen is open shows at once.
inline std::function<bool()> UnlockedWhen(const Stored<ScrambledA>& flag) {
  return [&flag] { return flag.Get() != 0; };
}
inline std::function<bool()> UnlockedWhen(const Stored<Flag>& flag) {
  return [&flag] { return flag.Get(); };
}

struct StreetCards {
  std::vector<UpgradeCard> cards;  // in screen order; appliances first
  std::optional<StreetDessert> dessert;
  // A second dessert sold once and never refilled (the pasta street's bruschetta).
  std::optional<StreetDessert> endlessDessert;
  std::optional<StreetCooker> cooker;
};

}  // namespace kalvette
