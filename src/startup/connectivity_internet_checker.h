#pragma once
// Polls the device's reachability for as long as its scene lives, and when the
// device comes back online restarts what needs the network: the game clock's
// server time and the party bus's countdown. Its first poll treats an online
// device as one that has just come back.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace kalvette {

class InternetChecker : public platform::Component {
 public:
  platform::Ref<platform::Node> internetConnectedImage;
  float checkInterval = 5;  // seconds between polls
  platform::RoutineId checkInternetCoroutine;
  bool isInternetAvalaible = false;  // as seen at the last poll

  void Start() override;
  platform::Routine CheckInternet();
  void DisableInternetConnectedImage();

 private:
  void Poll();
};

}  // namespace kalvette
