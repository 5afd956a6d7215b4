#pragma once
// The city map: the hub of the menus. One card per street on an illustrated
// map that scrolls sideways, each with its stars and levels; a tap opens the
// street's stat screen (or, for a street not yet bought, its unlock popup),
// whose play button takes the player through the curtain to the street's
// level map. The map also runs the weekly challenge's popups, the
// all-levels-complete popup and the back key with its two-press exit.
//
// Its view (city_map_view.cpp) builds the nodes and hands the references over.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "map/career_state.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "shell/menu_state.h"
#include "state/stored.h"

namespace kalvette {

// One street's card on the map.
struct CityCard {
  platform::Ref<platform::Node> node;
  platform::Ref<platform::Node> itemUnlocked;  // the open face: stars and levels
  platform::Ref<platform::Node> itemLocked;    // the padlock face: price level
  platform::Ref<platform::Node> cityHighlight;
  platform::Ref<platform::Node> challangeButton;
  platform::Ref<platform::UiLabel> nameText;
  platform::Ref<platform::UiLabel> allStarsAchievedText;
  platform::Ref<platform::UiLabel> totalLevelsText;
  platform::Ref<platform::UiLabel> lockText;
};

// The stat screen of one street.
struct StatScreen {
  platform::Ref<platform::Node> statScreen;
  platform::Ref<platform::UiLabel> heading;
  std::array<platform::Ref<platform::UiImage>, 2> ingredientImages;  // either side of the street's name
  std::array<platform::Ref<platform::UiImage>, 4> starBars;          // 3, 2, 1 and no stars
  std::array<platform::Ref<platform::UiLabel>, 4> starTexts;
  platform::Ref<platform::UiLabel> levelCompletedText;
  platform::Ref<platform::UiImage> kitchenBar;
  platform::Ref<platform::UiLabel> kitchenText;
  platform::Ref<platform::UiImage> exteriorBar;
  platform::Ref<platform::UiLabel> exteriorText;
  // What the upgrades bought so far give, each as a share of the most they can give,
  // and how many of the street's missions and of all goals are done.
  enum Share {
    kPriceIncrease,
    kTimeDecrease,
    kMissions,
    kAchievements,
    kExtraCustomer,
    kWaitTime,
    kTipTime,
    kTipAmount
  };
  static constexpr int kShares = 8;
  std::array<platform::Ref<platform::UiImage>, kShares> shareBars;
  std::array<platform::Ref<platform::UiLabel>, kShares> shareTexts;
  platform::Ref<platform::UiLabel> dailyBonusText;
  platform::Ref<platform::Node> challangestatScreen;
  std::vector<platform::Ref<platform::UiImage>> challengeRoad;  // 15 stars
  platform::Ref<platform::UiLabel> completeLevelstext;
  platform::Ref<platform::UiLabel> challangeTimer;
  platform::Ref<platform::UiImage> challangeTimerProgressBar;  // the share of the challenge's time left
  platform::Ref<platform::UiLabel> challengeTitle;             // the cook-off's name, or the seasonal event's
  platform::Ref<platform::UiImage> challengeHeader;            // the ribbon behind it, in the event's colours
  platform::Ref<platform::UiLabel> coinReward;
  platform::Ref<platform::UiLabel> gemReward;
  // The daily location bonus: its claim button, or the countdown to the next one.
  platform::Ref<platform::Node> dailyBonusRow;
  platform::Ref<platform::Node> dailyBonusClaimButton;
  platform::Ref<platform::UiLabel> dailyBonusTimer;
  platform::Ref<platform::UiImage> dailyBonusTimerProgressBar;
  platform::Ref<platform::Node> dailyBonusTimerProgressBarBG;
  // The ways to the street's upgrade screens, shown while a level is left to buy there,
  // each with its "!" while the wallet covers one.
  platform::Ref<platform::Node> kitchenButton;
  platform::Ref<platform::Node> exteriorButton;
  platform::Ref<platform::Node> kitchenMark;
  platform::Ref<platform::Node> exteriorMark;
  // The help popup of the screen's rows.
  platform::Ref<platform::Node> levelRewardPopUp;
  platform::Ref<platform::UiLabel> infoText;
};

// The gifts and notices of the map.
struct RewardPopups {
  platform::Ref<platform::Node> welcomeBackRewardPopUp;
  platform::Ref<platform::Node> freshUserGemRewardPopup;
  platform::Ref<platform::Node> dataLossRewardPopUp;
  platform::Ref<platform::Node> customerSupportPopup;
  platform::Ref<platform::Node> hotAirBalloon;
  // The half-price tag of a street on sale, on its card and in its unlock popup.
  platform::Ref<platform::Node> forSaleDiscountTag;
  platform::Ref<platform::Node> cityUnlockPopUpDiscountTimerObject;
  platform::Ref<platform::UiLabel> cityUnlockPopUpDiscountTimer;
  platform::Ref<platform::UiLabel> cityUnlockPopUpDiscountCoinAmount;
  platform::Ref<platform::UiLabel> cityUnlockPopUpDiscountGemAmount;
};

// The unlock popup of a street still to buy.
struct UnlockPopup {
  platform::Ref<platform::Node> cityLockedPopUp;
  platform::Ref<platform::UiLabel> cityName;
  platform::Ref<platform::UiLabel> cityInfo;
  platform::Ref<platform::UiLabel> unlockInfoText;
  platform::Ref<platform::UiLabel> coinsForUnlock;
  platform::Ref<platform::UiLabel> gemsForUnlock;
  platform::Ref<platform::Node> unlockGreen;
  platform::Ref<platform::Node> unlockGray;
  platform::Ref<platform::UiLabel> downloadingText;  // the size of the street's art download
  platform::Ref<platform::UiImage> dishImage;        // the street's dish
  // What the street cooks with, beside its dish, where its art is on the device.
  std::array<platform::Ref<platform::UiImage>, 2> ingredientImages;
};

// The weekly challenge's popups on the map.
struct ChallengePopups {
  platform::Ref<platform::Node> participate;  // the street's challenge popup
  platform::Ref<platform::UiLabel> participateText;
  platform::Ref<platform::UiLabel> coinCost;
  platform::Ref<platform::UiLabel> gemCost;
  platform::Ref<platform::UiLabel> coinReward;
  platform::Ref<platform::UiLabel> gemReward;
  platform::Ref<platform::Node> participateEnabled;
  platform::Ref<platform::Node> participateDisabled;
  platform::Ref<platform::UiLabel> requirementText;
  platform::Ref<platform::Node> reward;  // paid: the coins and gems won
  platform::Ref<platform::UiLabel> rewardCoins;
  platform::Ref<platform::UiLabel> rewardGems;
  platform::Ref<platform::Node> over;  // the time ran out
  platform::Ref<platform::Node> announcement;
  platform::Ref<platform::UiLabel> announcementTimer;
  platform::Ref<platform::Node> announcementButton;
  platform::Ref<platform::UiLabel> announcementButtonTimer;
  platform::Ref<platform::Node> shortcut;
  platform::Ref<platform::UiLabel> shortcutTimer;
};

// The casino's ship on the map, with its play and lock buttons and the notice
// that tells what opens it. All of it stays hidden while the casino is switched
// off; the party bus's button then takes the ship's place, guide and all.
struct CruiseRoyale {
  platform::Ref<platform::Node> moorage;                 // the ship and its two buttons
  platform::Ref<platform::Node> cruiseRoyalePlayButton;  // the party bus's button on the map
  platform::Ref<platform::UiImage> cruiseRoyaleShipImage;
  platform::Ref<platform::Node> casinoPlayButton;
  platform::Ref<platform::Node> casinoLockButton;  // over the play button until the casino opens
  platform::Ref<platform::Node> cruiseRoyaleInfoPopUp;
  platform::Ref<platform::UiImage> unlockImgForLevel7;
  platform::Ref<platform::UiLabel> casinoTextForUnlockInfo;
  platform::Ref<platform::UiLabel> zbk_Feature_HeadingText;
  platform::Ref<platform::UiLabel> zbk_Feature_BodyText;
  platform::Ref<platform::UiLabel> cruiseRoyaleUnlockInfo;
};

class CitySelectionState : public MenuState {
 public:
  static CitySelectionState* instance() { return platform::Instance<CitySelectionState>::Get(); }
  static constexpr bool isBuilt = true;
  // The level was entered through the map's play button (not the challenge path).
  static inline bool isPlayButtonClicked = false;
  // A challenge needed the network and the player was offline.
  static inline bool challengeOfflinePopupActive = false;
  // The challenge-over popup was closed in this run.
  static inline bool isChallengeOverPopUpShown = false;
  // The street played last, for the map's shortcut (-1: none yet).
  static inline constexpr Stored<Int> LastPlayedCityID{"LastPlayedCityID", -1};
  // The curtain is taking the player from the stat screen to a street's upgrade screen, whose
  // opening tells the reports so (taken by that screen, dropped when the map opens again).
  static inline bool upgradeScreenFromMap = false;
  // Taken once by the upgrade screen the map sent the player to.
  static bool TakeUpgradeScreenFromMap(StateID backID) {
    return std::exchange(upgradeScreenFromMap, false) || backID == StateID::CitySelectionState;
  }
  // The platform sign-in was reported in this run.
  static inline bool isGplayEventFired = false;
  static constexpr double kExitWindowSeconds = 3;
  static constexpr double kExitDelaySeconds = 1;
  static constexpr double kLockedTapDelay = 0.2;

