#pragma once
// One offer tile of the store's offers grid: what it pays, its badges, its
// price, its countdown and the product its buy button asks for. Any of its
// parts may be missing on a tile; whoever fills it skips the missing ones.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"

namespace kalvette {

class OfferStack : public platform::Component {
 public:
  // Entry 0 marks a doubled amount, entry 1 a tripled one.
  std::array<platform::Ref<platform::Node>, 2> coinMultiplierObjects;
  std::array<platform::Ref<platform::Node>, 2> gemMultiplierObjects;
  platform::Ref<platform::UiLabel> bonusText;
  int bonusPercent = 0;
  platform::Ref<platform::UiLabel> timerText;
  platform::Ref<platform::Node> timerGroup;  // the countdown's whole strip
  platform::Ref<platform::Node> limit;       // the remaining-purchases group
  platform::Ref<platform::UiLabel> offerLimit;
  platform::Ref<platform::UiLabel> offerLimitMax;
  platform::Ref<platform::UiLabel> coinBonusAmountText;
  platform::Ref<platform::UiLabel> gemBonusAmountText;
  platform::Ref<platform::UiLabel> coinAmountText;
  platform::Ref<platform::UiLabel> gemAmountText;
  platform::Ref<platform::UiLabel> buyPrice;
  std::string sku;
  // Asks the store for the tile's product.
  platform::Ref<platform::UiButton> buyButton;

  void Start() override;
  // Refreshes the percent badge whenever the tile shows.
  void OnEnable() override;
  // The tile's own buy button: a tap sound, then the purchase.
  void PurchaseIAP();

  // The tile purchase waiting for the platform store; the time-out forgets it.
  static inline int gemBonusAmount = 0;
  static inline int coinBonusAmount = 0;
  static inline std::string skuToBuy;

  // Shows or hides one badge pair as a multiplier asks.
  static void ShowBadges(const std::array<platform::Ref<platform::Node>, 2>& badges, bool doubled, bool tripled);

 private:
  platform::Routine Purchase();
};

// A cascade entry as a tile reads it; a key the entry lacks leaves its field empty.
struct OfferStackElement {
  std::string id, priority, minLevel, maxCount, startDate, endDate, validDays, frequency, type, popUpId, showPopUp,
      offerEndPopup, skuName, price, coinRewarded, gemRewarded, offerCoinMultipier, offerGemMultipier,
      offerCoinRewarded, offerGemRewarded, offerPercent, showCount, showTimer;
};

}  // namespace kalvette
