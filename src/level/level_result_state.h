#pragma once
// The result screen at the end of a level. The level end fills the earnings
// texts, holds the back key and changes to this screen; entering it judges the
// level by the stars lit during play, reveals them one by one, keeps the best
// result per level, opens the next level after a win and reports the level.
// Its buttons replay the level, go on (to the upgrade screens, the level map
// or the city map, by what the player can still buy and how far the street is
// played) or go home to the city map; the exits ignore taps while the panel is
// still coming in and while a player level-up waits to be shown.

#include <vector>

#include "level/success_sparkle.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"

namespace kalvette {

class LevelResultState : public MenuState {
 public:
  static LevelResultState* instance() { return platform::Instance<LevelResultState>::Get(); }
  // The failure sound of this result has played.
  static inline bool isSoundPlayed = false;
  // The event screen has been opened for this result.
  static inline bool allowSuperChefResultScreen = false;
  static inline bool allowQuilloEventResultScreen = false;
  static constexpr int countForNavigationToExteriorUpgradeScreen = 5;
  // A double-earnings advertisement is pending.
  static inline bool locks = false;

  // --- scene references ---
  platform::Ref<platform::Node> gameplay;
  platform::Ref<platform::Node> bgOverlay;
  platform::Ref<platform::Node> resultScreen;                    // the panel; its parent shows and hides with it
  std::vector<platform::Ref<platform::Node>> resultScreenStars;  // the three won stars
  std::vector<platform::Ref<platform::Node>> startDisable;       // the three empty slots
  std::vector<platform::Ref<platform::UiImage>> startDisableImages;
  std::vector<std::shared_ptr<platform::Sprite>> redStarSilheoute;  // empty slots of a failed level
  std::vector<platform::Ref<platform::ParticleSystem>> starParticles;
  platform::Ref<platform::Node> ChallengeResultTicketEnb;
  platform::Ref<platform::Node> challengeStartTicketDisable;
  platform::Ref<platform::Node> Bonus;           // the bonus row, hidden in ticket mode
  platform::Ref<platform::UiLabel> levelStatus;  // the headline
  platform::Ref<platform::UiImage> levelRibben;
  std::shared_ptr<platform::Sprite> levelRibbenRed;
  // The rows' values: the level end writes the earnings, the bonus and the total.
  platform::Ref<platform::UiLabel> scoreLabel;
  platform::Ref<platform::UiLabel> tipsEarned;
  platform::Ref<platform::UiLabel> customersServed;
  platform::Ref<platform::UiLabel> bonusAmountLabel;
  platform::Ref<platform::Node> bonusLockImage;          // shown in the amount's place when no bonus is paid
  platform::Ref<platform::UiLabel> bonusStatusLabel;     // the bonus level to clear next, or that all are
  platform::Ref<platform::UiLabel> bonusInfoPopupLabel;  // how the bonus is earned
  platform::Ref<platform::Node> bonusInfoPopup;          // the bubble holding it
  platform::Ref<platform::Node> bonusHelpButton;         // opens the bubble; hidden in the demo level
  platform::Ref<SuccessSparkle> levelSuccessParticle;    // the sparkle over a won level
  platform::Ref<platform::UiLabel> totalBalanceLabel;
  platform::Ref<platform::Node> buttonsParent;
  platform::Ref<platform::UiButton> resultScreenNextButton;
  platform::Ref<platform::UiLabel> resultScreenNextLabel;  // names where the go-on button leads
  platform::Ref<platform::UiButton> retryButton;
  platform::Ref<platform::UiButton> homeButton;
  platform::Ref<platform::UiButton> missionButton;
  platform::Ref<platform::Node> Advertising_Button;        // doubles the level's earnings for a video
  platform::Ref<platform::Node> Advertising_Button_Greay;  // the same, once used
  platform::Ref<platform::Node> RateUspopup;
  platform::Ref<platform::Node> menuHUD;
  // A street's prize for all its levels at three stars, and the gems on its button.
  platform::Ref<platform::Node> city15RewardScreen;
  platform::Ref<platform::UiLabel> city15RewardAmount;

  // --- this result ---
  bool isLevelFailed = true;
  bool isAnimatedOnce = false;
  bool isFireAnalytics = false;
  bool isLevelAttemptFired = false;
  bool checkOnce = true;  // this scene's result has not been counted as a session attempt yet
  bool isQuestConditionChecked = false;
  bool playSound = true;
  int starAchieved = 0;

  // --- the screen ---
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  platform::Routine DisplayStars(int stars);
  platform::Routine PanelIn();
  void CountSessionAttempt();
  // 1 shows the bonus bubble, 0 hides it; other values only sound the tap.
  void OnClickBonusHelp(int show);
  // The double-earnings button: asks the channel for a rewarded video; the
  // channel's answer pays the level's coins once more (GameManager::DoubleReward).
  void asdas();
  // The channel's answer to a watched video while one is pending: the button
  // turns to its used look and the reward is paid again.
  static void PayDoubleEarnings();
  // The street's all-stars prize: shown after each result until claimed.
  void Show30GemsReward();
  void Claim30GemsReward();

  // --- the exits ---
  void Retry();
  void ExitInGame();
  // The end of the first-run demo: the progress reset, once the curtain has closed.
  void GotoLevelSection();
  static constexpr double kDemoResetDelaySeconds = 1;
  // The demo was left and its curtain is closing.
  bool LeavingDemo() const { return IsInvoking(&LevelResultState::GotoLevelSection); }
  void ReturnsTheCheckpoint();
  void OnClickCitySelectionButton();
  void CitySelectionStateButton();

  // Where the go-on button leads from this result, as things stand now.
  enum class WayOn { kKitchenUpgrades, kExteriorUpgrades, kLevelMap, kLevelMapScreen, kCityMap, kAllLevelsComplete };
  // `lookAhead` leaves the automatic cooker's offer as it is (the exit itself may open it).
  WayOn WayOnFrom(bool checkpoint, bool lookAhead = false) const;
  // The go-on button's words follow where it leads (the wallet may change it while the result shows).
  void LabelWayOn();

  void Awake() override;
  void Update() override;
  void CloseBonusHelpOnTouchElsewhere();
  void ShowHeldLevelUp();

 private:
  void Mirror(bool rightToLeft);
  void Judge();
  void Record();
  void FirstClearReports(int index, bool lastLevel);
  void ReportToDailyQuests(int newStars);
  void RecordChallenge();
  void RecordSeasonal();
  void SeasonalSeriesWon();
  void ReportSeasonalReward(int coins, int gems);
  void Headline();
  void FailedBranch();
  void WonBranch();
  void ReportAttempt();
  // The steps every leaving exit shares; false when the exit stops there.
  bool CloseLevel();
  void Navigate(bool checkpoint);
  void GoToLevelMap();
  void ShowExits();
  int labelledCoins_ = -1;  // the wallet the go-on button's words were chosen for
  bool Refused();
  bool AnswerOpenPopup();
  // Whether the player is asked for a rating after this result, and the asking.
  void DecideRateUs();
  void OfferRateUs();

 public:
  // A rating is due; kept until the prompt shows.
  static inline bool shouldrateuspopupShown = false;
};

// Whether the live-operations service gives the star-rating flow (else the older popup).
bool RateUsVariantOn();

// Writes an amount into one of the result screen's value texts; nothing when
// the scene has no result screen.
void ShowResultAmount(platform::Ref<platform::UiLabel> LevelResultState::* label, int amount);

}  // namespace kalvette
