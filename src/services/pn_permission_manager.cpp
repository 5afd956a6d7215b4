/*
 * Decides when the player may be asked about notifications and handles the answers given in the
 * popup. CheckPnPermissionPopup spends the static flags, weighs the stored answers and starts one
 * OpenAfterDelay routine, which waits on the free-screen tests. The OK, later and back handlers
 * finish in OnCloseButtonTapped, which hides the popup and stores the tick; that and the stored
 * "later" are what the next check reads.
 */
#include "services/pn_permission_manager.h"

#include <exception>

#include "platform/log.h"
#include "platform/scene.h"
#include "quests/daily_quest_ui_handler.h"
#include "services/android_native.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "shell/widgets/popup.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

platform::Ref<PNPermissionManager>& Last() {
  static platform::Ref<PNPermissionManager> last;
  return last;
}

bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveInHierarchy(); }

// Another popup of the scene is open (every popup eases in through its motion).
bool AnotherPopupOpen(const platform::Node* own) {
  for (kit::PopupMotion* motion : platform::FindObjectsOfType<kit::PopupMotion>()) {
    if (&motion->node() != own && motion->node().ActiveInHierarchy()) return true;
  }
  return false;
}

// What both free-screen tests share: the demo played, the title and its popups,
// the tutorial.
bool TitleAndTutorialFree(const platform::Node* own) {
  if (!Global::IsDemoLevelCompleted.Get()) return false;
  MainMenuState* title = MainMenuState::instance();
  if (!title || Shown(title->notificationPopUp) || Shown(title->textPopUp)) return false;
  if (TutorialStepRunning()) return false;
  return !AnotherPopupOpen(own);
}

}  // namespace

PNPermissionManager* PNPermissionManager::Instance() { return Last().Get(); }

void PNPermissionManager::Awake() { Last() = this; }

void PNPermissionManager::OnDestroy() {
  // A newer manager may have taken the place in its own Awake; the test keeps the old one's end
  // from clearing it.
  if (Last().Get() == this) Last() = nullptr;
}

void PNPermissionManager::CheckPnPermissionPopup(bool calledFromEvent) {
  if (!checkForPnPermission) return;
  // The arming is used up even when the tests below give up, so each check needs the flag set
  // again.
  checkForPnPermission = false;
  if (AndroidNative::AreNotificationsEnabled() || Global::IsPnPermissionDontShowSelected.Get() ||
      (calledFromEvent && !Global::IsPnPermissionLaterSelected.Get()))
    return;
  if (Global::IsPnPermissionLaterSelected.Get() && !checkForEvent) {
    // After "later" the question comes again only when the number of streets changed, or from an event.
    if (Global::totalCitiesImplemented == Global::PnPermissionTotalCitiesImplementedLast.Get()) {
      checkForEvent = false;
      return;
    }
    // With 16 stored and 17 streets now, the question goes ahead and 17 is stored, so the next
    // check without an event stops at the comparison above.
    Global::PnPermissionTotalCitiesImplementedLast.Set(Global::totalCitiesImplemented);
  }
  checkForEvent = false;
  if (waitRoutine_) StopRoutine(waitRoutine_);
  waitRoutine_ = StartRoutine(OpenAfterDelay(calledFromEvent));
}

