/*
 * Works out what the kitchen upgrade cards show by reading the catalogue and the wallet afresh on
 * each call, keeping nothing between calls. ViewOf turns a kind, city and row into one common
 * view, and the level, cap and price functions read from that. DescribeCard puts their answers
 * together into a CardFace, and CountKitchenOffer runs it over a street's cards to total what each
 * tab offers. A result is therefore a snapshot, to be asked for again after a purchase.
 */
#include "upgrades/upgrade_cards.h"

#include <algorithm>

#include "kitchen/street.h"
#include "level/game_manager.h"
#include "shell/localization.h"
#include "upgrades/cooker_offer.h"

namespace kalvette {

namespace {

using Kind = Global::KitchenUpgradeKind;

// The fields of a catalogue row the cards read, whatever its kind.
struct RowView {
  int level = 0;
  int max = 0;
  int unlockLevel = 0;
  const std::vector<int>* coins = nullptr;
  const std::vector<int>* gems = nullptr;
  const std::vector<int>* xp = nullptr;
  const std::vector<int>* price = nullptr;     // ingredients and products
  const std::vector<int>* capacity = nullptr;  // appliances
  const std::vector<int>* seconds = nullptr;   // appliances
};

// Bounds-checks both indexes, so an unknown city or row gives null instead of reading past a list.
// Both early returns cast their null because a deduced return type must be the same in every
// return. The pointer leads into the catalogue's own list and is good only while that list is not
// resized.
template <typename Tables, typename Member>
auto* RowIn(Tables& tables, Member rows, int city, int row) {
  using RowType = typename std::remove_reference_t<decltype(tables[0].*rows)>::value_type;
  if (city < 0 || city >= static_cast<int>(tables.size())) return static_cast<RowType*>(nullptr);
  auto& list = tables[static_cast<std::size_t>(city)].*rows;
  if (row < 0 || row >= static_cast<int>(list.size())) return static_cast<RowType*>(nullptr);
  return &list[static_cast<std::size_t>(row)];
}

// The view borrows the row's lists instead of copying them, so it must not outlive the row. Price,
// capacity and seconds stay null here for ViewOf to fill according to the kind.
template <typename Row>
RowView Common(const Row& r) {
  return {.level = r.upgradeLevel,
          .max = r.maxUpgradeLevel,
          .unlockLevel = r.unlockLevel,
          .coins = &r.upgradeCostCoins,
          .gems = &r.upgradeCostGolds,
          .xp = &r.xpRewarded};
}

std::optional<RowView> ViewOf(Kind kind, int city, int row) {
  switch (kind) {
    case Kind::kIngredient:
      if (auto* r = RowIn(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city,
                          row)) {
        RowView v = Common(*r);
        v.price = &r->price;
        return v;
      }
      break;
    case Kind::kProduct:
      if (auto* r = RowIn(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city, row)) {
        RowView v = Common(*r);
        v.price = &r->price;
        return v;
      }
      break;
    case Kind::kAppliance:
      if (auto* r =
              RowIn(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city, row)) {
        RowView v = Common(*r);
        v.capacity = &r->capacity;
        v.seconds = &r->preprationTime;
        return v;
      }
      break;
  }
  return std::nullopt;
}

// A null list, a negative index and an index past the end all read as 0, so callers need no checks
// of their own.
int At(const std::vector<int>* list, int i) {
  if (!list || i < 0 || i >= static_cast<int>(list->size())) return 0;
  return (*list)[static_cast<std::size_t>(i)];
}

// On the last entry the next one reads as 0, so {3, 5} at level 1 counts as moving. Both callers
// test for the maxed level first for that reason.
bool Moves(const std::vector<int>* values, int level) { return At(values, level) != At(values, level + 1); }

// A figure that changes with the level: "now → next" below the top; "now" alone at the top
// and where the next level leaves it as it is, so a card never offers "3 → 3".
std::string Figure(const char* key, const char* nextKey, const std::vector<int>* values, int level, bool maxed) {
  if (maxed || !Moves(values, level)) return Localization::Format(key, {std::to_string(At(values, level))});
  return Localization::Format(nextKey, {std::to_string(At(values, level)), std::to_string(At(values, level + 1))});
}

// Looks at the whole list, not just the current step: {3, 3, 5} varies even at level 0, where
// Figure then shows a plain 3. A list with fewer than two entries never varies, so it gets no
// line.
bool Varies(const std::vector<int>* values) {
  return values && values->size() > 1 &&
         std::any_of(values->begin(), values->end(), [&](int v) { return v != values->front(); });
}

std::vector<std::string> Effects(const UpgradeCard& card, const RowView& row, int level, bool maxed) {
  std::vector<std::string> lines;
  if (card.kind == Kind::kAppliance) {
    if (Varies(row.capacity) && card.capacityIsPrice) {
      lines.push_back(Figure("upgSells", "upgSellsNext", row.capacity, level, maxed));
    } else if (Varies(row.capacity)) {
      // A run of slots that ends at the capacity holds as many as it spans.
      std::vector<int> held = *row.capacity;
      // With countsFrom 1, capacities {3, 4, 6} become {2, 3, 5}, so level 0 reads "2 → 3". The
      // shift is made on a copy, which leaves the catalogue's figures alone.
      for (int& v : held) v = std::max(0, v - card.countsFrom);
      lines.push_back(Figure("upgHolds", "upgHoldsNext", &held, level, maxed));
    }
    if (Varies(row.seconds) && card.timeIsPrice)
      lines.push_back(Figure("upgSells", "upgSellsNext", row.seconds, level, maxed));
    else if (Varies(row.seconds))
      lines.push_back(Figure("upgReady", "upgReadyNext", row.seconds, level, maxed));
    // A level that moves no figure but has its own drawing is bought for its look,
    // which the card's picture already shows.
    const bool drawn = level + 1 < card.drawnLevels;
    if (!maxed && drawn && !Moves(row.capacity, level) && !Moves(row.seconds, level))
      lines.push_back(Localization::Get("upgNewLook"));
  } else if (Varies(row.price)) {
    lines.push_back(Figure("upgSells", "upgSellsNext", row.price, level, maxed));
  }
  return lines;
}

// Both currencies must suffice, since a price may ask for either or both. The xp is a reward and
// plays no part.
bool Covers(const UpgradePrice& p) { return GameManager::TC() >= p.coins && GameManager::TG() >= p.gems; }

}  // namespace

const StreetCards* CardsOf(int city) {
  const Street* street = Street::Of(city);
  return street ? street->Cards() : nullptr;
}

// Without a catalogue row the cap is 0, so there is no level to sell.
int CardCap(const UpgradeCard& card, int city) {
  const auto row = ViewOf(card.kind, city, card.row);
  if (!row) return 0;
  return std::min(card.cap, row->max);
}

int CardLevel(const UpgradeCard& card, int city) {
  const auto row = ViewOf(card.kind, city, card.row);
  return row ? row->level : 0;
}

bool CardUnlocked(const UpgradeCard& card) { return !card.unlocked || card.unlocked(); }

bool CardReplacedByCooker(const UpgradeCard& card, const StreetCards& street) {
  if (card.kind != Kind::kAppliance || !street.cooker) return false;
  const StreetCooker& c = *street.cooker;
  // Owning the cooker is not enough: while it is switched off, the appliance's card counts again.
  if (!c.unlocked->Get() || !c.enabled->Get()) return false;
  return std::find(c.replacedRows.begin(), c.replacedRows.end(), card.row) != c.replacedRows.end();
}

std::optional<UpgradePrice> CardPrice(const UpgradeCard& card, int city) {
  const auto row = ViewOf(card.kind, city, card.row);
  if (!row || row->level >= CardCap(card, city)) return std::nullopt;
  // Cost lists are indexed by the level being bought: going from level 1 to 2 reads entry 2. Entry
  // 0 is never a level's price here; DessertUnlockGems reads it as the unlock's.
  const int next = row->level + 1;
  return UpgradePrice{At(row->coins, next), At(row->gems, next), At(row->xp, next)};
}

const StreetDessert* DessertOfCard(const UpgradeCard& card, const StreetCards& street) {
  if (!card.dessert) return nullptr;
  for (const auto* d : {&street.dessert, &street.endlessDessert}) {
    // Returns the street's own object, not a copy, because OnUnlockDessert compares its address to
    // recognise the endless dessert.
    if (*d && (*d)->row == card.row) return &**d;
  }
  return nullptr;
}

// Unlike a level's price, this reads the entry of the current level, falling back to entry 0 when
// the row is missing.
int DessertRefillGems(const StreetDessert& dessert, int city) {
  const auto row = ViewOf(Kind::kProduct, city, dessert.row);
  return At(dessert.refillCost, row ? row->level : 0);
}

int DessertUnlockGems(const StreetDessert& dessert, int city) {
  const auto row = ViewOf(Kind::kProduct, city, dessert.row);
  return row ? At(row->gems, 0) : 0;
}

// The order matters: the general lock note and affordability are set first, and the dessert block
// at the end may replace them. On a dessert card, affordable then speaks of the unlock or the
// refill, not the next level.
CardFace DescribeCard(const UpgradeCard& card, const StreetCards& street, int city) {
  CardFace face;
  const auto row = ViewOf(card.kind, city, card.row);
  if (!row) {
    face.hidden = true;
    return face;
  }
  face.autoCooked = CardReplacedByCooker(card, street);
  face.level = row->level;
  face.cap = CardCap(card, city);
  face.unlockLevel = row->unlockLevel;
  face.locked = !CardUnlocked(card);
  if (face.locked) face.lockNote = Localization::Format("itemUnlockLvl", {std::to_string(face.unlockLevel)});
  // A stored level above the cap also counts as maxed, matching the test in CardPrice.
  face.maxed = face.level >= face.cap;
  const int shownLevel = face.maxed ? face.level : face.level + 1;
  // With 3 drawn levels the suffixes run from 0 to 2, so level 2 under a cap of 3 still shows
  // picture 2. The inner max keeps the upper bound from falling below 0 when nothing is drawn,
  // which std::clamp does not allow.
  face.picture = card.picture + std::to_string(std::clamp(shownLevel, 0, std::max(card.drawnLevels - 1, 0)));
  if (const auto price = CardPrice(card, city)) {
    face.price = *price;
    face.affordable = !face.locked && Covers(*price);
  }
  face.effects = Effects(card, *row, face.level, face.maxed);
  face.faster = card.kind == Kind::kAppliance && card.fasterNote && face.level != 1;

  if (const StreetDessert* dessert = DessertOfCard(card, street)) {
    const StreetDessert& d = *dessert;
    if (face.locked) {
      // Lit only when the gems cover what the unlock really charges.
      face.unlockOffer = true;
      // Beside its gem button the card says whether the level would open it for free, or nothing but gems will.
      face.lockNote = d.opensByLevel ? Localization::Format("dessertFreeAtLvl", {std::to_string(face.unlockLevel)})
                                     : Localization::Get("dessertGemsOnly");
      face.unlockGems = DessertUnlockGems(d, city);
      face.affordable = GameManager::TG() >= face.unlockGems;
    } else if (d.stock && d.refillCost && d.stock->Get() <= 0) {
      face.refillOffer = true;
      face.refillGems = DessertRefillGems(d, city);
      face.affordable = GameManager::TG() >= face.refillGems;
    }
  }
  return face;
}

KitchenOffer CountKitchenOffer(int city) {
  KitchenOffer offer;
  const StreetCards* cards = CardsOf(city);
  if (!cards) return offer;
  for (const UpgradeCard& card : cards->cards) {
    const CardFace face = DescribeCard(card, *cards, city);
    if (face.hidden) continue;
    // Taken before the skip below, so cards that are locked, too dear or worked by the cooker
    // still count as having levels left.
    offer.levelsLeft = offer.levelsLeft || !face.maxed;
    // The cooker does that appliance's work, so its card is no reason to visit the screen.
    if (!face.affordable || face.autoCooked) continue;
    (card.kind == Kind::kAppliance ? offer.appliances : offer.ingredients) += 1;
  }
  // The cooker has no card in the table, so its offer is added separately, and only while its time
  // runs and the gems cover it.
  if (cards->cooker && CookerTimeLeft(*cards->cooker) && GameManager::TG() >= cards->cooker->gems) ++offer.appliances;
  return offer;
}

}  // namespace kalvette
