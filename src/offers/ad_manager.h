#pragma once
// Advertisement placements. This edition shows no advertisement.
// TODO(offers): the placements and their cool-downs; no scene has the manager yet.

#include "platform/node.h"

namespace kalvette {

enum class AdPlacement {
  Level_Earning_Booster = 0,
  Free_Coins = 1,
  Exterior_Upgrade_Speedup = 2,
  Capped_TV = 3,
  Default = 4,
  Party_Bus = 5,
  Free_Spin = 6,
  PNP_videoAds = 7,
};
enum class AdStatus { Default = 3 };

class AdManager {
 public:
  static AdManager* instance() { return nullptr; }
  static inline int itemSelectedForExterior = -1;
  static inline bool isAdForExteriorUpgradeClicked = false;
  static inline bool isAdForFreeCoinClicked = false;
  static inline bool isAdForLevelEarningClicked = false;
  static inline bool offerWallButtonClicked = false;

  AdStatus cappTVAdState = AdStatus::Default;
  bool isAdShownOnResultScreen = false;
  platform::Ref<platform::Node> cappedTVEnabledButton;

  AdStatus CheckAdStatus(AdPlacement) { return AdStatus::Default; }
};

}  // namespace kalvette
