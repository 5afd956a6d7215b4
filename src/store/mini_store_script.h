#pragma once
// The mini store: a popup with two combo packs of coins and gems, opened
// when the wallet is short of gems for a booster. Its payments go through
// the partner as the store's do, and each is granted once its order is paid.
// It also rolls the amounts of the partner's preferential video reward.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/random.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class MiniStoreScript : public platform::Component {
 public:
  static constexpr std::string_view kProductPrefix = "combo_pack_cms_";
  // What the partner's order names the pack by in the reports.
  static constexpr std::string_view kSkus[] = {"combo_pack_cms_5", "combo_pack_cms_10"};

  static MiniStoreScript* instance();
  // The two packs' contents: the popup's own amounts until the store's
  // configuration names others. A pack paid while no popup is in the scene
  // (an order found again at a start) is granted from these.
  static inline int coinsOne = 5000, gemsOne = 50, coinsTwo = 12000, gemsTwo = 120;
  static inline std::string priceStringOne, priceStringTwo;
  static inline int valToBuy = -1;
  static inline bool isMiniStorePackPurchased = false;
  // The preferential video reward, rolled anew every 300 s of game time.
  static inline int coinorgemNumber = 1, coinorgemNumber_1 = 1;
  static constexpr double kRollSeconds = 300;

  bool gemItem = false;   // a combo pack payment is out
  int buycoinorgems = 0;  // which pack (0 or 1)

  platform::Ref<platform::UiImage> dim;
  platform::Ref<platform::UiLabel> coinOneText, gemOneText, coinTwoText, gemTwoText;
  platform::Ref<platform::UiLabel> buttonOnePrice, buttonTwoPrice;
  platform::Ref<platform::UiLabel> titleText, subTitleText, infoText, lableOneText, lableTwoText;
  platform::Ref<platform::UiLabel> coin_1, gem_1;

  void Awake() override;
  void Start() override;
  void Update() override;
  bool IsOpen() const;
  void DisplayMiniStore();
  // Closes the popup from the level screen, with the tap sound.
  void DisableMiniStore();
  // Closes it from another screen; the sound only when asked.
  void DisableMiniStore(bool playSound);
  // A pack button: marks the pack and asks the partner to charge it.
  void OnPurchase(int packIndex);
  // The partner confirmed the marked payment: grants the pack, finishes its order, clears the mark.
  void BuyCoinOrGems(int packIndex);
  // The grant of a paid pack and its reports; the popup need not be in the scene.
  static void PurchaseSuccess(int packIndex, std::string_view sku);
  // The store configuration's two packs ("iapMSData") and the popup's texts ("miniStoreTitle").
  void GetDataForLocalisedStrings(const nlohmann::json& document);

 private:
  void ReadAmountsFromTexts();
  void ShowAmounts();
  void RestoreLevel();
  double nextRoll_ = 0;
  // The video reward's amounts come from a stream of their own: a mini store in the scene must
  // never change what a level draws (its customers and their orders).
  platform::Random rolls_;
};

}  // namespace kalvette
