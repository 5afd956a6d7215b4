#pragma once
// The reward icons' layer: a canvas above the HUD whose holder the icons fly
// in, the icon pictures they are copied from (hidden), and the spawner.

#include "platform/scene.h"

namespace kalvette {

class GenerateCollectableCoins;

inline constexpr int kRewardIconsSortOrder = 80;

GenerateCollectableCoins& BuildRewardIconsView(platform::Scene& scene);
// The level HUD's coin counter swells as the level's coin icons land on it.
void BindLevelCoinCounter(platform::Scene& scene, platform::Node& counter);

}  // namespace kalvette
