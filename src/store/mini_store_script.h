#pragma once
// The mini store: a popup with two combo packs of coins and gems, opened
// when the wallet is short of gems for a booster. Its payments go through
// the partner as the store's do, and each is granted once its order is paid.

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class MiniStoreScript : public platform::Component {
 public:
  static constexpr std::string_view kProductPrefix = "combo_pack_cms_";

  static MiniStoreScript* instance();
  // The two packs' contents; the scene's texts give them until the store's
  // configuration does.
  static inline int coinsOne = 0, gemsOne = 0, coinsTwo = 0, gemsTwo = 0;
  static inline int valToBuy = -1;

  bool gemItem = false;   // a combo pack payment is out
  int buycoinorgems = 0;  // which pack (0 or 1)

  platform::Ref<platform::UiImage> dim;
  platform::Ref<platform::UiLabel> coinOneText, gemOneText, coinTwoText, gemTwoText;

  void Awake() override;
  void Start() override;
  bool IsOpen() const;
  void DisplayMiniStore();
  void DisableMiniStore();
  // A pack button: marks the pack and asks the partner to charge it.
  void OnPurchase(int packIndex);
  // The partner confirmed the marked payment: grants the pack, finishes its order, clears the mark.
  void BuyCoinOrGems(int packIndex);

 private:
  void ReadAmountsFromTexts();
};

}  // namespace kalvette
