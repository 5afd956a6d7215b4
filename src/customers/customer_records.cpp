#include "customers/customer_records.h"

#include <array>

namespace kalvette {
namespace {

// The pasta street's dishes as the reports name them, by product id.
constexpr std::array<std::string_view, 12> kPastaNames = {"pasta_redsauce",
                                                          "pasta_redsauce_cheese",
                                                          "pasta_redsauce_olive",
                                                          "pasta_redsauce_olive_cheese",
                                                          "expesso_coffee",
                                                          "pasta_whitesauce",
                                                          "pasta_whitesauce_basil",
                                                          "garlic_bread",
                                                          "lemon_iced_tea",
                                                          "peach_iced_tea",
                                                          "bruschetta",
                                                          "cheese_cake"};

std::string JoinNames(std::span<const int> ids) {
  std::string joined;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) joined += ',';
    joined += PastaItemName(ids[i]);
  }
  return joined;
}

}  // namespace

std::string_view PastaItemName(int productId) {
  if (productId < 0 || productId >= static_cast<int>(kPastaNames.size())) return {};
  return kPastaNames[static_cast<size_t>(productId)];
}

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
