#pragma once
// The Christmas offer: from 12 December to 1 January its day's pack sells
// with a bonus. It opens by itself once a day, lights its button and the
// counters' offer badges while it runs, and once the window has passed it
// says so once. A live switch turns it on; five purchases end it early.

#include <optional>
#include <string_view>
#include <vector>

#include "offers/offer_day.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class ChristmasOffer : public platform::Component {
 public:
  static ChristmasOffer* instance();

  static constexpr std::string_view startDateChristmasOffer = "12/12/2017 11:00:00";
  static constexpr std::string_view endDateChristmasOffer = "01/01/2018 11:00:00";
  static constexpr int maxCountToBuyOffer = 5;
  static constexpr int kMinLevel = 4;

  static constexpr Stored<Int> OfferBuyCounterDuringChristmas{"OfferBuyCounterDuringChristmas", 0};
  static constexpr Stored<Int> PreOfferDay{"PreOfferDay", -1};
  static constexpr Stored<Flag> AutoPopupShownForChristmasOffer{"AutoPopupShownForChristmasOffer", false};
  static constexpr Stored<Flag> IsChristmasOfferShownOnce{"IsChristmasOfferShownOnce", false};
  static constexpr Stored<Flag> ChristmasOfferEventOverPopupShown{"ChristmasOfferEventOverPopupShown", false};

  std::vector<OfferDay> offerDay = ChristmasOfferDays();
  // The next popup opens by itself (an automatic pitch).
  bool isAutoShownChristmasPopup = false;

  platform::Ref<platform::Node> christmasOfferPopUp;
  platform::Ref<platform::Node> christmasBG;
  platform::Ref<platform::Node> christmasEventDecorations;
  platform::Ref<platform::Node> christmasOfferEventEndPopup;
  platform::Ref<platform::UiLabel> christmasOfferPackCoinValue;
  platform::Ref<platform::UiLabel> christmasOfferPackCoinExtraValue;
  platform::Ref<platform::UiLabel> christmasOfferPackGemValue;
  platform::Ref<platform::UiLabel> christmasOfferPackGemExtraValue;
  platform::Ref<platform::UiLabel> christmasOfferPackCoinPrice;
  platform::Ref<platform::UiLabel> christmasOfferPackGemPrice;
  std::vector<platform::Ref<platform::Node>> christmasPriceLoadingIndicator;
  platform::Ref<platform::Node> christmasOfferButton;
  platform::Ref<platform::Node> christmasOfferButtonChallenge;
  platform::Ref<platform::Node> menuHUDCoinOffer;
  platform::Ref<platform::Node> menuHUDGemOffer;

  void Awake() override;

  // The offer's day (0 on 12 December) or -1 when it is off; every call is
  // also the offer's check: the daily popup, the button and badges, and the
  // over popup follow from it.
  int GetOfferDay();
  // 2 or 4 for the day's featured coin pack, else -1 (also when the offer is off).
  int GetOfferID();
  void PurchaseCoinItem();
  void PurchaseGemItem();
  void DisplayChristmasOfferPopUp();
  void DisableChristmasOfferPopUp();
  void SetChristmasOfferPopUpUI();
  void EnableEventOverPopUp();
  void DisableEventOverPopUp();
  void CheckOfferSKUs(int day);

  bool PopupShown() const;
  bool OverPopupShown() const;

  // Calendar days from the start's date: in the start's month the difference
  // of the days of the month, in the next month that plus the start month's
  // length (12 December is 0, 31 December 19, 1 January 20).
  static int DayNumber(platform::DateTime start, platform::DateTime now);
  // The store pack of a featured pack: 2 or 4, else -1.
  static int OfferIdOf(PackRequested pack);

 private:
  platform::Routine PriceRoutine(int id);
  std::optional<platform::RoutineId> price_;
};

// "N0": thousands separated by commas, no decimals.
std::string GroupedNumber(long long value);

}  // namespace kalvette
