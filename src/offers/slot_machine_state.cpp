/*
 * Runs the party-bus screen: entering it swaps the city map and main HUD for the bus page and its
 * music, and leaving swaps them back. The component is enabled only between OnEnter and OnExit,
 * which is when Update listens for the back key. OnBack closes one open popup per press before it
 * leaves the screen, and the coin-to-gem converter is refreshed on the way in and on the way out.
 */
#include "offers/slot_machine_state.h"

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/bonus_hud.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/offer_labels.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/stored_guides.h"
#include "store/holiday_bonus.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using SoundLink::Sound;

// A scene without an OnBoarding object counts as having no guide step playing.
bool GuideStepPlays() {
  const OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying;
}

}  // namespace

SlotMachineState* SlotMachineState::instance() { return platform::Instance<SlotMachineState>::Get(); }

void SlotMachineState::Awake() {
  platform::Instance<SlotMachineState>::Set(this);
  stateID = StateID::SlotMachineState;
  // Disabled until OnEnter, so this screen does not react to the back key while another one is
  // open.
  SetEnabled(false);
}

void SlotMachineState::OnDestroy() {
  if (instance() == this) platform::Instance<SlotMachineState>::Set(nullptr);
}

void SlotMachineState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
}

void SlotMachineState::OnEnter() {
  SoundLink::StopBGSound();
  SoundLink::PlayBGSound(CoinToGemConverter::IsCoolDownPeriodOn() ? Sound::PARTY_BUS_SEA_AMBIENCE
                                                                  : Sound::BG_PARTY_SOUND);
  // The holiday offers look at their day as the bus screen opens.
  holiday::IsTriggerConditionReachedForThanksGivingEvent();
  // The results of these checks are not used here; they are called for what they do themselves.
  holiday::IsTriggerConditionReachedForCyberMondayEvent();
  if (ChristmasOffer* christmas = ChristmasOffer::instance()) christmas->GetOfferDay();
  if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance()) summer->GetOfferDay();
  SetShownWithParent(cityMapScreen, false);
  SetEnabled(true);
  SetShown(slotMachineUI, true);
  SetShown(hUD, true);
  // Until the party-bus guide is done the button is left as it is, here and in OnExit.
  if (Global::IsPartyBusOnBoardingDone.Get()) SetShown(backButton, true);
  UpdateHUD();
  SetShown(mainHUD, false);
  if (coinToGemConverter) coinToGemConverter->OnEnableCustom();
}

void SlotMachineState::OnExit() {
  SetShownWithParent(cityMapScreen, true);
  SetEnabled(false);
  SoundLink::StopBGSound();
  SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
  SetShown(slotMachineUI, false);
  SetShown(hUD, false);
  if (Global::IsPartyBusOnBoardingDone.Get()) SetShown(backButton, false);
  SetShown(mainHUD, true);
  // Hidden directly rather than through OnCloseTextPopUp, which would play a tap sound and could
  // open an offer during the exit.
  SetShown(textPopUp, false);
}

// The order of the checks sets which layer a press closes: notification, converter error, text
// popup, then the screen itself. The notification comes before the guide test, so it can be closed
// during a guide step, while everything after that test is blocked.
void SlotMachineState::OnBack() {
  if (MainMenuState* menu = MainMenuState::instance(); menu && Shown(menu->notificationPopUp)) {
    menu->DisableNotificationPopUp();
    return;
  }
  if (GuideStepPlays()) return;
  if (coinToGemConverter && Shown(coinToGemConverter->errorPopUp)) {
    CloseErrorPopUp();
    return;
  }
  if (Shown(textPopUp)) {
    OnCloseTextPopUp();
    return;
  }
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CitySelectionState, true);
  if (coinToGemConverter) coinToGemConverter->OnEnableCustom();
}

void SlotMachineState::UpdateHUD() {
  offers::RefreshBonusHud(hUDPlayerXpProgressBar, hUDPlayerXpLevel, hUDPlayerXpCurrentProgress, coinText, gemText);
}

// The early return matters: without it, a call with the popup already closed would still play the
// sound and could open an offer.
void SlotMachineState::OnCloseTextPopUp() {
  if (!Shown(textPopUp)) return;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  SetShown(textPopUp, false);
  // A shortage hands over to a running dated offer, as on the title screen.
  if (ChristmasOffer* christmas = ChristmasOffer::instance(); christmas && christmas->GetOfferDay() != -1) {
    // Christmas is asked first, so only one popup opens when both offers run. GetOfferDay gives -1
    // when there is no day to offer.
    christmas->DisplayChristmasOfferPopUp();
  } else if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance(); summer && summer->GetOfferDay() != -1) {
    summer->DisplayChineseOfferPopUp();
  }
}

void SlotMachineState::OnClickStoreState() {
  // Blocks the store during a guide step, as OnBack does for leaving.
  if (GuideStepPlays()) return;
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::StoreMenuState, true);
}

void SlotMachineState::CloseErrorPopUp() {
  // Does nothing when the popup is not visible, so no tap sound is heard without a visible change.
  if (!coinToGemConverter || !Shown(coinToGemConverter->errorPopUp)) return;
  SetShown(coinToGemConverter->errorPopUp, false);
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
}

}  // namespace kalvette
