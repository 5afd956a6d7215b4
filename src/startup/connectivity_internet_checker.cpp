/*
 * Polls the connection for as long as its routine runs and acts on the change from offline to
 * online: it asks the server for the time if that is unset and brings the converter's cool-down
 * timer back. isInternetAvalaible carries the last result from one poll to the next.
 */
#include "startup/connectivity_internet_checker.h"

#include "offers/coin_to_gem_converter.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/session_handler.h"

namespace kalvette {

void InternetChecker::Start() { checkInternetCoroutine = StartRoutine(CheckInternet()); }

platform::Routine InternetChecker::CheckInternet() {
  for (;;) {
    Poll();
    co_await platform::Seconds(checkInterval);
  }
}

void InternetChecker::Poll() {
  // The converter is only looked for while it cools down: a scene without it
  // (a level) would have every node walked at each poll.
  const bool coolingDown = CoinToGemConverter::IsCoolDownPeriodOn();
  CoinToGemConverter* converter = coolingDown ? CoinToGemConverter::instance() : nullptr;
  if (!MenuSystem::CheckInternetConnection()) {
    isInternetAvalaible = false;
    // Repeated at each offline poll, so a timer shown in the meantime is hidden again.
    if (coolingDown && converter) SetShown(converter->cityMapTimerObj, false);
    return;
  }
  // What follows runs once per reconnection; while the connection lasts, later polls stop here.
  if (isInternetAvalaible) return;
  isInternetAvalaible = true;
  SessionHandler* clock = SessionHandler::instance();
  if (clock && clock->currentTimeFromServer.IsUnset() && !SessionHandler::isRunning) {
    StartRoutine(clock->GetServerTime());
  }
  if (coolingDown && converter && converter->cityMapTimerObj) SetShown(converter->cityMapTimerObj, true);
  if (converter && !converter->isTimerRunning && coolingDown) StartRoutine(converter->RunConverterTimer());
}

void InternetChecker::DisableInternetConnectedImage() {
  if (Shown(internetConnectedImage)) SetShown(internetConnectedImage, false);
}

}  // namespace kalvette
