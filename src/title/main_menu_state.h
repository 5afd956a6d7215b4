#pragma once
// The title screen. It also owns what all screens of a scene have in common:
// the HUD's coin and gem numbers and experience texts, the one-line message
// popup, the titled notice popup and both level-up popups. The menu scene and
// each city scene carry one, beside their screen machine; the rest of the game
// finds it with instance(), refreshes the counters with UpdateTreasury whenever
// money changes, and opens the popups through it.
//
// In the menu scene it starts the scene, too: outdated street art is fetched
// again behind an overlay, then the player moves on to the map (or to whichever
// screen the last scene asked for). A fresh tip comes up every three seconds
// while the title is on screen.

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
  // Holds the HUD's numbers and the save back from UpdateTreasury (the daily
  // reward shows its own numbers while it is open).
  static inline bool dontUpdateHUD = false;

  // --- scene references ---
  platform::Ref<platform::Node> CityMapCanvas;  // may be absent
  platform::Ref<platform::Node> assetDownloadingScreen;
  platform::Ref<platform::Node> assetDownloadingScreenWithInternet;
  platform::Ref<platform::Node> assetDownloadingScreenNoInternet;
  // The overlay's bar and percent line, which the street art controller fills.
  platform::Ref<platform::UiImage> assetDownloadingBar;
  platform::Ref<platform::UiLabel> assetDownloadingText;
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
  // Set to 1 when a shortage message had to be shown offline; callers reset it before DisplayTextPopUp.
  int xForLooping = 0;
  // The last shortage message ended in a holiday offer (which then reports where it came from).
  bool isNotEnoughCurrencyPitch = false;

  // --- the screen ---
  void OnEnter() override;
  void OnExit() override;
  // The menu scene's start; only time is used.
  platform::Routine FillObject(float time, float start, float target);
  platform::Routine OnClickPlayButton(float time);
  // Leaves the title for the map (or the screen the last scene asked for), once.
  platform::Routine HandOver();
  platform::Routine RandomTiptxt();
  void SettingTiptxt();
  int GetRandomNo(int min, int max);

  // --- shared popups and counters ---
  void DisplayNotificationPopUp(bool show, const std::string& notifyTitle, const std::string& notifyText);
  void DisableNotificationPopUp();
  void ShowNoInternetPopup();
  void ShowNoInternetPopupGplay();
  void ShowServerIssuePopUp();
  void ShowIAPServerIssuePopUp();
  void DisplayTextPopUp(bool show, const std::string& textToDisplay, bool placeButton, int okButtonIndex);
  void DisableTextPopUp();
  void UpdateTreasury();
  platform::Routine ShowPlayerLevelUp();
  void DisableLevelUpButton();
  void DisableLevelUpScreen();
  // What the back key closes on the upgrade screens: the level-up, then the
  // notification, then the text popup. False when none of them was shown.
  bool CloseTopPopup();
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
  void ShowCanned(std::string_view key);
  bool handedOver_ = false;
};

}  // namespace kalvette
