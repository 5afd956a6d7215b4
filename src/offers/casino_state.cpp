/*
 * Runs the slot machine's screen: entry swaps the menu's HUD for the screen's own, and a bet
 * button charges the player, settles the combo and starts the roll. The bet is taken and saved
 * before the combo is chosen. Back, store and bets are refused while the machine's isInput is
 * false, which holds the screen still. OnExit undoes what OnEnter shows, so a node added to one
 * belongs in the other too.
 */
#include "offers/casino_state.h"
#include "offers/ad_manager.h"

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/bonus_hud.h"
#include "offers/offer_labels.h"
#include "offers/slot_machine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_offers.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

using SoundLink::Sound;
// Indexed by bet button, so the order must match BetOf.
constexpr std::array<const char*, 3> kSinkTypes = {"SlotMachine_100Bet", "SlotMachine_200Bet", "SlotMachine_500Bet"};
constexpr int kFirstSpinSegment = 22;

}  // namespace

CasinoState* CasinoState::instance() { return platform::Instance<CasinoState>::Get(); }

int CasinoState::BetOf(int index) {
  switch (index) {
    case 0:
      return 100;
    case 1:
      return 200;
    case 2:
      return 500;
    default:
      return 0;
  }
}

void CasinoState::Awake() {
  platform::Instance<CasinoState>::Set(this);
  stateID = StateID::CasinoState;
  // Stays disabled until OnEnter, so Update does not answer the back key while another screen is
  // up.
  SetEnabled(false);
}

void CasinoState::OnDestroy() {
  if (instance() == this) platform::Instance<CasinoState>::Set(nullptr);
}

// Without a machine the screen can still be left; OnClickSlotMachineButton is stricter and takes
// no bet then.
bool CasinoState::AcceptsInput() const { return !slotMachineManagerScript || slotMachineManagerScript->isInput; }

void CasinoState::Update() {
  if (MenuSystem::BackPressed() && AcceptsInput()) OnBack();
}

void CasinoState::OnEnter() {
  if (AdManager* ads = AdManager::instance()) ads->CheckAdStatus(AdPlacement::Free_Spin);
  SetEnabled(true);
  SoundLink::StopBGSound();
  SoundLink::PlayBGSound(Sound::BG_PARTY_SOUND);
  SetShown(slotMachineManager, true);
  SetShown(slotMachineUI, true);
  SetShown(hUD, true);
  SetShown(backButton, true);
  UpdateHUD();
  SetShown(mainHUD, false);
}

void CasinoState::OnExit() {
  SetEnabled(false);
  SoundLink::StopBGSound();
  SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
  SetShown(slotMachineManager, false);
  SetShown(slotMachineUI, false);
  SetShown(hUD, false);
  SetShown(backButton, false);
  SetShown(mainHUD, true);
  // OnEnter does not show this popup, but its store button can leave the screen with it open, so
  // it is closed here for the next visit.
  SetShown(textPopUp, false);
}

void CasinoState::OnBack() {
  if (!AcceptsInput()) return;
  // The popup takes the first back press; the next one leaves for the city map.
  if (Shown(textPopUp)) {
    OnCloseTextPopUp();
    return;
  }
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::CitySelectionState, true);
}

void CasinoState::UpdateHUD() {
  offers::RefreshBonusHud(hUDPlayerXpProgressBar, hUDPlayerXpLevel, hUDPlayerXpCurrentProgress, coinText, gemText);
  // Each refresh also saves, so a bet is stored as soon as it is taken.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

void CasinoState::OnCloseTextPopUp() {
  if (!Shown(textPopUp)) return;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  SetShown(textPopUp, false);
}

void CasinoState::OnClickStoreState() {
  if (!AcceptsInput()) return;
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::StoreMenuState, true);
}

void CasinoState::OnClickSlotMachineButton(int index) {
  SlotMachine* machine = slotMachineManagerScript.Get();
  if (!machine || !machine->isInput) return;
  const int bet = BetOf(index);
  // Exactly 200 coins are enough for the 200 bet and leave 0; with 199 the popup opens and nothing
  // is charged.
  if (GameManager::TC() < bet) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP_DISABLE);
    SetShown(textPopUp, true);
    return;
  }
  GameManager::AddTC(-bet);
  UpdateHUD();
  slotMachineButtonIndex = index;
  machine->slotMachineButtonIndex = index;
  SoundLink::PlaySFX(Sound::SFX_FORTUNE_WHEEL_BUTTON_TAP);
  if (Global::isFirstSpinDone.Get()) {
    machine->SetComboType(platform::GameRandom().Range(0.0f, 100.0f));
  } else {
    // A player's first spin always wins a double coin chain.
    machine->comboType = ComboType::DoubleCoinChain;
    machine->SetReward(ComboType::DoubleCoinChain);
    // This flag sees to it that the segment entries are written once. The guaranteed win hangs on
    // isFirstSpinDone, which this method reads but does not set.
    if (!Global::Slot_FtueSlotMachineFirstTimeRun.Get()) {
      Global::Slot_FtueSlotMachineFirstTimeRun.Set(true);
      if (!Global::seg_container[kFirstSpinSegment]) {
        Global::seg_container[kFirstSpinSegment] = true;
        Global::seg_temp_container[kFirstSpinSegment] = true;
      }
    }
  }
  // The event is sent without values of its own, so these globals are filled first. A bet of 200
  // gives "200" for gcSunk and "0" for pcSunk.
  Global::gcSunk = std::to_string(bet);
  Global::pcSunk = "0";
  Global::gcSunkDouble = bet;
  Global::pcSunkDouble = 0;
  // An index outside 0 to 2 bets 0 and so passes the coin check, which is why the table needs its
  // own range check.
  if (index >= 0 && index <= 2) Global::sinkType = kSinkTypes[static_cast<std::size_t>(index)];
  Global::upgradeName = "null";
  Global::itemCurrentUpgradeLevel = 0;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
  machine->DoRoll();
}

}  // namespace kalvette
