#pragma once
// What one card of the kitchen upgrade screen shows now, worked out from the
// street's card table, the catalogue row it buys, the stored unlocks and the
// wallet. The screen's view only draws this; every decision about locks,
// caps, prices and the effect texts is made here.

#include <string>
#include <vector>

#include "startup/upgrade_manager.h"
#include "upgrades/street_cards.h"

namespace kalvette {

struct CardFace {
  bool hidden = false;      // no catalogue row behind the card
  bool autoCooked = false;  // worked by the automatic cooker while it is on: not shown, not counted
  bool locked = false;
  bool maxed = false;
  int level = 0;
  int cap = 3;
  int unlockLevel = 0;
  std::string lockNote;              // what opens a locked card, in the current language
  UpgradePrice price;                // of the next level; zero when maxed
  bool affordable = false;           // the wallet covers the next level's real price
  std::string picture;               // the next level's picture, or the last one's when maxed
  std::vector<std::string> effects;  // filled effect lines, in the current language
  // The dessert card: the early unlock while locked, the refill while its stand is empty.
  bool unlockOffer = false;
  int unlockGems = 0;
  bool refillOffer = false;
  int refillGems = 0;
  bool faster = false;  // the card's "Faster" note shows
};

// The card table of a street, or none while its screen is not built.
const StreetCards* CardsOf(int city);

// The level at which a card stops: its own cap, or its row's maximum when
// that is lower (a document that disagrees with the card never sells a level
// the kitchen has no figures for).
int CardCap(const UpgradeCard& card, int city);
int CardLevel(const UpgradeCard& card, int city);
bool CardUnlocked(const UpgradeCard& card);
// Whether the automatic cooker is on and works this card's appliance.
bool CardReplacedByCooker(const UpgradeCard& card, const StreetCards& street);
// The next level's price, or none at the card's cap.
std::optional<UpgradePrice> CardPrice(const UpgradeCard& card, int city);

// The dessert a dessert card sells, found by the card's row; none for any other card.
const StreetDessert* DessertOfCard(const UpgradeCard& card, const StreetCards& street);

// The refill price of the dessert at its row's level.
int DessertRefillGems(const StreetDessert& dessert, int city);
int DessertUnlockGems(const StreetDessert& dessert, int city);

CardFace DescribeCard(const UpgradeCard& card, const StreetCards& street, int city);

// What the kitchen screen of a street offers now: the cards of each tab the
// wallet lets the player act on (the cooker's offer counts with the
// appliances), and whether any card still has a level to buy.
struct KitchenOffer {
  int appliances = 0;
  int ingredients = 0;
  bool levelsLeft = false;
};
KitchenOffer CountKitchenOffer(int city);

}  // namespace kalvette
