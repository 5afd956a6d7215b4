#pragma once
// The title screen, and the keeper of what every screen of a scene shares: the
// coin and gem counters of the menu HUD, the experience bar's texts, the text
// popup, the notification popup and the two level-up popups. One sits on the
// screen machine's object of the menu scene and of every city scene; other
// code reaches it through instance() and calls UpdateTreasury after every
// change of the wallet, DisplayTextPopUp and DisplayNotificationPopUp for
// messages, and ShowPlayerLevelUp when a level-up is pending.
//
// In the menu scene it also runs the scene's start: it finishes outdated art
// downloads behind an overlay, then hands the player on to the city map (or
// the screen an intent flag still asks for). While it is the current screen it
// shows a new tip every 3 s.

#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/main_menu_links.h"

namespace kalvette {

class MainMenuState : public MenuState {
 public:
  // The title screen of the current scene; none once it is destroyed.
  static MainMenuState* instance() { return instance_.Get(); }
  // While set, UpdateTreasury leaves the menu HUD alone and does not save (the
  // daily reward fills its own copies of the counters meanwhile).
  static inline bool dontUpdateHUD = false;

  // --- scene references ---
  platform::Ref<platform::Node> CityMapCanvas;  // may be absent
  platform::Ref<platform::Node> assetDownloadingScreen;
  platform::Ref<platform::Node> assetDownloadingScreenWithInternet;
  platform::Ref<platform::Node> assetDownloadingScreenNoInternet;
  platform::Ref<platform::Node> mainMenuScreen;  // may be absent
  platform::Ref<platform::Node> playerLevelUpScreen;
  platform::Ref<platform::Node> newCityUnlockLevelUpScreen;
  platform::Ref<platform::Node> textPopUp;
  platform::Ref<platform::Node> notificationPopUp;
  // The menu HUD's experience bar, level and progress ("120 / 300"), written by the experience code.
  platform::Ref<platform::UiImage> menuHudPlayerXpProgressBar;
  platform::Ref<platform::UiLabel> menuHudPlayerXpLevel;
  platform::Ref<platform::UiLabel> menuHudPlayerXpCurrentProgress;
  // Copies shown by the level-up lesson.
  platform::Ref<platform::UiImage> onBoardingPlayerXpProgressBar;
  platform::Ref<platform::UiLabel> onBoardingPlayerXpLevel;
  platform::Ref<platform::UiLabel> onBoardingPlayerXpCurrentProgress;
  platform::Ref<platform::UiLabel> menuHudTotalCoins;
  platform::Ref<platform::UiLabel> menuHudTotalGolds;
  platform::Ref<platform::UiLabel> refillPopupTotalGolds;  // the level's dessert refill popup (city scenes)
  platform::Ref<platform::UiLabel> popupText;
  platform::Ref<platform::UiLabel> notificationTitleText;
  platform::Ref<platform::UiLabel> notificationText;
  // The level HUD's experience items (city scenes), written by the experience code.
  platform::Ref<platform::UiImage> inGameHudPlayerXpProgressBar;
  platform::Ref<platform::UiLabel> inGameHudPlayerXpLevel;
  platform::Ref<platform::UiLabel> inGameHudPlayerXpCurrentProgress;
  // The level-up popups' texts and pictures, written by the experience code when a level is reached.
  platform::Ref<platform::UiLabel> levelUpCoinRewardText;
  platform::Ref<platform::UiLabel> levelUpGoldRewardText;
  platform::Ref<platform::UiLabel> playerLevelText;
  platform::Ref<platform::UiLabel> levelUpCoinRewardTextCityUnlock;
  platform::Ref<platform::UiLabel> levelUpGoldRewardTextCityUnlock;
  platform::Ref<platform::UiLabel> playerLevelTextCityUnlock;
  std::vector<std::shared_ptr<platform::Sprite>> unlockScreenSprite;
  platform::Ref<platform::UiImage> unlockScreenImage;
  platform::Ref<platform::Node> unlockScreenImage2;
  platform::Ref<platform::Node> unlockScreenImage3;
  std::shared_ptr<platform::Sprite> unlockPartyBusImage;
  std::shared_ptr<platform::Sprite> unlockCasinoImage;
  platform::Ref<platform::UiLabel> tiptxt;
  std::vector<platform::Ref<platform::Node>> textPopUpOkButtons;  // exactly one (or none) shows
  platform::Ref<platform::Node> cruiseRoyalObject;
  platform::Ref<platform::UiLabel> cruiseRoyalTextText;  // found on cruiseRoyalObject
  platform::Ref<platform::UiLabel> nextRewardText;
  platform::Ref<platform::UiLabel> nextLevelRewardCoinAmount;
  platform::Ref<platform::UiLabel> nextLevelRewardGemAmount;
  platform::Ref<platform::UiCanvas> notificationPopUpCanvas;  // found on notificationPopUp's parent

  // --- run-time ---
  std::vector<int> textID;  // tips already shown in this cycle
  // 1 once an offline not-enough message was forced visible; callers set it to 0 before DisplayTextPopUp.
  int xForLooping = 0;
  // Closing a not-enough message led to a holiday offer (the offers tell where they came from).
  bool isNotEnoughCurrencyPitch = false;

  // --- the screen ---
  void OnEnter() override;
  void OnExit() override;
  // The menu scene's start; only time is used.
  platform::Routine FillObject(float time, float start, float target);
  platform::Routine OnClickPlayButton(float time);
  platform::Routine RandomTiptxt();
  void SettingTiptxt();
  int GetRandomNo(int min, int max);

  // --- shared popups and counters ---
  void DisplayNotificationPopUp(bool show, std::string notifyTitle, std::string notifyText);
  void DisableNotificationPopUp();
  void ShowNoInternetPopup();
  void ShowNoInternetPopupGplay();
  void ShowServerIssuePopUp();
  void ShowIAPServerIssuePopUp();
  void DisplayTextPopUp(bool show, std::string textToDisplay, bool placeButton, int okButtonIndex);
  void DisableTextPopUp();
  void UpdateTreasury();
  platform::Routine ShowPlayerLevelUp();
  void DisableLevelUpButton();
  void DisableLevelUpScreen();
  void OnTapOnBoarding();
  void OnClickRefresh();

  // --- engine hooks ---
  void Awake() override;
  void Start() override;

 private:
  static inline platform::Ref<MainMenuState> instance_;
  bool IsNotEnoughText(const std::string& text) const;
  bool NewCityDue() const;
  void RefreshCityMap();
  platform::Routine HandOver();
  void ShowCanned(std::string_view key);
  bool handedOver_ = false;
};

}  // namespace kalvette