  // --- scene references, handed over by the view ---
  platform::Ref<platform::Node> menuHUD;
  platform::Ref<platform::Node> loadingScreen;
  // The save screens' sync popups: the sync's success and the login it asks for.
  platform::Ref<platform::Node> syncSuccess;
  platform::Ref<platform::Node> loginPopup;
  platform::Ref<platform::Node> CityMapScreenCanvas;
  platform::Ref<platform::UiRect> gridPos;  // the scrolled map
  platform::Ref<platform::UiScrollView> screenScroll;
  std::vector<CityCard> cities;
  StatScreen stats;
  UnlockPopup cityUnlockInfoObjects;
  platform::Ref<platform::Node> cityNotUnlockedPopUp;  // "this street is still being built"
  platform::Ref<platform::Node> allLevelsCompletedPopUp;
  platform::Ref<platform::UiLabel> allLevelsCompletePopUpText;
  ChallengePopups challenge;
  RewardPopups rewards;
  platform::Ref<platform::UiLabel> cityNotImplementedName;
  platform::Ref<platform::UiLabel> cityNotImplementedDesc;
  platform::Ref<platform::Node> pressAgainToExit;
  // The notice that the party bus is back from its trip, once a trip.
  platform::Ref<platform::Node> partyBusBanner;
  void CheckForConverterTimerEnd();
  void HidePartyBusBanner();

