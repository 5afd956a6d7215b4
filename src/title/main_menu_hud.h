#pragma once
// The menu HUD every screen of a scene shares: the player's level and
// experience bar with the next level's reward at the top left, the coin and
// gem counters and the settings button at the top right. It keeps to the
// window's edges at any shape from 4:3 to 21:9.

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/widgets/button.h"

namespace kalvette {

struct MenuHud {
  platform::Node& canvas;
  platform::UiLabel& coins;
  platform::UiLabel& gems;
  platform::UiImage& xpBar;  // its fillAmount is the experience toward the next level
  platform::UiLabel& xpLevel;
  platform::UiLabel& xpProgress;
  platform::UiLabel& nextRewardText;
  platform::UiLabel& nextRewardCoins;
  platform::UiLabel& nextRewardGems;
  platform::Node& nextRewardCoinIcon;
  platform::Node& nextRewardGemIcon;
  kit::Button settings;
};

inline constexpr int kMenuHudSortOrder = 65;  // over the pause screen, which shows the counters too

MenuHud AddMenuHud(platform::Scene& scene);

}  // namespace kalvette
