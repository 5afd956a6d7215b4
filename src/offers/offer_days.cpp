/*
 * Builds the day-by-day tables of two dated offers and serves the pack they feature. Each table
 * has one entry per day, keyed by the day number as text, with a row for payers and a row for
 * non-payers; packs and percents stand in parallel lists, coin pack before gem pack.
 * FeaturedOfferId finds a row through RowFor and turns its first pack into an id, while
 * BuyFeaturedPack passes an id on to the store. The tables are built afresh on each call.
 */
#include "offers/offer_day.h"

namespace kalvette {
namespace {

using P = PackRequested;
using Payer = InAppPurchaseScript::TypeOfPayer;

// The bonus grows as the holiday nears: a half more for the first ten days,
// three quarters more for the next week and double in the last days.
int ChristmasPercent(int day) { return day < 10 ? 50 : day < 17 ? 75 : 100; }

}  // namespace

int FeaturedOfferId(const std::vector<OfferDay>& days, int day, int (*idOf)(PackRequested)) {
  // -1 means "no day" on the way in and "no offer" on the way out, so a caller must test the
  // result before using it as an id.
  if (day == -1) return -1;
  const PayerType* row = RowFor(days, day);
  // The empty test has to come before front(), which is undefined on an empty vector.
  if (!row || row->offerPack.empty()) return -1;
  return idOf(row->offerPack.front());
}

void BuyFeaturedPack(int id, bool gems) {
  // Ids other than 2 and 4 are dropped silently; `gems` then picks which store call gets the id.
  if (id != 2 && id != 4) return;
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  if (!store) return;
  if (gems) {
    store->PurchaseGemItem(id);
  } else {
    store->PurchaseCoinItem(id);
  }
}

std::vector<OfferDay> ChristmasOfferDays() {
  std::vector<OfferDay> days;
  for (int d = 0; d <= 20; ++d) {
    const int percent = ChristmasPercent(d);
    PayerType payer{
        Payer::Payer, "payer", {P::christmasOffer_coinpack5, P::christmasOffer_gempack5}, {percent, percent}, {},
        {},           {},      {"christmasOffer_coinpack5", "christmasOffer_gempack5"}};
    PayerType nonPayer{Payer::NonPayer,
                       "nonpayer",
                       {P::christmasOffer_coinpack3, P::christmasOffer_gempack3},
                       {percent, percent},
                       {},
                       {},
                       {},
                       {"christmasOffer_coinpack3", "christmasOffer_gempack3"}};
    // From the eleventh day the smaller packs join in the store only.
    if (d >= 10) {
      // These assignments replace the store-only lists, so they must run before the append below.
      // On day 18 the payers' packs end up as coinpack4, gempack4, coinpack3, gempack3 with the
      // percents 40, 40, 60, 60.
      payer.offerPackInStoreOnly = {P::christmasOffer_coinpack4, P::christmasOffer_gempack4};
      payer.storeOnlyOfferPercent = {40, 40};
      nonPayer.offerPackInStoreOnly = {P::christmasOffer_coinpack2, P::christmasOffer_gempack2};
      nonPayer.storeOnlyOfferPercent = {40, 40};
    }
    // And in the last four days the payers' middle pack too.
    if (d >= 17) {
      payer.offerPackInStoreOnly.insert(payer.offerPackInStoreOnly.end(),
                                        {P::christmasOffer_coinpack3, P::christmasOffer_gempack3});
      payer.storeOnlyOfferPercent.insert(payer.storeOnlyOfferPercent.end(), {60, 60});
    }
    days.push_back({std::to_string(d), {payer, nonPayer}});
  }
  return days;
}

std::vector<OfferDay> SummerOfferDays() {
  std::vector<OfferDay> days;
  for (int d = 0; d <= 10; ++d) {
    // Days 0 to 4 give 50 and days 5 to 10 give 100.
    const int percent = d < 5 ? 50 : 100;
    PayerType payer{Payer::Payer,
                    "payer",
                    {P::chineseOffer_coinPack5, P::chineseOffer_gemPack5},
                    {percent, percent},
                    {P::chineseOffer_coinPack6, P::chineseOffer_gemPack6},
                    {30, 30},
                    {},
                    {"chineseOffer_coinPack5", "chineseOffer_gemPack5"}};
    PayerType nonPayer{Payer::NonPayer,
                       "nonpayer",
                       {P::chineseOffer_coinPack3, P::chineseOffer_gemPack3},
                       {percent, percent},
                       {P::chineseOffer_coinPack3, P::chineseOffer_gemPack3},
                       {percent, percent},
                       {12000, 120},
                       {"chineseOffer_coinPack3", "chineseOffer_gemPack3"}};
    // Assigned before the append below, which would otherwise be overwritten: from day 3 the
    // payers' values read 60000, 600, 30000, 300.
    payer.storeOnlyOfferValue = {60000, 600};
    // From the fourth day a second pair joins the store: for payers the large
    // packs, for non-payers the small ones.
    if (d >= 3) {
      // Packs, percents and values each grow by two here, coin entry first, so the three lists
      // stay in step.
      payer.offerPackInStoreOnly.insert(payer.offerPackInStoreOnly.end(),
                                        {P::chineseOffer_coinPack4, P::chineseOffer_gemPack4});
      payer.storeOnlyOfferPercent.insert(payer.storeOnlyOfferPercent.end(), {40, 40});
      payer.storeOnlyOfferValue.insert(payer.storeOnlyOfferValue.end(), {30000, 300});
      nonPayer.offerPackInStoreOnly.insert(nonPayer.offerPackInStoreOnly.end(),
                                           {P::chineseOffer_coinPack2, P::chineseOffer_gemPack2});
      nonPayer.storeOnlyOfferPercent.insert(nonPayer.storeOnlyOfferPercent.end(), {60, 60});
      nonPayer.storeOnlyOfferValue.insert(nonPayer.storeOnlyOfferValue.end(), {5000, 50});
    }
    days.push_back({std::to_string(d), {payer, nonPayer}});
  }
  return days;
}

}  // namespace kalvette