platform::Routine PNPermissionManager::OpenAfterDelay(bool calledFromEvent) {
  if (calledFromEvent) co_await platform::RealSeconds(1);
  co_await platform::RealSeconds(0.5);
  platform::LogWarning("PNP:: WAITING FOR OTHER POPUP TO CLOSE");
  const platform::Node* own = pnPermissionPopup.Get();
  MenuSystem* menus = MenuSystem::instance();
  // The screen is looked at once, so the test chosen here holds for the whole wait. The second one
  // fetches the menus and quests anew at each poll, and keeps waiting while either is missing.
  if (menus && menus->CurrentStateID() == StateID::CitySelectionState) {
    co_await platform::Until([own] { return isAnyPopUpActive() && !AnotherPopupOpen(own); });
  } else {
    co_await platform::Until([own] {
      MenuSystem* m = MenuSystem::instance();
      if (!m || Shown(m->cloudObject) || TutorialStepRunning()) return false;
      DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
      if (!quests || quests->isUIActive) return false;
      return isAnyPopUpNotActiveActiveForLevelSelection() && !AnotherPopupOpen(own);
    });
  }
  // An exception while the stored date is handled is caught here so that the routine still reaches
  // its last line, without which Waiting would go on answering true.
  try {
    const std::string shown = Global::PnPopupShownDateTime.Get();
    if (shown.empty()) {
      platform::LogInfo("不显示");
    } else if ((SessionHandler::CurrentTimeFromServer() - Global::ConvertDate(shown)).TotalDays() >= 1) {
      platform::LogInfo("不显示");
    }
  } catch (const std::exception& e) {
    platform::LogWarning("Exception showing ShowPnPermissionPopup  : {}", e.what());
  }
  waitRoutine_ = {};
}

// Despite the name, true means that the screen is free; the level-selection twin below runs the
// same test.
bool PNPermissionManager::isAnyPopUpActive() {
  return TitleAndTutorialFree(Instance() ? Instance()->pnPermissionPopup.Get() : nullptr) &&
         !Global::isPlayerLevelUp.Get();
}

bool PNPermissionManager::isAnyPopUpNotActiveActiveForLevelSelection() {
  return TitleAndTutorialFree(Instance() ? Instance()->pnPermissionPopup.Get() : nullptr) &&
         !Global::isPlayerLevelUp.Get();
}

void PNPermissionManager::ShowPnPermissionPopup() {
  // The reset comes first so that a tick from an earlier showing is gone. The shown-once flag is
  // read before it is set, which hides the tick box the first time the popup appears.
  OnDontShowToggleValueChanged(false);
  if (toggleDontShowAgain) toggleDontShowAgain->SetActive(Global::IsPnPermissionPopupShownOnce.Get());
  if (btnOk) btnOk->node().SetActive(true);
  if (btnLater) btnLater->node().SetActive(true);
  if (pnPermissionPopup) pnPermissionPopup->SetActive(true);
  Global::IsPnPermissionPopupShownOnce.Set(true);
  Global::PnPopupShownDateTime.Set(Global::DateText(SessionHandler::CurrentTimeFromServer()));
}

void PNPermissionManager::Tap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
}

void PNPermissionManager::OnDontShowToggleValueChanged(bool on) {
  toggleOn = on;
  if (toggleMark) toggleMark->SetActive(on);
  if (btnCloseParent) btnCloseParent->SetActive(on);
  if (btnOk) btnOk->node().SetActive(!on);
  if (btnLater) btnLater->node().SetActive(!on);
}

void PNPermissionManager::OnOkButtonTapped() {
  Tap();
  if (!AndroidNative::AreNotificationsEnabled()) AndroidNative::OpenNotificationSettings();
  OnCloseButtonTapped();
}

void PNPermissionManager::OnLaterButtonTapped() {
  Tap();
  Global::IsPnPermissionLaterSelected.Set(true);
  OnCloseButtonTapped();
}

void PNPermissionManager::OnCloseButtonTapped() {
  Tap();
  if (pnPermissionPopup) pnPermissionPopup->SetActive(false);
  // The tick counts only at closing, so a box ticked and cleared again stores nothing.
  if (toggleOn) Global::IsPnPermissionDontShowSelected.Set(true);
}

// Back acts as the button that is visible: later while the box is clear, close once it is ticked,
// since the tick hides the later button.
void PNPermissionManager::OnBackButtonTapped() {
  if (btnLater && btnLater->node().ActiveInHierarchy())
    OnLaterButtonTapped();
  else
    OnCloseButtonTapped();
}

}  // namespace kalvette
