#pragma once
// The purchase controller: starts a coin or gem pack payment with the
// partner's plug-in, takes the confirmation, grants the pack and only then
// marks the order finished. It lives on the bridge's kept object, so a
// payment confirmed while the player moves between screens still finds it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "state/stored.h"
#include "store/offer_stack.h"
#include "store/pack_requested.h"
#include "store/purchase_catalogue.h"

namespace kalvette {

class IAPMenuUIElements;

class InAppPurchaseScript : public platform::Component {
 public:
  enum class TypeOfPayer : int { NonPayer = 0, OfferConvertedPayer = 1, Payer = 2 };
  enum class ItemToBuy : int { Coin = 0, Gem = 1, Ticket = 2, Location = 3, None = 4 };

  // Restored from the save's player record; a combo pack makes a payer, the
  // holiday conversion an offer-converted payer.
  static inline TypeOfPayer typeOfPayer = TypeOfPayer::NonPayer;
  static void SetTypeOfPayer();
  static inline bool IsLimitOf20DollarPurchaseSet = false;
  // Once a run, a converted payer starts with four double payouts of the $20 pack.
  static void SetLimitOf20DollarPurchase();
  // The analytics offer id of a doubled $20 purchase.
  static void SetOfferIDForThanksgivingAnalytics();

  static InAppPurchaseScript* instance();
  static void ParseIAPData(const std::string& jsonString);

  static inline bool isOperationTimerStart = false;
  static inline int itemIndexToBuy = -1;
  static inline ItemToBuy itemToBuy = ItemToBuy::None;
  // The purchase in progress, as the store describes it to the analytics
  // reports just before each purchase event. No text differs from "".
  static inline std::optional<std::string> productSKU;
  static inline std::optional<std::string> skuCategory;
  static inline std::optional<std::string> skuContent;
  static inline std::optional<std::string> usdPrice;
  static inline std::optional<std::string> offerName;
  static inline std::optional<std::string> errorCode;
  static inline std::string tapItemSKU;
  static inline std::int64_t coinsForSwrve = 0, gemsForSwrve = 0;
  // The starter pack's pitch was on offer when the last pack was confirmed.
  bool iAPClickedWhenOfferAvailable = false;
  static inline std::optional<std::string> product_id;
  // When a receipt's second check began (unscaled seconds); -1: none running.
  static inline double adjustDoubleVerificationProcessStartTime = -1;
  std::vector<platform::Ref<platform::Node>> offerStackList;  // the objects of the store's offer stack
  platform::Ref<platform::Node> loadingScreen;                // the holiday offer's purchase loading screen

  // The channel payment in flight: a coin or a gem pack, and its index.
  bool coins = false;
  bool gems = false;
  int buycoins = 0;
  int buygems = 0;
  PackRequested packRequested = PackRequested::Default;
  bool isInApp = false;
  int offerPercent = 0;
  // The store-list offer tile being paid for, and what its grant paid.
  std::optional<OfferStackElement> purchasedElement;
  std::string presentCascadeSKU;
  int presentCascadeCoins = 0;
  int presentCascadeGems = 0;

  void Awake() override;
  // Counts the seconds of a store operation while the game has focus.
  void Update() override;
  void OnApplicationFocus(bool focused) override { hasFocus_ = focused; }

  // --- buy paths that need the platform store, which this edition never has ready ---
  static constexpr int operationTimeOutValue = 30;
  void PurchaseLocationOffered();
  void PurchaseSuperchefTickets(int index);
  // A store-list offer: its product goes to the platform store.
  void PurchaseOfferIapOfIapMenuUiElement(const std::string& sku);
  // The platform store's answers; nothing calls them while it is never ready.
  void purchaseSucceededEvent(const std::string& sku, const std::string& receipt, bool isLocationPurchased);
  void purchaseFailedEvent(int errorCode, const std::string& errorMessage);
  // Written false as a purchase starts or is confirmed, true on a success; nothing reads it.
  static constexpr Stored<Flag> added{"Added", false};
  int tick = 0;

  // A tap on a coin or gem pack: marks it and asks the plug-in to charge it.
  // An index whose pack grants nothing in the current state is not charged.
  void PurchaseCoinItem(int itemIndex);
  void PurchaseGemItem(int itemIndex);
  // The plug-in confirmed the marked payment: the pack is granted 0.1 s
  // later, and the order is finished only once the grant went through.
  void BuyCoins(int itemIndex);
  void BuyGems(int itemIndex);
  // The payment failed or was abandoned: nothing is marked any more.
  void ClearMarks();

  // Adds the pack to the wallet and the lifetime totals, one experience
  // point and a save, then refreshes the counters. Throws when the pack's
  // values are missing, so the order stays for a later try.
  void UpdateCoinsAndGoldAfterAnim(PackRequested requestID);
  // Writes the packs' amounts into the store's texts.
  void SetGameCurrencyValues();

  // The pack a confirmed coin or gem payment of `index` grants now, if any.
  static std::optional<PackRequested> CoinPackFor(int index);
  static std::optional<PackRequested> GemPackFor(int index);
  // The coins and gems the grant of a pack adds, when the pack has amounts of its own.
  static std::optional<PurchaseValue> AddedBy(PackRequested pack);
  // The coins (gems for a gem order) an order of that kind and pack index is granted.
  static int OrderAmount(int kind, int index);
  // The grant restores an earlier order: its note says so. Every grant clears it.
  static inline bool isTransactionPending = false;

 private:
  void GrantCyclingStarterPack(PackRequested requestID, IAPMenuUIElements* store);
  platform::Routine CoinItemPurchaseEventTriggered(int index);
  platform::Routine GemItemPurchaseEventTriggered(int index);
  platform::Routine GrantConfirmed(int kind, int index, std::optional<PackRequested> pack);
  void Confirmed(int kind, int index);
  bool StartOperation();
  void DescribeLastPurchase();
  void OperationTimedOut();
  bool hasFocus_ = true;
  double unscaleTime_ = 0;
};

}  // namespace kalvette
