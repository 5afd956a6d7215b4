#include "quests/goals_view.h"

#include <memory>
#include <vector>

#include "platform/ui_button.h"
#include "platform/ui_scroll_view.h"
#include "quests/achievements_state.h"
#include "quests/goals_rows.h"
#include "quests/quest_tab.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/widgets/kit.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

using namespace kit::at;

// Over the level result and the daily quests' screen (whose button stands on the level map), under the
// menu HUD and the popups.
constexpr int kSortOrder = 61;
// The window sits below the menu HUD's reward line, which stays over it.
constexpr glm::vec2 kWindow{1080, 570};
constexpr float kWindowDrop = 60;
constexpr float kTabHeight = 64;

struct Page {
  platform::Node* node = nullptr;
  platform::UiRect* content = nullptr;
};

// A scrolling list filling the page below the tabs.
Page AddList(platform::Node& holder, const std::string& name) {
  platform::Node& page = kit::AddFill(holder, name, {0, 0, 0, kTabHeight + 6}).node();
  platform::UiRect& view = kit::AddFill(page, "List");
  platform::UiRect& content = kit::AddRect(view.node(), "Rows", kTop, {0, 0}, {view.Size().x, 10});
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.sizeDelta = {0, 10};
  auto& scroll = view.node().AddComponent<platform::UiScrollView>();
  scroll.content = &content;
  scroll.horizontal = false;
  return {&page, &content};
}

void AddTabs(platform::Node& holder, AchievementsState& screen) {
  kit::Tabs tabs =
      kit::AddTabs(holder, "Tabs", {" ", " ", " "}, kTopLeft, {6, 0}, {300, kTabHeight}, kit::TabSeat::kOnPanel);
  constexpr const char* kKeys[] = {"goalsTabQuests", "goalsTabAchievements", "goalsTabMissions"};
  platform::Ref<AchievementsState> owner = &screen;
  for (int i = 0; i < 3; ++i) {
    platform::UiLabel& label = *tabs.labels[static_cast<std::size_t>(i)];
    label.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(label, kKeys[i]);
    platform::Node& tab = tabs.group.tabs[static_cast<std::size_t>(i)]->node();
    kit::Badge badge = kit::AddBadge(tab, "Badge", 0, kTopRight, {-4, -4});
    badge.count.text = "!";
    badge.node.SetActive(false);
    screen.tabBadges[static_cast<std::size_t>(i)] = &badge.node;
  }
  screen.questsTabButton = &tabs.group.tabs[0]->node();
  tabs.group.onSelect.Add(screen, [owner](int tab) {
    if (owner) owner->OnClickAchievementCategoryType(tab);
  });
  kit::TabGroup* group = &tabs.group;
  screen.showTab = [group](int tab) { group->Select(tab, false); };
}

// A level-up popup over the goals brings its own close button: the goals' one,
// beside it, steps away until the popup is collected, so one cross shows.
class CloseUnderLevelUp : public platform::Component {
 public:
  platform::Ref<platform::Node> close;
  void LateUpdate() override {
    const MainMenuState* title = MainMenuState::instance();
    const bool over = title && (Shown(title->playerLevelUpScreen) || Shown(title->newCityUnlockLevelUpScreen));
    if (!close || over == hidden_) return;
    hidden_ = over;
    close->SetActive(!over);
  }

 private:
  bool hidden_ = false;
};

}  // namespace

void BuildGoalsView(platform::Scene& scene, AchievementsState& screen, MenuSystem& menu) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_Goals", kSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  kit::Popup popup = kit::AddPopup(canvas.node(), "GoalsScreen", {.title = " ", .size = kWindow});
  if (auto* window = popup.window.GetComponent<platform::UiRect>()) window->anchoredPosition.y = -kWindowDrop;
  // The screen that opened it steps back behind a warm shade (the city map hides itself).
  popup.dim.color = platform::Color::Hex(0x5a3a24, 0.85f);
  if (auto* motion = popup.node.GetComponent<kit::PopupMotion>()) motion->dimAlpha = popup.dim.color.a;
  TitleLinks::LocalizeLabel(popup.title, "goalsTitle");
  platform::Ref<AchievementsState> owner = &screen;
  popup.close->onClick.Add(screen, [owner] {
    if (owner) owner->OnClickCloseButton();
  });
  popup.window.AddComponent<CloseUnderLevelUp>().close = &popup.close->node();

  AddTabs(popup.content, screen);
  Page quests = AddList(popup.content, "QuestsPage");
  Page achievements = AddList(popup.content, "AchievementsPage");
  Page missions = AddList(popup.content, "MissionsPage");
  QuestTab::Build(*quests.node);

  // In the menu scene there is no street: its missions are covered by a note.
  platform::UiRect& cover = kit::AddFill(*missions.node, "MissionHideObject");
  kit::AddImage(cover.node(), "Card", true);
  kit::AddImage(kit::AddRect(cover.node(), "Flag", kTop, {0, -60}, {128, 128}).node(), "GoalsFlag");
  platform::UiLabel& inStreet = kit::AddLabel(cover.node(), "Text", " ", kit::TextRole::kBody, {60, 40, 60, 200});
  TitleLinks::LocalizeLabel(inStreet, "goalsMissionsInStreet");
  platform::UiLabel& noneYet = kit::AddLabel(cover.node(), "NoneYet", " ", kit::TextRole::kBody, {60, 40, 60, 200});
  TitleLinks::LocalizeLabel(noneYet, "goalsNoMissionsYet");
  cover.node().SetActive(false);
  screen.missionHideObject = &cover.node();
  screen.missionsInStreetNote = &inStreet.node();
  screen.noMissionsNote = &noneYet.node();

  auto lists = std::make_shared<GoalLists>(BuildGoalRows(screen, *achievements.content, *missions.content));
  screen.categories = {quests.node, achievements.node, missions.node};
  screen.achievementScreen = &popup.node;
  screen.redraw = [lists] { RedrawGoalRows(*lists); };
  screen.resetScroll = [lists] { ResetGoalScroll(*lists); };
  kit::ShowWithParent(popup.node, false);
}

}  // namespace kalvette