  // The shortcut back to the street played last, with that street's picture
  // (one per street, only the played one shown); live-switched.
  platform::Ref<platform::Node> navigationButton;
  std::vector<platform::Ref<platform::Node>> navigationButtonItemObjects;
  // The shortcut's tap: the street's stat screen, or the chef event that runs there.
  void LastPlayedCityNavigationButton();
  // Shown on entering, while switched on, once a street was played.
  void ShowNavigationButton();

  // --- the casino's ship (city_map_casino.cpp) ---
  CruiseRoyale cruise;
  static constexpr const char* kColouredShip = "CasinoShip";
  static constexpr const char* kGreyShip = "CasinoShipGrey";
  // The ship in colour and its play button open, once the player reached the casino's level;
  // the first time, online, with the casino's guide pointing at the button.
  void ShowCruiseRoyaleOnBoarding();
  // The welcome of a new player, on the first street's card (city_map_guides.cpp).
  void ShowOnBoarding();
  // The party bus's button was tapped while the casino is switched off: the guide, if it shows, ends.
  void EndCruiseRoyaleGuide();
  // The casino's guide holds the map and points at the party bus (or the ship).
  bool CruiseRoyaleGuideShown() const;
  bool GuideMayStart() const;
  void StartCruiseRoyaleGuide();
  void OnClickCruiseRoyale();
  void OnClickCruiseRoyaleInfo();
  void OnClickCloseCruiseRoyale();

