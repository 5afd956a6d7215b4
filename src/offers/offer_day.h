#pragma once
// The rows of a dated offer: one per day of its window, and in each one row
// for payers (index 0) and one for non-payers (index 1), naming the packs
// sold that day and their bonus percents.

#include <string>
#include <vector>

#include "store/in_app_purchase_script.h"
#include "store/pack_requested.h"

namespace kalvette {

struct PayerType {
  InAppPurchaseScript::TypeOfPayer typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
  std::string type;
  std::vector<PackRequested> offerPack;  // the first one is the day's featured pack
  std::vector<int> offerPercent;
  std::vector<PackRequested> offerPackInStoreOnly;
  std::vector<int> storeOnlyOfferPercent;
  std::vector<int> storeOnlyOfferValue;
  std::vector<std::string> sku_offer;
};

struct OfferDay {
  std::string day;
  std::vector<PayerType> payerType;
};

// Which row of a day a player reads: 1 for a non-payer, 0 for every payer.
inline int PayerRow() { return InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer ? 1 : 0; }

// The row of `day` for the current player, or nothing outside the table.
inline const PayerType* RowFor(const std::vector<OfferDay>& days, int day) {
  if (day < 0 || day >= static_cast<int>(days.size())) return nullptr;
  const std::vector<PayerType>& rows = days[static_cast<std::size_t>(day)].payerType;
  const int row = PayerRow();
  return row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}

// The store pack of the day's featured pack, by the offer's own mapping; -1 without a row or a pack.
int FeaturedOfferId(const std::vector<OfferDay>& days, int day, int (*idOf)(PackRequested));
// A popup's buy button: the coin or gem pack of that store index, for the ids 2 and 4 only.
void BuyFeaturedPack(int id, bool gems);

// The shipped tables: 21 Christmas days (12 December to 1 January) and 11
// summer days.
std::vector<OfferDay> ChristmasOfferDays();
std::vector<OfferDay> SummerOfferDays();

}  // namespace kalvette
