#pragma once
// The star collection event (the star haul): while a run is on, every new star
// the player earns in an ordinary level drops into a jar with three milestones.
// Reaching one offers its gems; claiming the third ends the run. A run lasts
// the configured number of days from the moment it started for this player,
// and starts only while at least two days remain before the server's end date;
// each edition (version) is run at most once.
//
// One controller lives in each scene that shows the menu HUD; the view
// (star_collect_view.cpp) builds its jars, panels and buttons and points the
// controller at them. The live-operations service supplies the configuration
// and the two files through the setters and writers below
// (star_collect_supplier.h).

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "events/star_collect_data_file.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette {

class StarCollectEventSystem : public platform::Component {
 public:
  static StarCollectEventSystem* Instance();

  // --- the run-wide values ---
  static inline std::optional<std::array<double, 3>> gemRewards;  // the player's variant, once applied
  static inline std::array<float, 3> starsRequired = {3, 6, 9};
  static inline bool eventFileDownloaded = false;   // the asked data file is on the device and reads
  static inline bool eventAssetDownloaded = false;  // the asked art bundle is on the device and loaded
  static inline std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>> eventSpriteDict;
  static inline bool isAutoPopupShownForLess1Day = false;
  // The next gem icon the flyer makes is the haul's own gem; the flyer clears it.
  static inline bool gemForStarCollect = false;
  // The fixed targets of each variant; the document's own are never used.
  static constexpr std::array<std::array<int, 3>, 3> kTargets = {{{3, 6, 9}, {4, 7, 10}, {5, 8, 11}}};
  // A fresh run of the game: the values above back to their start.
  static void ResetRunStatics();

  // --- configuration and files, from the live-operations service ---
  static void SetConfiguration(int fileVersion, int assetVersion, int eventVersion, std::string_view startDate,
                               std::string_view endDate, int durationDays);
  // Keeps a downloaded data document; false (and nothing kept) when it does not read.
  static bool WriteFilesToLocal(std::string_view text);
  // Keeps a downloaded art bundle; false (and nothing kept) when it does not open.
  static bool WriteAssetBundleToLocal(std::string_view bytes);
  // What is on the device: each file counts only when it is there and reads.
  static void StartProcess();

  // --- calls from the rest of the game ---
  void CheckTriggerCondition();
  static int EventStarsCollected();
  static void SetEventStarsCollected(int stars);
  static void UpdateStars(int stars);
  void UpdateJar(bool animated);
  void ClaimMileStoneReward();
  void CheckUnclaimedRewards();
  static int StarsRemainToCollect();
  static float MaxStarsForEvent();
  static bool RunInProgress();
  // In progress, but its third mark is claimed or its days are over: it ends on the next map screen.
  static bool RunOver();
  // A map screen's entry: stars cut short on the result screen join the jar.
  static void TakePendingStars();
  // The result screen of an ordinary level that beat its best by `stars`.
  static void LevelBeatItsBest(int stars);
  // The back key: true when an event panel took it.
  bool HandleBack();
  // The menu system's screen change, the countdown's second and the panels' closing.
  void CheckStateForButtonDisplay();
  // True when any of the four panels shows.
  bool IsAnyPopupActive() const;
  // True when the screen is free for an event panel.
  bool ScreenFree() const;

  // --- the buttons ---
  void OnJarButtonTapped();
  void OnInfoButtonTapped();
  void OnInfoScreenCloseButtonTapped();
  void OnPlayButtonTapped();
  void OnStarCollectScreenCloseButtonTapped();
  void OnEventEndScreenCloseButtonTapped();

  // --- the scene's objects (star_collect_view.cpp) ---
  platform::Ref<platform::Node> starCollectScreen, infoScreen, rewardScreen, eventEndScreen;
  platform::Ref<platform::Node> jarButtonGroup;  // what shows and hides the menu HUD's jar
  platform::Ref<platform::UiImage> imgJarFill, imgJarFillStarCollectScreen, imgJarFillLevelResult;
  std::array<platform::Ref<platform::UiImage>, 3> progressBars;
  std::array<platform::Ref<platform::Node>, 3> milestoneTicks;
  std::array<platform::Ref<platform::UiLabel>, 3> gemRewardTexts;
  platform::Ref<platform::UiLabel> txtJarButtonTimer, txtJarButtonTimerLevelResult, txtEventTimer;
  platform::Ref<platform::UiLabel> txtTotalStarsInProgressBar, txtNextRewardDesc, txtRewardGemsToClaim;
  platform::Ref<platform::UiLabel> txtEventEndDesc, txtEventEndStarsCollected, txtEventEndGemsCollected;
  platform::Ref<platform::UiLabel> txtJarButtonStarsLevelResult, txtJarButtonAnimationText;
  platform::Ref<platform::Node> btnPlay_Enabled, jarObjectLevelResult, goldStartPos, goldTargetPos;
  // The result jar opens as a level's new stars set off for it and closes when the last has landed.
  platform::Ref<platform::Animator> levelResultJarAnimator;  // triggers "open" and "close"
  // Where the result jar's riding label sits, by twentieths of the fill.
  platform::Ref<platform::Node> levelCompleteJarTextObject;
  std::array<platform::Ref<platform::Node>, 20> mockPos;

  void Awake() override;
  void OnDestroy() override;

  void OpenLevelResultJarAnimation();
  // At once: shut with no motion (the result screen is being left).
  void CloseLevelResultJarAnimation(bool atOnce = false);

  // The countdown's text for what is left of the run ("3d 5h").
  static std::string JarTimerText(double secondsLeft);
  // What is left of the run in progress, by the game clock.
  static double SecondsLeft();
  // The milestone band and fill of a jar count (menu jar rules); nullopt leaves the jar as it is.
  static std::optional<float> MenuJarFill(int stars);
  // The result jar's fill and label, by its own rules.
  struct ResultJar {
    float fill;
    int label;
  };
  static std::optional<ResultJar> ResultJarFill(int stars);
  // Which of the 20 anchors the riding label takes at a fill; -1 hides it.
  static int RidingAnchor(float fill);

 private:
  static StarCollectEventSystem* live_;
  void StartTimer();
  platform::Routine ConditionCheck();
  platform::Routine EventTimer();
  platform::Routine MenuJarRoutine(bool animated);
  platform::Routine ResultJarRoutine(bool animated);
  platform::Routine CatchUp(int stars);
  platform::Routine ShowStarCollectPopUp(double wait);
  platform::Routine ShowMileStoneReward(int milestone);
  platform::Routine OpenEventEndPopUpWindow();
  void DisableEvent();
  static void ResetAllVariables();
  static void AssignValuesAsPerDataDownloaded();
  void ApplyStarEventArt();
  void CloseAllEventPopup();
  void ResetStarCollectEventUI();
  void HaulJar();
  void UpdateLocalizationTexts();
  void ShowTicks();
  void WriteTimers(double secondsLeft);
  bool OnMapScreen() const;
  static bool ChefEventRunsForPlayer();  // the chef challenge or the celebrity-chef week

  platform::RoutineId eventTimerCoroutine_, offerTimerCoroutine_, levelCompleteCoroutine_, rewardScreenPopupCoroutine_;
  bool isTimerRunning_ = false;
};

}  // namespace kalvette
