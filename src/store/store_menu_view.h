#pragma once
// The store screen's view: a panel with the coin, gem and free tabs.

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;
class StoreMenuState;

void BuildStoreMenuView(platform::Scene& scene, StoreMenuState& store, MenuSystem& menu);

}  // namespace kalvette
