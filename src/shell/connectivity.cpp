// The screen machine's online tests, the check after a focus return, and the
// connection-lost popup with its retry countdown.

#include "shell/connectivity.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/sound_state.h"
#include "state/city_arrays.h"
#include "state/session_state.h"
#include "state/stored_events.h"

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
      // An unset hook counts as not cooling down, so the party sound plays.
      SoundLink::PlayBGSound(ShellHooks::partyBusCoolingDown && ShellHooks::partyBusCoolingDown()
                                 ? Sound::PARTY_BUS_SEA_AMBIENCE
                                 : Sound::BG_PARTY_SOUND);
      break;
    // No background sound is started for this screen.
    case StateID::CasinoState:
      break;
    default:
      platform::LogInfo("Playing BG_Music Main From Here");
      SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
      break;
  }
}

}  // namespace

std::shared_ptr<platform::HttpReply> Connectivity::RequestCheckPage(double timeoutSeconds) {
  platform::HttpRequest request = platform::HttpRequest::Get(checkPageUrl_);
  request.timeoutSeconds = timeoutSeconds;
  return platform::Services::Http().Send(std::move(request));
}

// Reads the reported reachability without sending a request, so a network that carries no traffic
// still counts as a connection.
bool MenuSystem::CheckInternetConnection() { return Connectivity::Reachability() != NetworkReachability::NotReachable; }

// With isOnlinePlayer set, the answer is called before this returns; otherwise it comes with the
// reply to a page request. Callers must be ready for both.
void MenuSystem::HasConnection(std::function<void(bool)> answer) {
  if (isOnlinePlayer) {
    answer(CheckInternetConnection());
    return;
  }
  platform::HttpRequest request = platform::HttpRequest::Get(Connectivity::CheckPageUrl());
  request.timeoutSeconds = kConnectionCheckTimeout;
  platform::Services::Http().Send(std::move(request), [answer](const platform::HttpReply& reply) { answer(reply.ok); });
}

// Being unreachable does not clear isOnlinePlayer: with no network it ends up true, and
// HasConnection then answers false from reachability alone. Only a reachable network with a failed
// request makes it false.
platform::Routine MenuSystem::CheckInternetSpeed() {
  if (ShellHooks::connectionChecked) ShellHooks::connectionChecked(false);
  auto reply = Connectivity::RequestCheckPage(kSpeedCheckTimeout);
  // The lambda holds its own share of the reply while the routine is suspended.
  co_await platform::Until([reply] { return reply->done; });
  if (ShellHooks::connectionChecked) ShellHooks::connectionChecked(true);
  // Only a device that claims a network which carries no traffic is taken as offline here.
  isOnlinePlayer = !(CheckInternetConnection() && !reply->ok);
}

platform::Routine MenuSystem::startOnlineCheckAfterDataFetch() {
  co_await platform::Seconds(1);
  // An unset hook counts as done; otherwise this wait would never end.
  co_await platform::Until([] { return !ShellHooks::connectionCheckDone || ShellHooks::connectionCheckDone(); });
  // The screen is read after both waits, so one that changed meanwhile gets its own music.
  RestoreMusicFor(currentStateID_);
  const bool reachable = CheckInternetConnection();
  const bool onCityMap = currentStateID_ == StateID::CitySelectionState;
  if (reachable && isOnlinePlayer) {
    if (ShellHooks::backOnline) ShellHooks::backOnline(*this, onCityMap);
  } else if (ShellHooks::stillOffline) {
    ShellHooks::stillOffline(*this);
  }
  // This hook gets reachability alone, so it can be told true right after stillOffline has run,
  // when isOnlinePlayer is false.
  if (ShellHooks::onlineChecked) ShellHooks::onlineChecked(*this, reachable);
}

void MenuSystem::SetRetryLabel(int seconds) {
  // Padded to two digits: 7 shows as "00:07".
  if (connectionLostRetryText) connectionLostRetryText->text = fmt::format("00:{:02}", seconds);
}

void MenuSystem::showConnectionLostPopUP() {
  if (Shown(loadingScreen)) SetShown(loadingScreen, false);
  SetShown(connectionLostPopUp, true);
  // A popup shown again starts its countdown over. The old routine has to stop first, since two of
  // them would both count down the shared iTimerToEnableRetry.
  StopRoutineIn(resetTimerCoroutine);
  iTimerToEnableRetry = iTimerToRetry;
  SetRetryLabel(iTimerToEnableRetry);
  resetTimerCoroutine = StartRoutine(calculateTimerForRetry());
}

// Swaps the grey retry object for the green one when the count runs out. From 3, the label shows
// 00:03, 00:02 and 00:01, a second each, and stays at 00:01 once green appears. A start of 0 or
// less turns it green at once.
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
  // Ends the countdown with the popup; the next showing sets the count afresh.
  StopRoutineIn(resetTimerCoroutine);
  SetShown(connectionLostPopUp, false);
  if (SoundLink::Exists()) SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP);
}

// Does not test the connection itself: it hides the popup and leaves the new attempt to the
// retryLogin hook. Without that hook, it only clears the timeout flag and closes the popup.
void MenuSystem::retryConnectionLostPopUp() {
  Global::isPBServerTimedOut = false;
  if (SoundLink::Exists()) SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP);
  StopRoutineIn(resetTimerCoroutine);
  SetShown(connectionLostPopUp, false);
  if (ShellHooks::retryLogin) ShellHooks::retryLogin();
}

}  // namespace kalvette
