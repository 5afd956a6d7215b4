#pragma once
// The game's own advertisement placements: the buttons that offer a video
// for a reward, the check screens ask before they show one, the reward step
// that pays a placement once its video was watched, and the two stored
// cool-downs (the capped TV and the free spin). No video provider serves the
// placements in this edition: a tap gives its sound and its report, then a
// short wait that requests nothing. The videos that pay come through the
// channel plug-in (the reward panel, the gem TV and their neighbours).
//
// The same manager carries the offer wall's handlers; the wall's service
// raises them, and none is attached here.

#include <string>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class LevelResultState;
class SlotMachine;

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
enum class AdStatus { available = 0, unavailable = 1, limitOver = 2, Default = 3 };

class AdManager : public platform::Component {
 public:
  static constexpr int coolDownTimerForCappedTVInMin = 240;
  static constexpr int coolDownTimerForFreeSpinInMin = 120;
  static constexpr int rewardPercentForLevelEarningBooster = 30;
  static constexpr int reducePercentForExteriorUpgradeSpeedup = 50;
  static constexpr int rewardCoinAmountForFreeCoin = 20;
  static constexpr int freeCoinGrant = 10;
  static constexpr int rewardGemAmountForCappedTV = 1;
  static constexpr std::string_view placementName = "TapPlacement";  // the offer wall's

  // The cool-downs, carried over scenes, restarts and resets.
  static constexpr Stored<Text> startTimeForCappedTVAdStrStored{"startTimeForCappedTVAdStr", ""};
  static constexpr Stored<Text> startTimeForResetFreeSpinAdStrStored{"startTimeForResetFreeSpinAdStr", ""};
  static constexpr Stored<Flag> isTimerStartedForCappedTV{"isTimerStartedForCappedTV", false};
  static constexpr Stored<Flag> isTimerStartedForCruseRoyalFreeSpin{"isTimerStartedForCruseRoyalFreeSpin", false};
  // An absent start reads as the zero date's text: no cool-down.
  static std::string startTimeForCappedTVAdStr();
  static void startTimeForCappedTVAdStr(const std::string& text) { startTimeForCappedTVAdStrStored.Set(text); }
  static std::string startTimeForResetFreeSpinAdStr();
  static void startTimeForResetFreeSpinAdStr(const std::string& text) {
    startTimeForResetFreeSpinAdStrStored.Set(text);
  }
  static std::string ZeroDateText();

  static AdManager* instance();
  static void ResetRunStatics();

  std::string appKey = "85460dcd";

  static inline AdPlacement adPlacement = AdPlacement::Default;
  static inline int itemSelectedForExterior = -1;
  static inline int rewardAmountForLevelEarningBooster = 0;
  static inline int tick = 0;
  static inline bool isAdForExteriorUpgradeClicked = false;
  static inline bool isAdForFreeCoinClicked = false;
  static inline bool isAdForLevelEarningClicked = false;
  static inline bool offerWallButtonClicked = false;

  bool isAdForFreeSpinClicked = false;
  bool isAdForPartyBusClicked = false;
  bool isAdForCappedTVClicked = false;
  bool isTimerRunningForCappedTV = false;
  bool isTimerRunningForFreeSpin = false;
  bool isTimerRunningForSpin = false;
  std::string timeRemainingForCappedTV = "-h:-m:-s";
  AdStatus cappTVAdState = AdStatus::Default;
  bool isAdShownOnResultScreen = false;

  // Scene parts; each may be missing.
  platform::Ref<platform::Node> cappedTVEnabledButton;
  platform::Ref<platform::Node> cappedTVDisabledButton;
  platform::Ref<platform::UiLabel> cappedTVTimer;
  platform::Ref<platform::Node> NextAdAvailablePopup;
  platform::Ref<platform::UiLabel> NextAdAvailablePopupTimerText;
  // The casino's free-spin buttons; no step of this edition changes what they show.
  platform::Ref<platform::Node> freeSpinEnabledButton;
  platform::Ref<platform::Node> freeSpinDisabledButton;
  platform::Ref<platform::UiLabel> freeSpinTimer;
  platform::Ref<platform::UiLabel> freeSpinFreeText;
  platform::Ref<platform::UiLabel> freeSpinText;
  platform::Ref<platform::Node> offerWallEnableButton;
  platform::Ref<platform::Node> offerWallDisableButton;
  SlotMachine* slotMachineManagerScript = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- placement taps ---
  void ShowAdForLevelEarningBooster();
  void ShowAdForFreeCoin();
  void ShowAdForExteriorUpgradeSpeedUp();
  void ShowAdForCappedTV();
  void ShowAdForPartyBus();
  void ShowAdForFreeSpin();
  void ShowAdForPNP();
  void ShowInterStitial();
  void showRewardedVideo();

  AdStatus CheckAdStatus(AdPlacement placement);
  static bool CheckAdStatusForPNPVideoAds() { return true; }
  static int GetRewardAmountForLevelEarningBooster(int basicAmount);
  void OnClickCapTVAdDisabled();
  void DisableCapTVAdPopup();
  bool NextAdPopupShown() const;

  // The cool-downs' texts for a time left.
  static std::string CappedTvText(platform::TimeSpan left);
  static std::string CappedTvPopupText(platform::TimeSpan left);
  static std::string FreeSpinText(platform::TimeSpan left);

  // --- what a video provider would report ---
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdClosedEvent();
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdClosedEvent();

  // --- the offer wall ---
  void ShowPlacementContent();
  void CreateContent() {}
  void RequestContent() {}
  void HandleConnectSuccess();
  void HandlePlacementContentReady();
  void HandlePlacementContentShow();
  void HandlePlacementContentDismiss(bool contentLeft);
  void HandleEarnedCurrency(const std::string& currencyName, int amount);
  static void UpdateTapjoyOffersCompletedCount();

  // One pass of each cool-down; the timers run them every second of game time.
  void CappedTvPass();
  void FreeSpinPass();

 private:
  platform::Routine WaitAndEnd(double seconds, bool realtime = false);
  platform::Routine RewardForVideo();
  platform::Routine RunTimerForCappedTV();
  platform::Routine RunTimerForFreeSpin();
  platform::Routine SetCurrentServerTime();
  platform::Routine CountOfferCompleted();
  void TapReport(const char* pitch);
  void CurrencySourced(int coins, int gems, const char* source, const char* pitch, const char* sender);
  void StartCappedTvTimer();
  double pausedTick_ = 0;
  bool contentReady_ = false;
};

}  // namespace kalvette
