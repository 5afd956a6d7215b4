#pragma once
// The daily-quest panel: a slide-in list of the day's three quests with
// their claim buttons, the grand-reward bar and its gift box, the time left
// in the day, a refresh of the day's quests for a watched video (three a
// day), and the popup that tells of quests the day's end claimed for the
// player. The city map, the level map and the pause screen open it from a
// button of their own.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

#include <glm/glm.hpp>

namespace kalvette {

class UIForDailyQuest;

class DailyQuestUIHandler : public platform::Component {
 public:
  enum class eQuestPage { DailyQuest = 0, Achievements = 1, Missions = 2 };

  static DailyQuestUIHandler* Instance();
  static inline bool isDailyQuestAnimationPlaying = false;
  static inline int number = 0;      // refreshes used today, as last read or written
  static inline bool daily = false;  // a video was asked for a refresh
  static constexpr int kRefreshesPerDay = 3;

  // Refreshes used in the current quest day ("Number").
  static int Flues();
  static void SetFlues(int value);

  eQuestPage mCurrentPage = eQuestPage::DailyQuest;
  bool isUIActive = false;
  bool isInputEnabled = true;
  bool isQuestNotify = false;
  int iSoundPlayForAnimation = 0;

  // Set by the view that builds the panel.
  platform::Ref<platform::Node> go_DailyQuestSystem;  // the panel and its button
  platform::Ref<platform::Node> panelRoot;            // the sliding panel
  platform::Ref<platform::Node> questBGScreen;        // the dimmed backdrop
  platform::Ref<platform::Node> go_DailyQuestGrid;    // parent of the rows
  platform::Ref<platform::Node> go_DailyQuestPrefab;  // the row template
  platform::Ref<platform::Node> go_QuestUI, go_NoInternet, go_QuestDisabled, go_QuestABTesting_Disabled,
      go_AllQuestCompleted;
  platform::Ref<platform::Node> Refresh;  // the refresh button
  platform::Ref<platform::Node> txt_QuestRefreshTimer, txt_TimerAllQuestComplete, timerParent;
  platform::Ref<platform::Node> go_UnClaimedQuestUI;
  platform::Ref<platform::Node> img_HUDProgressBar, txt_TopRewardProgression, txt_HudDescription;
  platform::Ref<platform::Node> go_HUDClaimButton_Green, go_HUDClaimButton_Gray, grandRewardBar;
  platform::Ref<platform::Node> go_GrandRewardPopUp, txt_grandRewardCoin, txt_grandRewardGem;
  platform::Ref<platform::Node> go_NotificationMain;
  std::vector<platform::Ref<UIForDailyQuest>> questUIObjects;
  platform::Ref<platform::Node> flightTarget;  // where the reward icons fly
  // The three pages, their tabs' dots, and the note that stands in for the
  // missions where there is no street.
  platform::Ref<platform::Node> go_DailyQuest, go_Achievements, go_Missions, go_MissionsNote;
  platform::Ref<platform::Node> go_AchievementsNotification, go_MissionsNotification;
  std::function<void(int page)> showTab;                // the tab row's look
  std::function<void()> redrawGoals, resetGoalsScroll;  // the rows of the two goal pages
  bool isAchievementNotify = false, isMissionNotifiy = false;
  // Missions belong to a street: the city map's panel has none.
  bool isEnableMissionPage = false;
  // The missions tab's grey cover: off a street there are no missions to show.
  std::vector<platform::Ref<platform::Node>> go_MissionsGrayButton;
  float openX = 20, closedX = -700;  // the panel's resting places
  // What the screen under the panel does as it opens (true) and once it has closed (false).
  std::function<void(bool open)> coverScreen;
  // On a level map the panel takes the back key while it is open.
  bool onLevelMap = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The panel button's tap: opens or closes.
  void OnClickShowUIButton();
  void OnBack();
  // Whether the panel button shows.
  void EnableDailyQuest();
  // Rebuilds the quest list.
  void EnableQuestUI();
  void ResetTopProgressBar();
  void OnHUDClaim();
  void OnGrandRewardOkClick();
  // The grand reward popup's beats as it opens, counted by iSoundPlayForAnimation.
  void PlaySoundOnGrandRewardAnimation();
  bool isGradnRewardCollectClicked = false;  // its OK was tapped: the icons are flying
  void UpdateRefreshTimer(const std::string& text);
  void RefreshedDaily();
  void RefreshedDailyAdvertising();
  void ShowOnBoardingForDailyQuest();
  // A tap on the guide during the panel's tour, or its time-out.
  void OnBoardingClick();
  void ShowUnclaimedQuestUI();
  void CloseUnlockedQuestUI();
  void checkForEnablingNotificationBasedOnQuest();
  void SetNotificationVisibility(bool visible);
  void SetGeneralNotification(bool on);
  // The end of the panel's slide: taps are taken again.
  void enableInput() { isInputEnabled = true; }
  // The quest's reward icons fly from the row to the top bar, paying the reward as they are made.
  void FlyReward(UIForDailyQuest& row, int coins, int gems);
  void OnRetryInternetConnection();

  // The page tabs.
  void OnClickQuest();
  void OnClickAchievements();
  void OnClickMissions();
  void SetSelectedPage();
  void EnableAchievementsUI();
  void EnableMissions();
  void SetMissionGrayImage();
  void SetAchievementsNotification(bool visible);
  void SetMissionsNotification(bool visible);
  // The missions tab's dot taken afresh, after a claim made anywhere.
  void RefreshMissionsNotification();

 private:
  platform::Routine Slide(bool open);
  // The panel put where its slide was going, and the slide's closing work done.
  void EndSlide(bool open);
  void OnClickPage(eQuestPage page);
  platform::Routine GrandRewardOpening();
  platform::Routine GrandRewardCollecting(int coins, int gems);
  platform::RoutineId sliding_;
  platform::RoutineId grandReward_;
  std::pair<int, int> grandRewardShown_{};  // the coins and gems its popup shows
};

}  // namespace kalvette
