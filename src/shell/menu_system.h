#pragma once
// The screen machine of a scene. Every scene that shows game screens has one
// MenuSystem on the object that also carries its screens. It knows the current
// screen and switches screens (changeState), picks the first screen from the
// intent the previous scene left behind, raises the level's per-frame event,
// closes and opens the cloud curtain around scene changes, answers whether the
// device is online, and keeps the books of sessions and launches.
//
// Its static fields outlive scenes: isBackDisabled carries the closed-curtain
// state from the scene that started a change into the scene that ends it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"
#include "shell/menu_system_update.h"

namespace kalvette {

class MenuSystem : public platform::Component {
 public:
  // --- run-wide state ---
  static MenuSystem* instance();
  // While set, the back key and guarded taps are refused (the curtain is moving or closed, or a step holds them).
  static inline bool isBackDisabled = false;
  // The level's per-frame event; its work runs only while a MenuSystem raises it.
  static inline UpdateHandler OnUpdate;
  // The level map chose a level; cleared when the level screen is entered.
  static inline bool isLevelClicked = false;
  // Once-per-run guards of the session books.
  static inline bool firstRun = true;
  static inline bool isAppLaunchCalled = false;
  static inline bool isRandomNoSetForQuest = false;
  // The last speed check found the device reachable but the check page failing.
  static inline bool isOnlinePlayer = true;
  // The starter-pack countdown's positions (used by the offer code).
  static constexpr float starterPackTimerPos = 54.3f;
  static constexpr float starterPackTimerTextPos = -42.7f;
  static constexpr float starterPackTimerPosArabic = -42.7f;
  static constexpr float starterPackTimerTextPosArabic = 43;
  // A fresh run of the game: the statics above back to their start values.
  static void ResetRunStatics();

  // --- scene references ---
  std::vector<platform::Ref<MenuState>> states;  // the first is current until the first change
  std::vector<platform::Ref<platform::UiCanvas>> canvasScalerArray;
  platform::Ref<platform::Node> nextRewardTextPosition;
  platform::Ref<platform::Node> nextRewardCoinTextPosition;
  platform::Ref<platform::Node> nextRewardGemTextPosition;
  platform::Ref<platform::Node> nextRewardGemPosition;
  platform::Ref<platform::Node> nextRewardCoinPosition;
  platform::Ref<platform::Node> levelUpPopUp;
  platform::Ref<platform::Node> starterPack;
  platform::Ref<platform::UiLabel> starterPackTimer;      // the old starter pack's countdown
  platform::Ref<platform::UiLabel> starterPackTimerText;  // and its label
  platform::Ref<platform::Node> loadingScreen;
  platform::Ref<platform::Node> miniStoreOuterBG;
  platform::Ref<platform::Node> fbLogoutPopUp;
  // The curtain.
  platform::Ref<platform::Animator> cloudAnimator;
  platform::Ref<platform::Node> cloudObject;        // the animated curtain; shown and hidden with its parent
  platform::Ref<platform::Node> closedCloudObject;  // a still of the closed curtain
  platform::Ref<platform::UiImage> loadingTruckImage;
  std::shared_ptr<platform::Sprite> truckImages;
  std::shared_ptr<platform::Sprite> SeasonaltruckImages;
  // The connection-lost popup.
  platform::Ref<platform::Node> connectionLostPopUp;
  platform::Ref<platform::UiLabel> connectionLostRetryText;
  platform::Ref<platform::Node> obj_RetryGray;
  platform::Ref<platform::Node> obj_RetryGreen;
  int iTimerToRetry = 3;
  int iTimerToEnableRetry = 0;
  platform::RoutineId resetTimerCoroutine;
  platform::RoutineId starterPackTimerCoroutine;
  // The focus-time checks.
  platform::RoutineId SpeedCheckCoroutine;
  platform::RoutineId OnlineCheckCoroutine;
  // The manual save dialog's state (its handlers belong to the save code).
  int syncOptionChosen = -1;
  bool shallReloadScene = true;

  // --- screens ---
  MenuState* CurrentState() const { return currentState_.Get(); }
  StateID CurrentStateID() const { return currentStateID_; }
  // The screen the last change left, whether or not it set the new screen's way back.
  StateID LeftStateID() const { return leftStateID_; }
  void changeState(StateID id, bool fromBack);
  void onBackClicked();
  void AddState(MenuState& state);
  void DeleteState(StateID id);
  // Places and runs the old starter pack's countdown on the city map, or on
  // the level map while no guide step plays; the panel itself is not shown here.
  void EnableStarterPack();
  platform::Routine RunStarterPackTimer();
  void DisableStarterPack();
  void SoundCheck();
  // 0.35 of width-or-height match on screens whose ratio text holds a "2" in its first four characters,
  // or more where a wide screen would otherwise leave the windows too little height.
  static void ChangeCanvasScale(platform::UiCanvas& scaler);
  // The least width-or-height match at which the canvas keeps the height its windows need.
  static float MatchKeepingHeight(glm::vec2 screen, glm::vec2 reference);

  // --- the curtain ---
  // 0 closes, 1 opens with a zoom, 2 opens; any value disables the back key.
  void CloudStateTransition(int stateIndex);
  void OpenCloud() { CloudStateTransition(2); }
  platform::Routine OpenCloudAfter(double seconds);
  void StartStateTransition();
  // The scene change decided by the screen that closed the curtain.
  platform::Routine StateTransitionInProgress();
  // Shows the closed curtain at once (a scene that starts behind it).
  void ShowClosedCurtain();
  // From the moment a close is asked for until the scene changes: the screen under the curtain must stay
  // current, so the curtain takes every touch (CurtainTouchGuard) and the screens hear no back key.
  static bool CurtainClosing();
  // The back key as the screens hear it: pressed this frame, and no curtain closing over them.
  static bool BackPressed();
  // Places the menu HUD's next-reward row for the writing direction of the stored language.
  void PlaceNextRewardRow();

  // --- connectivity ---
  // Reachability alone; no request.
  static bool CheckInternetConnection();
  // For taps that need the network: answers at once while the last speed check
  // found the player online, otherwise after its own check of the page (at most 3 s).
  static void HasConnection(std::function<void(bool)> answer);
  static platform::Routine CheckInternetSpeed();
  platform::Routine startOnlineCheckAfterDataFetch();
  void showConnectionLostPopUP();
  platform::Routine calculateTimerForRetry();
  void closeConnectionLostPopUp();
  void retryConnectionLostPopUp();

  // --- the device ---
  static float DeviceDiagonalSizeInInches();

  // --- engine hooks ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void ChooseFirstScreen();
  void EnterLevelScene();
  bool EnterFlaggedScreen();
  void SetRetryLabel(int seconds);
  void StopRoutineIn(platform::RoutineId& id);

  platform::Ref<MenuState> currentState_;
  StateID currentStateID_ = StateID::NullStateID;
  StateID leftStateID_ = StateID::NullStateID;
};

}  // namespace kalvette
