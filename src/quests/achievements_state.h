#pragma once
// The goals screen: three tabs over whichever screen opened it (the quests,
// the in-game achievements and the street's missions), a row per goal with its
// progress and, once it is done, a claim button. It keeps "!" badges on its
// tabs and on the goals buttons of the other screens, and returns to the
// screen that opened it on back or close. Opened from a level, the level
// stands still until the screen closes.
//
// Every row knows whether it is an achievement or a mission, so a claim goes
// to the right list whatever tab was shown last.

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <vector>

#include "platform/node.h"
#include "shell/menu_state.h"

namespace kalvette {

enum class GoalsTab : int { kQuests = 0, kAchievements = 1, kMissions = 2 };
enum class GoalKind { kAchievement, kMission };

// A goals button's "!" on another screen; the city map's counts no missions.
struct GoalsBadge {
  platform::Ref<platform::Node> node;
  bool onCityMap = false;
};

class AchievementsState : public MenuState {
 public:
  static AchievementsState* instance();

  static inline bool fromCitySelectionState = false;
  static inline bool fromMapScreen = false;
  static inline bool comefromLevelSelection = false;
  // The goals buttons of every screen that has one, across scenes (the dead ones are skipped).
  static inline std::vector<GoalsBadge> goalsBadges;

  // The goals buttons of the city map, of the level map and result screen, and of a level.
  static void OpenFromCityMap();
  static void OpenFromLevelSelection();
  static void OpenFromLevel();

  // --- set by the view ---
  platform::Ref<platform::Node> achievementScreen;
  std::array<platform::Ref<platform::Node>, 3> categories;  // the pages, by tab
  std::array<platform::Ref<platform::Node>, 3> tabBadges;   // the "!" on each tab
  platform::Ref<platform::Node> questsTabButton;            // offered only while timed quests run
  platform::Ref<platform::Node> missionHideObject;          // covers the missions in the menu scene
  platform::Ref<platform::Node> missionsInStreetNote;       // its note: the missions are in the streets
  platform::Ref<platform::Node> noMissionsNote;             // or: this street has none yet
  std::function<void(int)> showTab;                         // the tab row's look
  std::function<void()> redraw;                             // the rows of both lists
  std::function<void()> resetScroll;

  // Claimable rows found by the last refresh, and their sum for the goals buttons.
  int achievementClaimIndicator = 0;
  int missionClaimIndicator = 0;
  int questClaimIndicator = 0;
  int buttonIndicator = 0;
  StateID backStateID = StateID::NullStateID;
  int selectedTab = static_cast<int>(GoalsTab::kAchievements);

  void OnClickAchievementCategoryType(int tab);
  void SelectCategory(int tab);
  void OnClickCloseButton();
  void UpdateUI();
  void UpdateUIForCityMap();
  void ResetScrollPosition();
  // A row's claim button: its kind, its index and where its reward icons start.
  bool Claim(GoalKind kind, int id, glm::vec3 coinPosition, glm::vec3 xpPosition);

  // The current street's missions shown on the missions tab.
  static int MissionCount();
  static int ClaimableAchievements();
  static int ClaimableMissions();

  void Awake() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  void Update() override;

 private:
  void Leave();
  void SetButtonBadges();
  bool InMenuScene() const;
};

}  // namespace kalvette
