#include "store/purchaser.h"

#include "platform/log.h"
#include "shell/menu_system.h"

namespace kalvette {

void Purchaser::InitializePurchasing() {
  if (!MenuSystem::CheckInternetConnection() || isInitialising) {
    platform::LogInfo("the platform store is not asked to get ready: {}", isInitialising ? "it is already" : "offline");
    return;
  }
  isInitialising = true;
  // TODO(offers): the store configuration's product names are collected here.
}

}  // namespace kalvette
