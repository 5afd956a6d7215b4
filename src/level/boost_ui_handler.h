#pragma once
// The time booster: when a level's time runs out short of its first star, a
// popup offers 30 s more. One boost can be bought for gems and used at once,
// a pack of boosters bought for later, a held booster used, or the offer
// declined, which ends the level. The level start switches the offer off for
// every player (see GameManager::SetBoosterStatusOnStart), so it is not made
// in this version of the game.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class BoostUIHandler : public platform::Component {
 public:
  static BoostUIHandler* instance() { return platform::Instance<BoostUIHandler>::Get(); }

  static constexpr float boostTime = 30;
  static constexpr int oneTimeBoostPrice = 2;
  static constexpr int comboTimeBoostprice = 35;
  static constexpr int comboTimeBoostCount = 20;
  // The explanation opens by itself only the first time the popup is shown.
  static inline constexpr Stored<Flag> isBoosterInfoTextShown{"isBoosterInfoTextShown", false};

  platform::Ref<platform::Node> BoostPopUp;
  platform::Ref<platform::Node> BoostInfoText;
  platform::Ref<platform::UiButton> BoostOBuyButton;
  platform::Ref<platform::UiLabel> BoostOBuyButtonTxt;
  platform::Ref<platform::Node> BoostOCost;
  platform::Ref<platform::UiLabel> boostPriceText;
  platform::Ref<platform::UiLabel> BoostOCountTxt;
  platform::Ref<platform::UiButton> BoostCBuyButton;
  platform::Ref<platform::UiLabel> comboPriceText;
  platform::Ref<platform::UiLabel> BoostCCountTxt;
  platform::Ref<platform::Node> gemHUD;
  platform::Ref<platform::Node> useButton;
  platform::Ref<platform::Node> getButton;

  void Awake() override;

  void EnableBoostPopUp();
  void UpdateBoostUI();
  void BuyOneTimeBooster();
  void BuyComboTimeBooster();
  void UseOneTimeBooster();
  void UseBooster();
  void DisableBoostPopUp();
  void OnClickInfoText();
  platform::Routine closeBoosterPopUp();
  // The level was lost while the popup showed (an event level's last life): the level ends as lost, now
  // when nothing was used yet, or when a boost already used would have let the level run again.
  void LevelLost();

  // The popup's show and hide: effects silenced and the HUDs swapped while it is up.
  void PopupShown();
  void PopupHidden();

 private:
  void ReportPurchase(int price, std::string_view currencyName);
  void FlyGems(const platform::Ref<platform::Node>& to) const;
  void EndLevelLost();

  bool closing_ = false;  // a boost was used and its wait is running
  bool lostWhileClosing_ = false;
};

}  // namespace kalvette
