#pragma once
// The in-game question before the phone's own notification permission, and
// the check that decides when it may come. Screens arm the check at fixed
// moments; it gives up at once when notifications are allowed or the player
// declined for good, and otherwise waits until no other popup is open. In
// this edition the wait then ends with a log line: the popup works when shown,
// but nothing opens it.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_button.h"
#include "state/stored.h"

namespace kalvette {

namespace Global {
inline constexpr Stored<Flag> IsPnPermissionDontShowSelected{"IsPnPermissionDontShowSelected", false};
inline constexpr Stored<Flag> IsPnPermissionLaterSelected{"IsPnPermissionLaterSelected", false};
inline constexpr Stored<Int> PnPermissionTotalCitiesImplementedLast{"PnPermissionTotalCitiesImplementedLast", 16};
inline constexpr Stored<Flag> IsPnPermissionPopupShownOnce{"IsPnPermissionPopupShownOnce", false};
inline constexpr Stored<Text> PnPopupShownDateTime{"PnPopupShownDateTime", ""};
inline constexpr Stored<Flag> IsPlayerChooseDontAllow{"IsPlayerChooseDontAllow", false};
inline constexpr Stored<Flag> IsPlayerAllowedPnFromNativePopup{"IsPlayerAllowedPnFromNativePopup", false};
}  // namespace Global

// No fields and no work: the phone's permission answer arrives elsewhere.
class TorvPermissionGranter : public platform::Component {};

class PNPermissionManager : public platform::Component {
 public:
  // The last one made.
  static PNPermissionManager* Instance();
  static inline bool checkForPnPermission = false;
  static inline bool checkForEvent = false;

  platform::Ref<platform::Node> pnPermissionPopup;
  platform::Ref<platform::UiButton> btnOk, btnLater, btnClose;
  platform::Ref<platform::Node> btnCloseParent;
  platform::Ref<platform::Node> toggleDontShowAgain;  // the tick box
  platform::Ref<platform::Node> toggleMark;           // shown while the box is ticked
  bool toggleOn = false;

  void CheckPnPermissionPopup(bool calledFromEvent);
  void ShowPnPermissionPopup();
  void OnOkButtonTapped();
  void OnLaterButtonTapped();
  void OnCloseButtonTapped();
  void OnDontShowToggleValueChanged(bool on);
  void OnBackButtonTapped();
  // Both: whether the screen is free for this popup.
  static bool isAnyPopUpActive();
  static bool isAnyPopUpNotActiveActiveForLevelSelection();
  // Whether the wait is running (tests).
  bool Waiting() const { return static_cast<bool>(waitRoutine_); }

  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine OpenAfterDelay(bool calledFromEvent);
  void Tap();
  platform::RoutineId waitRoutine_;
};

}  // namespace kalvette
