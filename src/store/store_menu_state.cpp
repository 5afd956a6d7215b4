#include "store/store_menu_state.h"

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/browser.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

namespace pending = save::pending;

// The game's own page on the short-message network, opened by the follow row.
constexpr const char* kFollowPage = "https://kalvette.example/follow";

bool Online() { return TitleLinks::Online(); }

void NoInternet() {
  if (MainMenuState* title = MainMenuState::instance()) title->ShowNoInternetPopup();
}

void PlayTap() { SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP); }

std::string Number(int value) { return std::to_string(value); }

// Thousands grouped with commas, as the cards show their amounts.
std::string Grouped(int value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

bool TapStillPlaying() {
  SoundManager* sound = SoundManager::Instance();
  return sound && sound->sfxSource && sound->sfxSource->IsPlaying();
}

}  // namespace

StoreMenuState* StoreMenuState::instance() { return platform::Instance<StoreMenuState>::Get(); }

void StoreMenuState::Awake() {
  stateID = StateID::StoreMenuState;
  SetEnabled(false);
  SetFreePackValues();
}

void StoreMenuState::Update() {
  if (platform::Input::BackPressed()) OnBack();
}

void StoreMenuState::OnClickStoreState() {
  if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->Data_Event("fc_store");
  MenuSystem* menu = MenuSystem::instance();
  if (!menu) return;
  const StateID current = menu->CurrentStateID();
  if (TutorialStepRunning() || MenuSystem::isBackDisabled) return;
  if (current == StateID::StoreMenuState) return;
  if (current == StateID::InGameState) platform::Time::SetTimeScale(0);
  menu->changeState(StateID::StoreMenuState, true);
  isHudTapped = true;
}

void StoreMenuState::OnClickChooseInApp(int buttonIndex) {
  if (TutorialStepRunning() || MenuSystem::isBackDisabled) return;
  if (buttonIndex < 0 || buttonIndex >= kTabs) return;
  PlayTap();
  static constexpr const char* kPitch[] = {"Store Coin Tab", "Store Gem Tab", nullptr, "Store Offer Tab"};
  static constexpr const char* kScreenTab[] = {"GCTab", "PCTab", "FreeTab", "StoreOfferTab"};
  if (kPitch[buttonIndex]) Global::pitchID = kPitch[buttonIndex];
  Global::newScreenTab = kScreenTab[buttonIndex];
  ShowTab(buttonIndex);
  if (buttonIndex == 2) CheckFreePacksAvailibility();
  isHudTapped = false;
}

void StoreMenuState::ShowTab(int tab) {
  for (int t = 0; t < kTabs; ++t) {
    SetShown(tabMenus[t], t == tab);
  }
  if (tabGroup && tab < static_cast<int>(tabGroup->tabs.size())) tabGroup->Select(tab, false);
}

void StoreMenuState::OnEnter() {
  CheckTwitterFollowed();
  InAppPurchaseScript::SetTypeOfPayer();
  SetEnabled(true);
  SetShownWithParent(iapScreen, true);
  if (menuHUD && !Shown(menuHUD)) SetShownWithParent(menuHUD, true);
  if (backID == StateID::InGameState) {
    platform::Time::SetTimeScale(0);
    SoundLink::MuteAllSFXFromList(true);
  }
  WritePackAmounts();
  CheckFreePacksAvailibility();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  ShowTab(0);
}

void StoreMenuState::OnExit() {
  SetEnabled(false);
  SetShownWithParent(iapScreen, false);
  if (backID == StateID::InGameState) {
    platform::Time::SetTimeScale(1);
    if (Global::isSfxOn.Get()) SoundLink::MuteAllSFXFromList(false);
  }
}

void StoreMenuState::OnStoreClose() {
  PlayTap();
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(backID, false);
  Global::offerID = "null";
  Global::pitchResult = "null";
  // TODO(channel): the first-recharge welfare panel when the account has no first pay yet.
}

void StoreMenuState::OnBack() {
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) return title->DisableNotificationPopUp();
  PlayTap();
  Global::dismissType = "device_back";
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(backID, backID == StateID::UpgradeMenuState);
}

void StoreMenuState::OnClickCoinPack(int button) {
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->PurchaseCoinItem(button);
}

void StoreMenuState::OnClickGemPack(int button) {
  if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) store->PurchaseGemItem(button);
}

