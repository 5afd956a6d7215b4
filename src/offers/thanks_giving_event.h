#pragma once
// The Thanksgiving and Cyber Monday sales: each doubles the payout of one
// store pack while it runs. Thanksgiving lasts four days and offers a
// non-payer a cheaper pack each day and a payer the fifth pack for a few
// double payouts; Cyber Monday lasts one day and offers the seventh pack.
// Their checks, the active pack and the payout live with the store's pack
// grant; this component owns their popups, button, badges and over popup.

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class ThanksGivingEvent : public platform::Component {
 public:
  // The component of the running scene, if it has one.
  static ThanksGivingEvent* InScene();

  // The popup being opened was opened by the map, not by a tap.
  bool isAutoPopUpShown = false;
  bool isShowThanksgivingPopUpAfter24Hours = false;
  bool isShowThanksgivingPopUpAfter48Hours = false;
  bool isShowThanksgivingPopUpAfter72Hours = false;

  platform::Ref<platform::Node> thanksGivingOfferPopUp;
  platform::Ref<platform::Node> cyberMondayOfferPopUp;
  platform::Ref<platform::Node> thanksGivingBG;
  platform::Ref<platform::Node> thanksGivingEventDecorations;
  platform::Ref<platform::Node> thanksGivingOfferButton;
  platform::Ref<platform::Node> cyberMondayOfferButton;
  platform::Ref<platform::Node> menuHUDCoinOffer;
  platform::Ref<platform::Node> menuHUDGemOffer;
  platform::Ref<platform::Node> eventOverPopUp;
  platform::Ref<platform::UiLabel> eventOverPopUpTitle;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackCoinValue;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackGemValue;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackCoinPrice;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackGemPrice;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackCoinExtraValue;
  platform::Ref<platform::UiLabel> thanksGivingOfferPackGemExtraValue;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackCoinValue;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackGemValue;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackCoinPrice;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackGemPrice;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackCoinExtraValue;
  platform::Ref<platform::UiLabel> cyberMondayOfferPackGemExtraValue;
  std::vector<platform::Ref<platform::Node>> thanksGivingPriceLoadingIndicator;
  std::vector<platform::Ref<platform::Node>> cyberMondayPriceLoadingIndicator;

  void Awake() override;
  void Start() override;

  void SetThanksGivingOfferButton();
  void SetCyberMondayOfferButton();

  // The map's automatic popups, asked in this order each time the level map opens.
  void AutoEnableThanksgivingOfferPopUp();
  void AutoEnableThanksgivingOfferPopUpAfter24Hours();
  void AutoEnableThanksgivingOfferPopUpAfter48Hours();
  void AutoEnableThanksgivingOfferPopUpAfter72Hours();
  void AutoEnableCyberMondayOfferPopUp();
  void AutoEnableAll();

  void DisplayThanksGivingPopUp();
  void DisplayCyberMondayPopUp();
  void DisableThanksGivingPopUp();
  void DisableCyberMondayPopUp();
  void DisableEventOverPopUp();
  // Another screen opens over the map: the offer popups close without a sound.
  void GiveWay();
  void PurchaseCoinItem();
  void PurchaseGemItem();

  // A failed check closes the offer's objects; `ended` shows the over popup
  // under the title of `titleKey`.
  void CloseThanksGiving();
  void CloseCyberMonday();
  void ShowEventOver(const char* titleKey);
  // A non-payer's purchase started the cool-down: the open popup closes.
  void ThanksGivingConverted();
  // The payers' double payouts ran out.
  void ThanksGivingSpent();
  void StartCoolDown();

  bool ThanksGivingShown() const;
  bool CyberMondayShown() const;
  bool OverShown() const;

  // The store pack the active offer sells, or -1.
  static int PackOfActiveOffer();
  // The cool-down is over: three hours, or a later day of the month.
  static bool CoolDownOver(platform::DateTime start, platform::DateTime now);

 private:
  void OpenAuto(bool* flagSet);
  void OpenAutoOnDays(double from, double until, bool& due, const Stored<Flag>& shownOnce);
  platform::Routine WatchThanksGiving();
  platform::Routine WatchCyberMonday();
  platform::Routine CoolDownRoutine();
  platform::Routine PriceRoutine(bool cyberMonday);
  std::optional<platform::RoutineId> price_;
  std::optional<platform::RoutineId> coolDown_;
};

}  // namespace kalvette
