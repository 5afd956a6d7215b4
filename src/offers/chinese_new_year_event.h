#pragma once
// The summer offer: eleven days from 18 May at 11:00 on the server's clock,
// for a player of level 3 or more whose starter pack has run out, at most
// ten purchases. Its popup is the server auto popup, whose countdown it
// starts once an offer day on the city or level map. It also hosts that
// popup's objects: the popup, its backdrop, the offer icon and the badges.

#include <optional>
#include <string_view>
#include <vector>

#include "offers/offer_day.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "save/pending_feature_values.h"
#include "state/stored.h"

namespace kalvette {

class ChineseNewYearEvent : public platform::Component {
 public:
  static ChineseNewYearEvent* instance();

  static constexpr std::string_view startDateChineseEvent = "05/18/2018 11:00:00";
  static constexpr std::string_view endDateChineseEvent = "05/28/2018 11:00:00";
  static constexpr int kMinLevel = 3;
  static constexpr int kMaxBuyCount = 9;  // purchases counted before the last one allowed

  // The save document's player record carries it.
  static constexpr const Stored<Int>& OfferBuyCounterDuringChineseEvent =
      save::pending::OfferBuyCounterDuringChineseEvent;
  static constexpr Stored<Int> PreOfferDayChinese{"PreOfferDayChinese", -1};
  static constexpr Stored<Flag> AutoPopupShownForChineseEventOffer{"AutoPopupShownForChineseEventOffer", false};
  static constexpr Stored<Flag> IsChineseEventOfferShownOnce{"IsChineseEventOfferShownOnce", false};
  static constexpr Stored<Flag> ChineseOfferEventOverPopupShown{"ChineseOfferEventOverPopupShown", false};
  // The launch's countdown has started in this run.
  static inline bool isEventPopupShown = false;

  std::vector<OfferDay> offerDay = SummerOfferDays();

  // Hosted for the server auto popup.
  platform::Ref<platform::Node> chineseOfferPopUp;
  platform::Ref<platform::Node> chineseBG;
  platform::Ref<platform::UiButton> chineseOfferButton;
  platform::Ref<platform::Node> menuHUDCoinOffer;
  platform::Ref<platform::Node> menuHUDGemOffer;
  // The summer offer's own.
  platform::Ref<platform::Node> chineseOfferEventEndPopup;
  platform::Ref<platform::UiLabel> chineseOfferEventEndMessage;  // the end popup's message
  platform::Ref<platform::UiLabel> chineseOfferPackCoinValue;
  platform::Ref<platform::UiLabel> chineseOfferPackGemValue;
  platform::Ref<platform::UiLabel> chineseOfferPackCoinPrice;
  platform::Ref<platform::UiLabel> chineseOfferPackGemPrice;
  std::vector<platform::Ref<platform::Node>> chinesePriceLoadingIndicator;

  void Awake() override;
  void Start() override;

  // The offer's day (whole days since the start) or -1; every call is also the offer's check.
  int GetOfferDay();
  int GetOfferID();
  void PurchaseCoinItem();
  void PurchaseGemItem();
  void SetChineseOfferPopUpUI();
  void CheckIAPPriceLocalisedForChinese();
  void EnableEventOverPopUp();
  void DisableEventOverPopUp();
  void CheckOfferSKUs(int day);

  // The server auto popup's countdown, and closing that popup.
  void DisplayChineseOfferPopUp();
  void DisableChineseOfferPopUp(bool playSound);
  platform::Routine StartSummerOfferTimer();
  bool TimerRuns() const { return timer_.has_value(); }
  bool OverPopupShown() const;

  // The store pack of a featured pack: 1, 2, 4, 5 or 6, else -1.
  static int OfferIdOf(PackRequested pack);

 private:
  platform::Routine LaunchRoutine();
  platform::Routine PriceRoutine(int id);
  std::optional<platform::RoutineId> timer_;
  std::optional<platform::RoutineId> price_;
};

}  // namespace kalvette