  // The welcome-back gift shows at most once a run.
  static inline bool isFifteenDayRewardChecked = false;
  // The daily bonus of each street: its countdown runs, it ran out, it was resumed by this opening.
  std::array<bool, 24> isDailyBonustimerRunning{};
  std::array<bool, 24> isDailyBonustimerEnd{};
  std::array<bool, 25> isDailyBonustimerstarted{};
  bool isLocationDiscountUI = false;

  int exitValue = 0;  // 1 after a first back press that closed nothing
  int storeID = 0;    // the store tab a shortage message points to
  // Shown with a shortage message: opens the store on the storeID tab.
  platform::Ref<platform::Node> storeOkButton;
  void OnStoreClick();

  // --- the screen machine ---
  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override { HandleBack(); }
  void ShowLevelUpLeftPending();
  void Update() override;

  // The back key: closes the first popup that is open; false when none was.
  bool HandleBack();
  // The chef events' popups over the map, topmost first (city_map_event_back.cpp).
  static bool CloseChefEventPopup();
  // The street's download cancelled under a paid chef event start: the start's tickets go back.
  static void RefundCancelledEventStart();
  // A chef event's level about to open in `city`: `open` runs once the street's art is
  // in, fetched behind the download popup when it is not (city_map_event_street.cpp).
  void OpenEventStreet(int city, std::function<void()> open);
  // The download under an event level's start cancelled: the level is not opened.
  void CancelEventStreet();
  // The panels of the map's round launchers, after every popup above (city_map_launcher_back.cpp).
  static bool CloseLauncherPanel();
  // True while any of those panels shows.
  static bool LauncherPanelShown();
  // True when no popup or launcher panel lies over the map, nor is about to (a locked card tapped a moment ago).
  bool IsAnyPopUpActive() const;
  // The chef events' checks of a map visit, each once the map is clear (city_map_event_checks.cpp).
  platform::Routine CheckChefEvents();
  // A street's tour of the map, once a visit, when the map is clear (city_map_guides.cpp).
  void CheckMapTours();
  void TellToursOfCity(int city);
  // Where the map opens (city_map_opening_place.cpp).
  void PlaceOpening();

  // --- the friends on the cards (city_map_friends.cpp) ---
  FbFriendUI fbFriendUI;
  // Online with friends known: their markers are placed on the cards.
  void SetFriendsUI();
  // Hides every marker (the player logged out).
  void HideFriendsUI();

  // --- the cards ---
  void CheckCities();
  void OnSelectCity(int city);
  void SetStatScreen(int city);
  void HideStatScreen();
  void OnClickStatPlayButton();
  void OnClickUnlockCityButton();
  void OnClickCloseCityNotUnlockedPopUp();
  void ChangeCity(int city);
  // The unlock popup of a street still to buy.
  void OpenUnlockPopup(int city);
  void OpenCareer();
  void LoadInteriorUpgradeScreen();
  void LoadExteriorUpgradeScreen();
  static void LoadNextScene(int cityIndex) { platform::SceneManager::Load("City" + std::to_string(cityIndex + 1)); }

  // --- the all-levels popup ---
  void ShowAllLevelsCompletePopUp();
  void DisableAllLevelComplete();
  void ReportCityCompletedOnce(int city);

  // --- the weekly challenge ---
  void CheckChallengeTrigger();
  void settingChallengeUI();
  void CheckChallengeCompleted();
  void OnClickCookOffButton();
  void OnClickPaticipate();
  void ChallengeShortage(bool coinsShort);
  void closechallangeModepopup();
  void CarnivalShortcut();
  void ClickOnChallengeRewardPopUp();
  void closeChallengeOverPopUp();
  void DisplayChallengePopUp();
  void CloseCarnivalAnnouncementPopup();

