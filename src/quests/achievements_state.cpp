/*
 * Runs the goals screen, with its quest, achievement and mission tabs, and the badges that point
 * to it. The Open functions ask the menu for the screen, two of them noting where the player comes
 * from; OnEnter remembers the state to return to, and Leave hands back to it. UpdateUI tests the
 * goals, counts what can be claimed and redraws, while SelectCategory shows one tab. A level
 * stopped by OnEnter is set going again by Leave, not by OnExit, so closing over a level has to go
 * through Leave.
 */
#include "quests/achievements_state.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "channel/plugin_halvorn.h"
#include "level/in_game_state.h"
#include "map/city_selection_state.h"
#include "map/level_selection.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "quests/quest_tab.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "shell/widgets/nodes.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"
#include "tutorial/screen_lessons.h"

namespace kalvette {

namespace {

// Indexed by tab number: 0 quests, 1 achievements, 2 missions. The order must match GoalsTab and
// tabBadges.
constexpr const char* kTabNames[] = {"QuestsTab", "AchievementsTab", "MissionsTab"};

// Also false for a node that is itself on but sits under a hidden parent.
bool Shown(const platform::Ref<platform::Node>& node) { return node && node->ActiveInHierarchy(); }

void Show(const platform::Ref<platform::Node>& node, bool show) {
  if (platform::Node* n = node.Get()) n->SetActive(show);
}

bool LevelUpPending() { return Global::isPlayerLevelUp.Get(); }

// Pending and showing are separate: the stored flag can be up while the level-up screen is hidden,
// and OnBack and the close button treat the two cases differently.
bool LevelUpShowing() {
  MainMenuState* title = MainMenuState::instance();
  return title && Shown(title->playerLevelUpScreen);
}

MenuSystem* Menu() { return MenuSystem::instance(); }

// Leaving the level map hides its board; opened from it, the goals keep it in sight behind their shade, and
// put it away again on leaving, as the map shows it itself when it is entered.
void ShowLevelMapBehind(bool show) {
  MenuSystem* menu = Menu();
  LevelSelection* levelMap = menu ? menu->node().GetComponent<LevelSelection>() : nullptr;
  if (platform::Node* board = levelMap ? levelMap->levelSelectScreen.Get() : nullptr) kit::ShowWithParent(*board, show);
}

// Opened from the city map, the map stands behind the screen as a street's level map does;
// the screen's dimmer keeps its touches from it.
void ShowCityMapBehind(bool show) {
  CitySelectionState* map = CitySelectionState::instance();
  if (platform::Node* canvas = map ? map->CityMapScreenCanvas.Get() : nullptr) kit::ShowWithParent(*canvas, show);
}

void Open() {
  if (MenuSystem* menu = Menu()) menu->changeState(StateID::AchievementState, true);
}

// Opened over a level, the level stands still and its effects fall silent until the screen closes.
void ResumeLevelTime() {
  platform::Time::SetTimeScale(1);
  // A player who has switched effects off keeps them off.
  if (Global::isSfxOn.Get()) SoundLink::MuteAllSFXFromList(false);
}

}  // namespace

AchievementsState* AchievementsState::instance() { return platform::Instance<AchievementsState>::Get(); }

void AchievementsState::OpenFromCityMap() {
  // Like the map's other buttons it waits while the curtain closes: entered under the closing clouds, the
  // goals would take the curtain's end, which leads nowhere from them, and the map would stay covered.
  if (MenuSystem::isBackDisabled) return;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  fromCitySelectionState = true;
  Open();
}

void AchievementsState::OpenFromLevelSelection() {
  MenuSystem* menu = Menu();
  // Read before Open, which asks for a change of the current state. The answer is kept until
  // OnExit.
  comefromLevelSelection = menu && menu->CurrentStateID() == StateID::LevelSelectionState;
  if (comefromLevelSelection) lessons::AchievementsOpenedFromMap();
  lessons::GoalsButtonPressed(comefromLevelSelection, TitleLinks::Online());
  Open();
}

void AchievementsState::OpenFromLevel() { Open(); }

int AchievementsState::MissionCount() {
  const auto& lists = NewMissionManager::_newMissionLIst;
  const int city = Global::cityID;
  // A street outside the lists has no missions. ClaimableMissions depends on this: a count above 0
  // proves that cityID can index the list.
  if (city < 0 || city >= static_cast<int>(lists.size())) return 0;
  return static_cast<int>(lists[static_cast<std::size_t>(city)].size());
}

int AchievementsState::ClaimableAchievements() {
  const auto& table = CustomAchievementsManager::customAchievements;
  return static_cast<int>(std::count_if(table.begin(), table.end(),
                                        [](const CustomAchievements& a) { return a.isUnlocked && !a.isClaimed; }));
}

int AchievementsState::ClaimableMissions() {
  if (MissionCount() == 0) return 0;
  const auto& list = NewMissionManager::_newMissionLIst[static_cast<std::size_t>(Global::cityID)];
  return static_cast<int>(std::count_if(
      list.begin(), list.end(), [](const NewMissionManager::MissionUI& m) { return m.isUnlocked && !m.isClaimed; }));
}

bool AchievementsState::InMenuScene() const {
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  return scene && scene->name.find("MainMenu") != std::string::npos;
}

void AchievementsState::Awake() {
  stateID = StateID::AchievementState;
  platform::Instance<AchievementsState>::Set(this);
  // Starts disabled; OnEnter and OnExit switch it on and off with the screen.
  SetEnabled(false);
}

void AchievementsState::OnEnter() {
  // Must come first: the choice of background, the level's pause and the way out all go by
  // backStateID.
  backStateID = backID;
  // The menu scene has no street; a street without missions says so rather than showing an empty page.
  Show(missionHideObject, InMenuScene() || MissionCount() == 0);
  Show(missionsInStreetNote, InMenuScene());
  Show(noMissionsNote, !InMenuScene());
  if (platform::Node* quests = questsTabButton.Get()) quests->SetActive(Global::shouldActivateQuestForPlayer.Get());
  // An origin other than a level or its result, the city map included, is recorded as
  // LevelSelectScreen.
  Global::invokedFromState = backStateID == StateID::InGameState        ? "GamePlayScreen"
                             : backStateID == StateID::LevelResultState ? "GameOverScreen"
                                                                        : "LevelSelectScreen";
  if (backStateID == StateID::InGameState) {
    // Just a running level is stopped. Leave undoes this on the same condition, so the two must
    // stay in step.
    platform::Time::SetTimeScale(0);
    SoundLink::MuteAllSFXFromList(true);
  }
  SetEnabled(true);
  if (CitySelectionState* map = CitySelectionState::instance()) kit::ShowWithParent(*map->menuHUD, true);
  if (InGameState* level = InGameState::instance(); level && level->inGameHUD)
    kit::ShowWithParent(*level->inGameHUD, false);
  ResetScrollPosition();
  // Set before SelectCategory sends the analytics event, so the tab name is already in place.
  Global::newScreenTab = kTabNames[1];
  UpdateUI();
  SelectCategory(static_cast<int>(GoalsTab::kAchievements));  // the screen always opens on the achievements
  if (achievementScreen) kit::ShowWithParent(*achievementScreen, true);
  if (backStateID == StateID::LevelSelectionState) ShowLevelMapBehind(true);
  if (backStateID == StateID::CitySelectionState) ShowCityMapBehind(true);
  // A level-up that is still waiting is started on entry, since achievement claims are refused
  // while it is pending.
  if (LevelUpPending()) {
    if (MainMenuState* title = MainMenuState::instance()) title->StartRoutine(title->ShowPlayerLevelUp());
  }
  Global::autoEnableQuestPopup.Set(false);
}

void AchievementsState::OnExit() {
  SetEnabled(false);
  fromCitySelectionState = fromMapScreen = false;
  if (achievementScreen) kit::ShowWithParent(*achievementScreen, false);
  // backStateID still holds the origin from OnEnter, so the map that was brought up behind the
  // screen is the one put away.
  if (backStateID == StateID::LevelSelectionState) ShowLevelMapBehind(false);
  if (backStateID == StateID::CitySelectionState) ShowCityMapBehind(false);
  if (comefromLevelSelection) {
    // Closing a visit from the level map completes this onboarding step, but not before quests are
    // active for the player.
    if (!Global::IsQuestActivatedOnBoardingDone1.Get() && Global::shouldActivateQuestForPlayer.Get())
      Global::IsQuestActivatedOnBoardingDone1.Set(true);
    comefromLevelSelection = false;
  }
}

void AchievementsState::Update() {
  if (MenuSystem::BackPressed()) OnBack();
  // The quest tab is refreshed on each update while it is the chosen one; the other two have no
  // such call.
  if (selectedTab == static_cast<int>(GoalsTab::kQuests)) QuestTab::Refresh();
}

void AchievementsState::Leave() {
  // Time must run again before the level's state takes over.
  if (backStateID == StateID::InGameState) ResumeLevelTime();
  if (MenuSystem* menu = Menu()) menu->changeState(backStateID, false);
}

// Each press closes one layer, in this order: level-up screen, notification, text pop-up, gift box
// help, and the goals themselves last. During a tutorial step back does nothing.
void AchievementsState::OnBack() {
  if (TutorialStepRunning()) return;
  MainMenuState* title = MainMenuState::instance();
  if (LevelUpPending() && LevelUpShowing()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
    // LevelUpShowing is true only with a title screen, so title is not null here.
    title->DisableLevelUpScreen();
    return;
  }
  if (title && Shown(title->notificationPopUp)) {
    title->DisableNotificationPopUp();
    return;
  }
  if (title && Shown(title->textPopUp)) {
    title->DisableTextPopUp();
    return;
  }
  // The gift box pays at the period's end, so it has no opening for back to wait for.
  if (QuestTab::HelpShown()) {
    QuestTab::CloseGiftboxHelpPopup();
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  // Reached when a level-up is pending but not visible; it is started now so that leaving does not
  // pass over it.
  if (LevelUpPending() && title) title->StartRoutine(title->ShowPlayerLevelUp());
  Leave();
}

// Unlike back, one press here clears both pop-ups and leaves. A visible level-up screen refuses
// the press instead of being closed by it.
void AchievementsState::OnClickCloseButton() {
  if (TutorialStepRunning()) return;
  if (LevelUpPending() && LevelUpShowing()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  MainMenuState* title = MainMenuState::instance();
  if (title && Shown(title->notificationPopUp)) title->DisableNotificationPopUp();
  if (title && Shown(title->textPopUp)) title->DisableTextPopUp();
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  Leave();
  if (LevelUpPending() && title) title->StartRoutine(title->ShowPlayerLevelUp());
}

void AchievementsState::OnClickAchievementCategoryType(int tab) {
  if (tab < 0 || tab > 2) return;
  // A tutorial step lifts this lock, so a lesson can still lead to another tab.
  if (LevelUpPending() && !TutorialStepRunning() && LevelUpShowing()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (tab == static_cast<int>(GoalsTab::kQuests)) {
    lessons::QuestsTabOpened(comefromLevelSelection, TitleLinks::Online(), Global::shouldActivateQuestForPlayer.Get());
  } else if (tab == static_cast<int>(GoalsTab::kMissions)) {
    // Choosing missions clears the achievements' click mark, and choosing achievements clears the
    // missions' one; quests clear neither.
    CustomAchievementsManager::claimAchievementClicked = false;
    lessons::MissionsTabChosen();
  } else {
    NewMissionManager::claimMissionRewardClicked = false;
  }
  Global::newScreenTab = kTabNames[tab];
  UpdateUI();
  SelectCategory(tab);
}

void AchievementsState::SelectCategory(int tab) {
  if (tab < 0 || tab > 2) return;
  lessons::GoalsCategoryShown();
  selectedTab = tab;
  if (tab == static_cast<int>(GoalsTab::kQuests)) ResetScrollPosition();
  for (int i = 0; i < 3; ++i) Show(categories[static_cast<std::size_t>(i)], i == tab);
  if (showTab) showTab(tab);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::missions_and_achievements_shown);
}

void AchievementsState::ResetScrollPosition() {
  if (resetScroll) resetScroll();
}

// Order matters: the checks run first so that a goal completed just now is counted, the counts are
// ready before redraw, and the badges are set from them last.
void AchievementsState::UpdateUI() {
  MissionSystemManager::CheckMissions();
  CustomAchievementsManager::CheckAllLocked();
  // The menu scene has no street: its missions are covered and never counted.
  missionClaimIndicator = InMenuScene() ? 0 : ClaimableMissions();
  achievementClaimIndicator = ClaimableAchievements();
  questClaimIndicator = Global::shouldActivateQuestForPlayer.Get() ? QuestTab::Claimable() : 0;
  if (redraw) redraw();
  SetButtonBadges();
  Show(tabBadges[0], questClaimIndicator != 0);
  Show(tabBadges[1], achievementClaimIndicator != 0);
  Show(tabBadges[2], missionClaimIndicator != 0);
}

// Missions are neither checked nor counted here, so missionClaimIndicator keeps its value from the
// last UpdateUI.
void AchievementsState::UpdateUIForCityMap() {
  questClaimIndicator = Global::shouldActivateQuestForPlayer.Get() ? QuestTab::Claimable() : 0;
  CustomAchievementsManager::CheckAllLocked();
  achievementClaimIndicator = ClaimableAchievements();
  if (redraw) redraw();
  SetButtonBadges();
}

void AchievementsState::SetButtonBadges() {
  // Badges whose node is gone are dropped first, as the loop below dereferences each one.
  std::erase_if(goalsBadges, [](const GoalsBadge& b) { return !b.node; });
  const int withMissions = achievementClaimIndicator + missionClaimIndicator + questClaimIndicator;
  const int withoutMissions = achievementClaimIndicator + questClaimIndicator;
  buttonIndicator = InMenuScene() ? withoutMissions : withMissions;
  // With 2 missions and nothing else claimable, withMissions is 2 and withoutMissions is 0: city
  // map badges go off while the others come on.
  for (const GoalsBadge& b : goalsBadges) b.node->SetActive((b.onCityMap ? withoutMissions : withMissions) != 0);
}

bool AchievementsState::Claim(GoalKind kind, int id, glm::vec3 coinPosition, glm::vec3 xpPosition) {
  PluginHalvorn* bridge = PluginHalvorn::Instance();
  if (kind == GoalKind::kAchievement) {
    // A lesson can hold back a claim; that is answered before anything is reported.
    if (!lessons::AchievementClaimAllowed(id)) {
      SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
      return false;
    }
    // The press is reported before its outcome is known; the return value is true just for a paid
    // claim.
    if (bridge) bridge->Data_Event("Achievements_" + std::to_string(id));
    return CustomAchievementsManager::ClaimAchievements(id, coinPosition, xpPosition) == AchievementClaim::kPaid;
  }
  if (bridge) bridge->Data_Event("Missions_" + std::to_string(id));
  // The claim sounds its refusal and refreshes this screen itself.
  return MissionSystemManager::ClaimMissionReward(id, coinPosition, xpPosition);
}

}  // namespace kalvette
