#pragma once
// The store's pack values, read once per run from the balance document's
// section "IAP", and the product ids the purchases send to the partner.

#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

struct PurchaseValue {
  int coins = 0;
  int gems = 0;
};

struct PurchaseCatalogue {
  // Entries 0 to 4 and 6 are the store's packs 1 to 6, entry 5 the combo
  // pack, entries 7 to 9 the starter and the two offer packs.
  static inline std::vector<PurchaseValue> coinPacks;
  static inline std::vector<PurchaseValue> gemPacks;
  static inline bool parsed = false;

  // Fills both tables from "IAP" the first time it is called in a run; a
  // missing section gives two empty tables. A quoted number reads as the number.
  static void Parse(const std::string& balanceJson);
  // The entry, or an empty pack when the table does not have it.
  static PurchaseValue Coin(int entry);
  static PurchaseValue Gem(int entry);
  // Forgets the tables, for a test's clean start.
  static void Reset();

  // What the partner is asked to charge for coin or gem pack `index`.
  static std::string CoinProductId(int index);
  static std::string GemProductId(int index);
  static constexpr std::string_view kCoinProductPrefix = "Pellacott.coins";
  static constexpr std::string_view kGemProductPrefix = "Pellacott.gems";
};

}  // namespace kalvette
