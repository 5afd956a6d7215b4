#pragma once
// The screen of a level being played. It owns the level's heads-up display
// (clock, coin bar with its stars, pause button), picks how the level looks
// for the mode being played, arms the tutorial for the level, and routes the
// back key, the pause button and the goals button. When the street scene
// starts it also runs the level's start: the goal panel, then the customers
// and the level loop. It fits the kitchen camera to the screen and shows the
// dessert stand's refill button when the stock runs out.

#include <string>

#include "platform/animator.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"

namespace kalvette {

class InGameState : public MenuState {
 public:
  static InGameState* instance() { return platform::Instance<InGameState>::Get(); }
  // From entering a level until the level map or the city map is entered.
  static inline bool isPlayerPlaying = false;

  // --- scene references ---
  platform::Ref<platform::Node> gamePlay;      // the play area, shown on entry
  platform::Ref<platform::Node> refillPopup;   // the dessert refill offer (the kitchens open it)
  platform::Ref<platform::Node> refillButton;  // its buy button
  platform::Ref<platform::UiLabel> refillButtonGemCostText;
  platform::Ref<platform::Node> refillPopupPos;
  platform::Ref<platform::Node> refillSpecialItem2;  // the plus button on the dessert stand
  platform::Ref<platform::Node> gameManager;         // the level loop, off until the level starts
  platform::Ref<platform::Node> customerHandler;     // the customers, off until the level starts
  platform::Ref<platform::Node> inGameHUD;
  platform::Ref<platform::Node> missionButton;  // child 0 carries the button
  platform::Ref<platform::Node> inGameGameplayHUD;
  platform::Ref<platform::Node> superChefInGameHUD;
  platform::Ref<platform::Node> levelGoalDisplay;  // the goal panel; its animator closes it on "disable"
  platform::Ref<platform::Node> bgOverlay;         // dims the kitchen until the level starts
  platform::Ref<platform::UiLabel> levelNoText;
  platform::Ref<platform::UiLabel> levelGoalText;
  platform::Ref<platform::UiLabel> levelGoalText_1;
  platform::Ref<platform::UiLabel> levelGoalText_2;
  platform::Ref<platform::UiLabel> levelGoalEarnText;  // what the goal rows ask for
  platform::Ref<platform::UiLabel> totalCustomerRemainingLabel;
  platform::Ref<platform::UiLabel> remainingTimeLabel;
  platform::Ref<platform::Node> superChefGoalObj;
  platform::Ref<platform::Node> normalGoalCoinObj;
  platform::Ref<platform::Node> pauseBtn;
  platform::Ref<platform::Node> StarHUD;
  platform::Ref<platform::Node> TicketHUD;
  platform::Ref<platform::Node> goldTicketDisable;
  platform::Ref<platform::Node> goldTicketEnable;
  platform::Ref<platform::Animator> levelGoalPizzaGirl;  // the guide on the goal panel
  platform::Ref<platform::Node> levelGoalQuilloObj;
  platform::Ref<platform::UiLabel> quilloLevelNoText;
  platform::Ref<platform::UiLabel> quilloLevelGoalText;
  platform::Ref<platform::Node> go_ChristmasDecoration;
  platform::Ref<platform::Node> coinImgFromLevelGoal;
  platform::Ref<platform::Node> targetObjFromLevelGoal;

  // --- run time ---
  platform::RoutineId displayGoal{};
  float targetWidth = 0;
  float targetHeight = 0;
  bool isShow = false;
  float counter = 0;             // real seconds of the goal panel's closing wait
  bool goalPanelTapped = false;  // the player tapped the card away before its time

  void Awake() override;
  void Start() override;  // the level's start, once per street scene
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  void OnClickPauseButton();
  void OnClickMissionButton();
  void OnClickStartLevel(bool tapInside);
  void ChangeCanvasPosition();

  // --- the goal panel and the level's start ---
  platform::Routine DisplayLevelGoals(bool isDisplay, float waitTime);
  platform::Routine PlayDisableLevelGoalAnimation(float delay);
  void OnGoalPanelTapped();
  void SceneDisplay();
  // Binds the street's art into its kitchen (nothing for a kitchen that carries its own).
  platform::Routine AssignSprites();

  // --- camera and dessert stand ---
  void ComputeSize();
  void EnableRefillPlusButton();
  void DisableRefillPopupNotPurchased();
  // The refill button's tap: the offer opens at its price and the dust bin rests meanwhile.
  void OpenRefillOffer();

 private:
  void WriteGoalLines();
  void DressStreetForFeast();
  void WriteLabels();
  void StartLevel();
  void CountAttempt();
  void ShowHUDFor();
  void ArmTutorialForLevel();
};

// The goal panel's three coin goals for a one-star target: one, two and three stars.
struct GoalLines {
  int oneStar, twoStars, threeStars;
};
GoalLines GoalLinesFor(int oneStarTarget, int city);
// The goals a level plays for, from its one-star target: the demo's are fixed.
GoalLines LevelGoalLines(int oneStarTarget, bool demo, int city);
// The street's rounding of the top goal, also for goals fixed in place of the rule.
GoalLines RoundedTopGoal(GoalLines goals, int city);

}  // namespace kalvette
