/*
 * Builds one customer record from loaded level data, including a readable list of the ordered
 * dishes' names. The constructor copies the ids into the record and hands the same ids to a
 * helper, which asks the kitchen streets for each name and joins the names with commas.
 */
#include "customers/customer_records.h"

#include "kitchen/street.h"

namespace kalvette {
namespace {

// An id that no street owns adds no name but keeps its comma, so three ids with an unknown middle
// one give "A,,C". No ids give an empty string.
std::string JoinNames(std::span<const int> ids) {
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) joined += ',';
    if (const Street* street = Street::OfProduct(ids[i])) joined += street->ItemName(ids[i]);
  }
  return joined;
}

}  // namespace

// The ids need to live only until this returns.
CustomerDetail::CustomerDetail(int id, int numberOfItemOrdered, float waitingTime, float spawnTime,
                               std::span<const int> itemIDs, bool isSpawned, bool isOrdered, bool isServed,
                               bool isWaitingTimeOver, int billAmount, int tipAmount, bool isCoinCollected, int xp,
                               float tipTimeIncreased, bool isOrderedSpecialItem, bool isServedSpecialItem,
                               int specialItemID, bool isWaitingTimeOverForSpecialItem)
    : id(id),
      numberOfItemOrdered(numberOfItemOrdered),
      waitingTime(waitingTime),
      spawnTime(spawnTime),
      itemID(itemIDs.begin(), itemIDs.end()),
      isSpawned(isSpawned),
      isOrdered(isOrdered),
      isServed(isServed),
      isWaitingTimeOver(isWaitingTimeOver),
      billAmount(billAmount),
      tipAmount(tipAmount),
      isCoinCollected(isCoinCollected),
      xp(xp),
      tipTimeIncreased(tipTimeIncreased),
      isOrderedSpecialItem(isOrderedSpecialItem),
      isServedSpecialItem(isServedSpecialItem),
      specialItemID(specialItemID),
      itemName(JoinNames(itemIDs)),
      isWaitingTimeOverForSpecialItem(isWaitingTimeOverForSpecialItem) {}

}  // namespace kalvette