void StoreMenuState::WritePackAmounts() {
  for (std::size_t i = 0; i < kPackButtons.size(); ++i) {
    const int entry = kPackButtons[i] == 6 ? 6 : kPackButtons[i];
    if (i < coinValueText.size() && coinValueText[i]) {
      coinValueText[i]->text = Grouped(PurchaseCatalogue::Coin(entry).coins);
    }
    if (i < gemValueText.size() && gemValueText[i]) {
      gemValueText[i]->text = Grouped(PurchaseCatalogue::Gem(entry).gems);
    }
  }
}

// --- the free tab ---

void StoreMenuState::FreeRewardSelector(int buttonIndex) {
  PlayTap();
  StartRoutine(FreeReward(buttonIndex));
}

// The row acts once its tap has been heard; the follow is tested only then,
// so a second tap during the sound pays nothing more.
platform::Routine StoreMenuState::FreeReward(int buttonIndex) {
  co_await platform::Until([] { return !TapStillPlaying(); });
  Global::invokedFromState = "StoreScreen";
  switch (buttonIndex) {
    case 2:
      CheckFreePacksAvailibility();
      break;
    case kLikeRow:
      if (!pending::isFBPageLiked.Get() && !Online()) NoInternet();
      break;
    case kFollowRow:
      if (pending::isTwitterFollowed.Get()) break;
      if (!Online()) {
        NoInternet();
        break;
      }
      PayFollowReward();
      break;
    default:
      break;  // TODO(analytics): the social login and the invitation rows
  }
}

void StoreMenuState::PayFollowReward() {
  const int coins = freePackCoinValues[kFollowRow];
  const int gems = freePackGemValues[kFollowRow];
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + coins);
  Global::totalGemsEarnedThroughoutTheGame.Set(Global::totalGemsEarnedThroughoutTheGame.Get() + gems);
  GameManager::AddTC(coins);
  GameManager::AddTG(gems);
  pending::isTwitterFollowed.Set(true);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::sourceType = "Twitter Follow Reward";
  Global::gcSourced = Number(coins);
  Global::pcSourced = Number(gems);
  Global::sourceName = "null";
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  if (!Global::isEarnedFromStoreFreeSection.Get()) Global::isEarnedFromStoreFreeSection.Set(true);
  platform::OpenInBrowser(kFollowPage);
  CheckFreePacksAvailibility();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

void StoreMenuState::CheckFreePacksAvailibility() {
  if (freePacks.size() <= static_cast<std::size_t>(kFollowRow)) return;
  const bool liked = pending::isFBPageLiked.Get();
  SetShown(freePacks[kLikeRow].freePackTaskTick, liked);
  SetShown(freePacks[kLikeRow].inactiveButton, liked);
  SetShown(freePacks[kLikeRow].freePackButton, !liked);
  const bool followed = pending::isTwitterFollowed.Get();
  SetShown(freePacks[kFollowRow].freePackTaskTick, followed);
  SetShown(freePacks[kFollowRow].inactiveButton, followed);
  SetShown(freePacks[kFollowRow].freePackButton, !followed);
}

void StoreMenuState::SetFreePackValues() {
  for (std::size_t i = 0; i < freePacks.size() && i < freePackCoinValues.size(); ++i) {
    if (freePacks[i].freePackCoinRewardText) freePacks[i].freePackCoinRewardText->text = Number(freePackCoinValues[i]);
    if (freePacks[i].freePackGemRewardText) freePacks[i].freePackGemRewardText->text = Number(freePackGemValues[i]);
  }
}

void StoreMenuState::CheckTwitterFollowed() {
  if (!pending::isTwitterFollowed.Get() || pending::twitterFollowedPopShown.Get()) return;
  MenuSystem* menu = MenuSystem::instance();
  if (!menu || menu->CurrentStateID() == StateID::MainMenuState) return;
  if (Global::isPlayerLevelUp.Get()) {
    pending::twitterFollowedPopShown.Set(true);
    return;
  }
  StoreMenuState* store = instance();
  const int coins = store ? store->freePackCoinValues[kFollowRow] : 0;
  const int gems = store ? store->freePackGemValues[kFollowRow] : 0;
  SoundLink::PlaySFX(SoundState::SFX_REWARDED);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->DisplayNotificationPopUp(true, Localization::Get("hurray"),
                                    Localization::Get("tyForFollowingUs") + "\n" + Localization::Get("youEarned") +
                                        " " + Number(coins) + " " + Localization::Get("coins") + ", " + Number(gems) +
                                        " " + Localization::Get("gems"));
  }
  if (store) store->CheckFreePacksAvailibility();
  pending::twitterFollowedPopShown.Set(true);
}

}  // namespace kalvette
