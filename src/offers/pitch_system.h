#pragma once
// Offer pitches of the city map: first a starter pitch (one coin and one gem
// pack), and once its period is over a periodic pitch (two of each) that opens
// on the first Thursday of a month at 2 PM. Each runs a 96-hour countdown from
// its trigger time; an offer button reopens the current popup, its badge
// telling how many packs it holds. Two live switches gate both pitches; the
// game loads with both off, and nothing in this edition turns them on.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "save/pending_feature_values.h"
#include "state/stored.h"

namespace kalvette {

class PitchSystem : public platform::Component {
 public:
  static PitchSystem* instance();

  static constexpr Stored<Flag> IsOfferAvailableKey{"IsOfferAvailable", false};
  static constexpr Stored<Text> StarterPackStartTime{"StarterPackStartTime", ""};
  static constexpr Stored<Flag> CanShowCityUnlockedPitch{"CanShowCityUnlockedPitch", false};
  static constexpr Stored<Flag> LockedCityTappedNotEnoughCurrency{"LockedCityTappedNotEnoughCurrency", false};
  static constexpr Stored<Flag> IsAllLevelCompletedInAnyCity{"IsAllLevelCompletedInAnyCity", false};
  static constexpr Stored<Flag> ShouldShowCityUnlockedPitch{"ShouldShowCityUnlockedPitch", false};
  static bool IsOfferAvailable() { return IsOfferAvailableKey.Get(); }
  static bool IsStarterPackTimerEnded() { return save::pending::IsStarterPackTimerEnded.Get(); }

  // Days after the starter start before a periodic pitch, and its window.
  static constexpr int kPeriodicAfterDays = 25;
  static constexpr int kPitchHours = 96;

  platform::Ref<platform::Node> CityMapCanvas;
  platform::Ref<platform::Node> citySelectionOfferButton;
  platform::Ref<platform::Node> starterPack;
  platform::Ref<platform::Node> offerPopup;
  platform::Ref<platform::UiLabel> starterPackTimerText;
  platform::Ref<platform::UiLabel> pitchPopupTimerText;
  platform::Ref<platform::UiLabel> offerButtonNotificationText;

  bool isTimerRunning = false;
  static inline bool isOfferTimerEnded = false;
  // The daily reward allows the starter pitch once the player is far enough in.
  static inline bool canShowStarterPack = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void StartPitchTimer();
  void CheckOfferPackTriggerCondition();
  void EnableOfferPopup();
  void CloseOfferPopup();
  // The starter or the periodic popup is open.
  bool PopupShown() const;
  static bool IsTriggerConditionReached();
  static bool IsChallengeEnabled();

  // The periodic pitch's trigger for the month of `now`, as stored: "3/5/2026 2:0:0 PM".
  static std::string FirstThursdayTrigger(platform::DateTime now);

 private:
  void StartCountdown();
  void Tick();
  static bool SwitchOn();
  static void HideOfferLabels();
  double nextTickAt_ = -1;
};

}  // namespace kalvette
