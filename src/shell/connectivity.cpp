// The screen machine's online tests, the check after a focus return, and the
// connection-lost popup with its retry countdown.

#include "shell/connectivity.h"

#include <fmt/format.h>

#include "analytics/facebook_manager.h"
#include "analytics/swrve_manager.h"
#include "events/seasonal_event_manager.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "offers/ad_manager.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/pitch_system.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/main_menu_state.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/agreement_checker.h"
#include "startup/game_bundles.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "store/in_app_purchase_script.h"
#include "store/store_menu_state.h"

namespace kalvette {

namespace {

constexpr double kSpeedCheckTimeout = 5;
constexpr double kConnectionCheckTimeout = 3;

// The background sound that belongs to a screen after a focus return.
void RestoreMusicFor(StateID screen) {
  using SoundLink::Sound;
  switch (screen) {
    case StateID::PauseMenuState:
      SoundLink::PlayBGSound(Sound::BG_MUSIC_GAMEPLAY);
      break;
    case StateID::SlotMachineState:
      SoundLink::PlayBGSound(CoinToGemConverter::IsCoolDownPeriodOn() ? Sound::PARTY_BUS_SEA_AMBIENCE
                                                                      : Sound::BG_PARTY_SOUND);
      break;
    case StateID::CasinoState:
      break;
    default:
      platform::LogInfo("Playing BG_Music Main From Here");
      SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
      break;
  }
}

bool OldStarterPackOffered() {
  SwrveManager* live = SwrveManager::GetInstance();
  return live && live->starterPackType == StarterPackType::var_old_starter_pack && SessionHandler::IsOfferAvailable();
}

// The offer button of the current screen checks itself again.
void RecheckOfferButton(MenuSystem& menu) {
  if (menu.CurrentStateID() == StateID::CitySelectionState) {
    if (auto* map = menu.node().GetComponent<CitySelectionState>()) map->EnableOfferButton();
  } else if (menu.CurrentStateID() == StateID::LevelSelectionState) {
    if (auto* levels = menu.node().GetComponent<LevelSelection>()) levels->EnableOfferButton();
  }
}

}  // namespace

std::shared_ptr<platform::HttpReply> Connectivity::RequestCheckPage(double timeoutSeconds) {
  platform::HttpRequest request = platform::HttpRequest::Get(checkPageUrl_);
  request.timeoutSeconds = timeoutSeconds;
  return platform::Services::Http().Send(std::move(request));
}

bool MenuSystem::CheckInternetConnection() { return Connectivity::Reachability() != NetworkReachability::NotReachable; }

void MenuSystem::HasConnection(std::function<void(bool)> answer) {
  if (isOnlinePlayer) {
    answer(CheckInternetConnection());
    return;
  }
  platform::HttpRequest request = platform::HttpRequest::Get(Connectivity::CheckPageUrl());
  request.timeoutSeconds = kConnectionCheckTimeout;
  platform::Services::Http().Send(std::move(request), [answer](const platform::HttpReply& reply) { answer(reply.ok); });
}

platform::Routine MenuSystem::CheckInternetSpeed() {
  AgreementChecker::isInternetConnectionChecked = false;
  auto reply = Connectivity::RequestCheckPage(kSpeedCheckTimeout);
  co_await platform::Until([reply] { return reply->done; });
  AgreementChecker::isInternetConnectionChecked = true;
  // Only a device that claims a network which carries no traffic is taken as offline here.
  isOnlinePlayer = !(CheckInternetConnection() && !reply->ok);
}

platform::Routine MenuSystem::startOnlineCheckAfterDataFetch() {
  co_await platform::Seconds(1);
  co_await platform::Until([] { return AgreementChecker::isInternetConnectionChecked; });
  RestoreMusicFor(currentStateID_);
  const bool reachable = CheckInternetConnection();
  const bool onCityMap = currentStateID_ == StateID::CitySelectionState;
  if (reachable && isOnlinePlayer) {
    SessionHandler* clock = SessionHandler::instance();
    if (clock && !SessionHandler::isRunning) StartRoutine(clock->GetServerTime());
    if (SeasonalEventManager* seasonal = SeasonalEventManager::instance()) seasonal->RunStartUpWork();
    if (OldStarterPackOffered()) RecheckOfferButton(*this);
    if (onCityMap && !PitchSystem::IsOfferAvailable()) {
      if (PitchSystem* pitches = PitchSystem::instance()) pitches->CheckOfferPackTriggerCondition();
    }
    const int challengeCity = Global::cityIDForEnableChallenge.Get();
    const bool challengePending = challengeCity >= 0 &&
                                  challengeCity < static_cast<int>(Global::isChallengeEnabled.size()) &&
                                  !Global::isChallengeEnabled[challengeCity];
    if (onCityMap && challengePending) {
      if (auto* map = node().GetComponent<CitySelectionState>()) {
        map->CheckChallengeTrigger();
        map->settingChallengeUI();
      }
    }
  } else {
    if (OldStarterPackOffered()) {
      if (InAppPurchaseScript* store = InAppPurchaseScript::instance()) {
        for (auto& entry : store->offerStackList) {
          if (entry) platform::Destroy(*entry);
        }
        store->offerStackList.clear();
      }
      RecheckOfferButton(*this);
    }
    AdManager* ads = AdManager::instance();
    if (ads && ads->cappedTVEnabledButton) {
      if (platform::Node* parent = ads->cappedTVEnabledButton->Parent()) parent->SetActive(false);
    }
    InAppPurchaseScript* store = InAppPurchaseScript::instance();
    if (store && Shown(store->loadingScreen)) {
      InAppPurchaseScript::isOperationTimerStart = false;
      SetShown(store->loadingScreen, false);
      if (MainMenuState* title = MainMenuState::instance()) title->ShowIAPServerIssuePopUp();
    }
  }
  StoreMenuState::CheckTwitterFollowed();
  if (Game::downloadCounter < 1) platform::Services::Audio().PauseAll(false);
  if (!reachable) co_return;
  AdManager* ads = AdManager::instance();
  if (!ads) co_return;
  ads->cappTVAdState = ads->CheckAdStatus(AdPlacement::Capped_TV);
  // TODO(offers): the exterior speed-up check also needs the item to be installing (upgrade catalogue).
  if (currentStateID_ == StateID::LevelResultState && ads->isAdShownOnResultScreen) {
    ads->CheckAdStatus(AdPlacement::Level_Earning_Booster);
  } else if (currentStateID_ == StateID::StoreMenuState) {
    ads->CheckAdStatus(AdPlacement::Free_Coins);
  } else if (currentStateID_ == StateID::ExteriorUpgradeState && AdManager::itemSelectedForExterior != -1) {
    ads->CheckAdStatus(AdPlacement::Exterior_Upgrade_Speedup);
  }
}

void MenuSystem::SetRetryLabel(int seconds) {
  if (connectionLostRetryText) connectionLostRetryText->text = fmt::format("00:{:02}", seconds);
}

void MenuSystem::showConnectionLostPopUP() {
  if (Shown(loadingScreen)) SetShown(loadingScreen, false);
  SetShown(connectionLostPopUp, true);
  StopRoutineIn(resetTimerCoroutine);
  iTimerToEnableRetry = iTimerToRetry;
  SetRetryLabel(iTimerToEnableRetry);
  resetTimerCoroutine = StartRoutine(calculateTimerForRetry());
}

platform::Routine MenuSystem::calculateTimerForRetry() {
  SetShown(obj_RetryGray, true);
  SetShown(obj_RetryGreen, false);
  while (iTimerToEnableRetry >= 1) {
    SetRetryLabel(iTimerToEnableRetry);
    co_await platform::Seconds(1);
    --iTimerToEnableRetry;
  }
  SetShown(obj_RetryGray, false);
  SetShown(obj_RetryGreen, true);
}

void MenuSystem::closeConnectionLostPopUp() {
  StopRoutineIn(resetTimerCoroutine);
  SetShown(connectionLostPopUp, false);
  if (SoundLink::Exists()) SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP);
}

void MenuSystem::retryConnectionLostPopUp() {
  Global::isPBServerTimedOut = false;
  if (SoundLink::Exists()) SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP);
  StopRoutineIn(resetTimerCoroutine);
  SetShown(connectionLostPopUp, false);
  if (FacebookManager* social = FacebookManager::instance()) social->OnClickConfirmFBLogout();
}

}  // namespace kalvette
