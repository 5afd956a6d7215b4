#pragma once
// The connection-lost popup's nodes: the message, the retry countdown, the
// grey (waiting) and green retry buttons and a close button. Built hidden.
//
// Button nodes: "Retry_Green" (retry), "Retry_Gray" (not yet), "ConnectionLost_Close".

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;

void BuildConnectionLostPopUp(platform::Scene& scene, MenuSystem& menu);

}  // namespace kalvette
