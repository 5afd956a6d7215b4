// The casino's cruise ship on the city map. While the casino is switched off
// (this edition) the ship, its buttons and its notice stay away and the party
// bus's own button leads to the slot machine; at the casino's level the guide
// points at that button instead. Switched on, the ship is grey with a padlock
// until the player reaches the casino's level; the padlock tells what opens
// it, and the first time the ship opens, online, a guide step points at its
// play button.

#include "map/city_selection_state.h"

#include <string>

#include "level/player_experience.h"
#include "platform/ui_scroll_view.h"
#include "shell/main_menu_links.h"
#include "shell/menu_state.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/sprites.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette {
namespace {

bool CasinoSwitchedOn() { return Global::ZBK_Feature_Enabled.Get() != 0; }

bool CasinoLevelReached() { return PlayerExperience::PL() >= Global::unlockCasinoExperienceLevel; }

// The guide scrolls the map back to its left shore, where the ship lies.
constexpr float kShipScrollX = 0;

void ShowLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

void LocalizeTo(const platform::Ref<platform::UiLabel>& label, const char* key) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::LocalizeLabel(*l, key);
}

}  // namespace

void CitySelectionState::ShowCruiseRoyaleOnBoarding() {
  SetShown(cruise.moorage, CasinoSwitchedOn());
  if (!CasinoLevelReached()) return;
  const bool guided = Global::isCruiseRoyaleOnBoardingDone.Get();
  const auto openShip = [this] {
    if (platform::UiImage* ship = cruise.cruiseRoyaleShipImage.Get()) kit::SetSprite(*ship, kColouredShip);
    SetShown(cruise.casinoPlayButton, true);
    SetShown(cruise.casinoLockButton, false);
  };
  // Switched off there is no ship: the guide comes all the same, once, and points at the party bus.
  if (!CasinoSwitchedOn()) {
    if (!guided && !Global::allLevelComplete && GuideMayStart()) {
      SetShown(cruise.cruiseRoyalePlayButton, true);
      StartCruiseRoyaleGuide();
    }
    return;
  }
  if (Global::allLevelComplete) {
    if (guided) openShip();
    return;
  }
  if (!guided) {
    if (!GuideMayStart()) return;
    openShip();
    StartCruiseRoyaleGuide();
    return;
  }
  openShip();
}

// Not over the daily reward or a level-up still to show, only online, and not
// again while it already shows.
bool CitySelectionState::GuideMayStart() const {
  if (Global::isShowingDailyReward || Global::isPlayerLevelUp.Get() || !MenuSystem::CheckInternetConnection()) {
    return false;
  }
  const OnBoarding* guide = OnBoarding::Instance();
  return !guide || !guide->onBoardingPlaying || guide->currentBoardingID != takeATripOnCruiseRoyaleMsg;
}

void CitySelectionState::StartCruiseRoyaleGuide() {
  if (platform::UiScrollView* scroll = screenScroll.Get()) scroll->SetEnabled(false);
  if (platform::UiRect* grid = gridPos.Get()) grid->anchoredPosition.x = kShipScrollX;
  if (OnBoarding* guide = OnBoarding::Instance()) {
    guide->DisplayInGameOnBoarding(takeATripOnCruiseRoyaleMsg);
    guide->onBoardingPlaying = true;
  }
}

// Only while the guide shows: the bus is there long before the casino's level.
bool CitySelectionState::CruiseRoyaleGuideShown() const {
  const OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == takeATripOnCruiseRoyaleMsg;
}

void CitySelectionState::EndCruiseRoyaleGuide() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!CruiseRoyaleGuideShown()) return;
  guide->HideInGameOnBoarding(takeATripOnCruiseRoyaleMsg);
  guide->onBoardingPlaying = false;
  if (platform::UiScrollView* scroll = screenScroll.Get()) scroll->SetEnabled(true);
}

void CitySelectionState::OnClickCruiseRoyale() {
  const bool guided = Global::isCruiseRoyaleOnBoardingDone.Get();
  if (MenuSystem::isBackDisabled && guided) return;
  // Switched off, the map has no ship to tap: the party bus's button leads to the slot machine.
  if (!CasinoSwitchedOn()) return;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CasinoState, false);
  if (!guided) {
    if (OnBoarding* guide = OnBoarding::Instance()) {
      guide->HideInGameOnBoarding(takeATripOnCruiseRoyaleMsg);
      guide->onBoardingPlaying = false;
    }
    if (platform::UiScrollView* scroll = screenScroll.Get()) scroll->SetEnabled(true);
  }
}

void CitySelectionState::OnClickCruiseRoyaleInfo() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  SetShownWithParent(cruise.cruiseRoyaleInfoPopUp, true);
  SetShownWithParent(CityMapScreenCanvas, false);
  const bool casino = CasinoSwitchedOn();
  if (platform::UiImage* picture = cruise.unlockImgForLevel7.Get())
    kit::SetSprite(*picture, casino ? kColouredShip : "IconPartyBus");
  if (platform::UiLabel* caption = cruise.casinoTextForUnlockInfo.Get()) caption->SetEnabled(casino);
  LocalizeTo(cruise.zbk_Feature_HeadingText, casino ? "cruiseRoyale" : "partyBus");
  LocalizeTo(cruise.zbk_Feature_BodyText, casino ? "cruiseRoyaleDesc" : "partyBusDesc");
  ShowLabel(cruise.cruiseRoyaleUnlockInfo, TitleLinks::Localize("reqExpLvl") + " " +
                                               std::to_string(Global::unlockCasinoExperienceLevel) + " " +
                                               TitleLinks::Localize("toUnlock"));
}

void CitySelectionState::OnClickCloseCruiseRoyale() {
  SetShownWithParent(cruise.cruiseRoyaleInfoPopUp, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

}  // namespace kalvette
