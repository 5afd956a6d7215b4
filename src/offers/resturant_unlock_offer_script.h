#pragma once
// The city-unlock offer: the next street the player's level does not open
// yet, sold for real money for two days from its first showing. An icon with
// a countdown stays on the city map for the window; the popup opens by itself
// once a run. When the window runs out, the street is bought or another one
// replaces it, the street is marked as offered and never offered again. A
// live switch turns the offer on; it shows once the price for the player's
// payer type is known.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette {

struct ResturantUnlockData {
  std::array<bool, 24> isResturantOfferShownForCity_Data{};
};

class ResturantUnlockOfferScript : public platform::Component {
 public:
  static ResturantUnlockOfferScript* Instance();

  static inline std::string iapPriceForNonPayer;
  static inline std::string iapPriceForPayer;
  static inline std::array<bool, 24> isResturantOfferShownForCity{};
  static inline ResturantUnlockData resturantUnlockData;
  static inline bool popUpAutoOpenDone = false;

  static constexpr Stored<ScrambledA> CityIDForResturantOffer{"CityIDForResturantOffer", -1};
  static constexpr Stored<Flag> OfferShown{"OfferShownForUnlockCity", false};
  static constexpr Stored<Text> ResturantOfferStartDate{"ResturantOfferStartDate", "0001-01-01 00:00:00"};
  static constexpr Stored<Text> ResturantOfferEndDate{"ResturantOfferEndDate", "0001-01-01 00:00:00"};

  platform::Ref<platform::Node> resturantOfferIcon;
  platform::Ref<platform::Node> resturantOfferPopUp;
  std::vector<platform::Ref<platform::Node>> cityImagesForPopUp;
  std::vector<platform::Ref<platform::Node>> cityImagesForIcon;
  platform::Ref<platform::UiLabel> cityNameText;
  std::array<platform::Ref<platform::UiLabel>, 2> timerText{};
  platform::Ref<platform::UiLabel> costText;
  platform::Ref<platform::UiLabel> cityUnlockCoins;
  platform::Ref<platform::UiLabel> cityUnlockGems;
  std::vector<int> cityUnlockSequence = {0, 1, 6, 2, 14, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 15, 16};

  int CityIDForSale = -1;
  bool resturantOfferRunning = false;
  std::string timerString;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Starts the check again (nothing while the live switch is off).
  void StartCheck();
  int UpcomingCityToBeUnlocked() const;
  static bool IsThisCityPlayed(int city);
  void ShowResturantOfferPOPup();
  void SetUIElements();
  void ShowPopUp();
  void ClosePOPup();
  void DisableResturantOffer();
  // The store confirmed the location purchase: the offered street opens.
  void PurchaseSuccesfullUnlockCity();

  bool PopupShown() const;
  bool IconShown() const;

  static void LoadCityOfferShown();
  static void SaveCityOfferShown();
  static void SaveCityOfferShown(int city);

  // The window's dates; the smallest date when unset.
  static platform::DateTime StartDate();
  static platform::DateTime EndDate();

  // "1d:5h", "23h:10m", "59m:30s" or "50s".
  static std::string TimerText(platform::TimeSpan left);

 private:
  platform::Routine CheckResturantOfferCondition();
  platform::Routine ResturantOfferTimer();
  std::optional<platform::RoutineId> checkOffer_;
  std::optional<platform::RoutineId> timerCoroutine_;
};

}  // namespace kalvette