  // --- gifts and notices ---
  void CheckWelcomeBackReward();
  void OnClickClaimWelcomeBackReward();
  void EnableFreshUserRewardPopup();
  void OnClickClaimForFreshUserRewardPopup();
  void DisableFreshUserRewardPopup();
  void OnClickClaimForDataLossRewardPopup();
  void DisableDataLossRewardPopup();
  void OnClickDailyBonusClaimButton();
  platform::Routine StartDailyBonusTimer(int city);
  void ShowLocationDiscount(int city);
  platform::Routine LocationDiscountTimer();
  // What is left of the street sale, and as the popups show it ("0d:5h:12m").
  static platform::TimeSpan SaleTimeLeft();
  static std::string SaleTimeLeftText();
  void OnClickHotAirBalloon();
  // The notice of a street still being built.
  void ShowComingSoon();
  void EnableCustomerSupportPopup();
  void DisableCustomerSupportPopup();
  void OnClickShowHelpPopUp(int index);
  void OnClickCloseHelpPopUp();
  // The stat screen's bonus row: the claim button or the running countdown.
  void ShowDailyBonus(int city, int amount);
  // "hh:mm:ss" with whole days counted as 24 hours each.
  static std::string BonusTimerText(platform::TimeSpan remaining);
  static constexpr int kStatsEarningInfoStep = 86;  // the lesson that points at the bonus

  // Re-reads whether the starter offer runs; the offer's own button shows itself, so nothing changes here.
  void EnableOfferButton() {}
  // The "Location Unlock" spend of a street bought on the map.
  static void ReportStreetBought(int city, int coins, int gems);
  void RecheckStreetOffer();

  // --- opening by itself ---
  // True when nothing lies over the map that the daily-quest panel would cover.
  bool isAnyPopUpActiveForDailyQuest() const;
  // Opens the daily-quest panel once the map is clear; a second call replaces the pending opening.
  void ShowQuestUIOnRefresh();
  platform::Routine ShowQuestUIAfterClosingPopUp();
  platform::RoutineId showQusetCoroutine{};

 private:
  void ShowPopup(platform::Ref<platform::Node>& popup, bool show);
  void ReportPlatformLoginOnce();
  void RefreshStatScreen(int city);
  void FillChallengePanel(int city);
  static bool SeasonalChosen();
  static bool ChallengePanelDue(int city);
  // Offline with the challenge panel due: says so and answers true.
  bool ChallengeNeedsNetwork(int city);
  void DisplayStatScreen(int city);
  platform::Routine DisplayStatScreenWhenArtIsIn(int city);
  platform::Routine OpenEventStreetWhenArtIsIn(int city, std::function<void()> open);
  void ShowLockedCity();
  void Shortage(bool coinsShort);
  void ExitGame();
  void ResetExitValue();
  void ShowChallengeTimes();
  void CountDown();
  // A new quest day found on entering opens the panel, online.
  void OpenQuestsOnEntering();

  // One bonus countdown runs at a time: the shown street's.
  void RunBonusTimer(int city);
  int NextToBuy() const;  // the first street on the map still to buy, -1 when none is

  // The street of the unlock popup hidden while the store it led to is open, -1 when none is.
  int unlockPopupAside_ = -1;
  int lockedTapCity_ = -1;
  bool enteredOnce_ = false;  // the first entry of this scene's map shows a level-up left pending
  bool tourStarted_ = false;  // a street's map tour started on this visit
  // The completion check of this visit has run: a street's tour waits for it,
  // or its guide step would hold back the congratulations for the street just finished.
  bool completionChecked_ = false;
  platform::RoutineId bonusTimer_{};
  platform::RoutineId statScreenWait_{};   // a stat panel waiting for its street's art
  platform::RoutineId eventStreetWait_{};  // a chef event's level waiting for its street's art
  platform::RoutineId chefEventChecks_{};  // this visit's chef event checks, still waiting
};

}  // namespace kalvette
