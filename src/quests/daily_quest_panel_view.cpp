#include "quests/daily_quest_panel_view.h"

#include "map/city_map_slots.h"
#include "map/level_selection.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_toast.h"
#include "quests/daily_quest_ui_handler.h"
#include "quests/goals_rows.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "shell/widgets/kit.h"

#include <array>
#include <memory>

namespace kalvette {

namespace {

using namespace kit::at;
using TitleLinks::LocalizeLabel;

constexpr int kPanelSortOrder = 60;
constexpr glm::vec2 kPanelSize{620, 580};
// Below the title screen's bar of player level and coins.
constexpr float kPanelY = -58;
constexpr glm::vec2 kRowSize{580, 104};
constexpr float kRowStep = 109;
constexpr float kFirstRowY = -90;

template <typename F>
void OnTap(kit::Button& b, platform::Object& owner, F f) {
  b.button.onClick.Add(owner, std::move(f));
}

platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(rect.node(), "Text", "", role);
  if (!key.empty()) LocalizeLabel(label, std::move(key));
  return label;
}

platform::Ref<platform::Node> RefOf(platform::Node& n) { return platform::Ref<platform::Node>(&n); }

UIForDailyQuest& AddRow(platform::Node& parent, DailyQuestUIHandler& panel, int slot) {
  platform::UiRect& rect =
      kit::AddRect(parent, "Quest" + std::to_string(slot + 1), kTop, {0, kFirstRowY - slot * kRowStep}, kRowSize);
  platform::Node& row = rect.node();
  kit::AddImage(row, "Card");
  auto& ui = row.AddComponent<UIForDailyQuest>();
  ui.slot = slot;
  platform::UiRect& iconRect = kit::AddRect(row, "Icon", kLeft, {14, 0}, {84, 84});
  ui.questIcon = platform::Ref<platform::UiImage>(&kit::AddImage(iconRect.node(), "QuestIcon0"));
  platform::UiLabel& number = Text(iconRect.node(), "Number", "", kit::TextRole::kCounter, kBottom, {0, 0}, {80, 30});
  ui.iconNumber = platform::Ref<platform::UiLabel>(&number);
  platform::UiLabel& title = Text(row, "Title", "", kit::TextRole::kHeading, kTopLeft, {112, -2}, {310, 40});
  title.style.alignment = platform::UiAlign::kLeft;
  ui.questTitle = platform::Ref<platform::UiLabel>(&title);
  platform::UiLabel& description = Text(row, "Description", "", kit::TextRole::kSmall, kTopLeft, {112, -32}, {300, 42});
  description.style.alignment = platform::UiAlign::kLeft;
  ui.questDescription = platform::Ref<platform::UiLabel>(&description);
  kit::ProgressBar bar = kit::AddProgressBar(row, "Progress", kBottomLeft, {112, 6}, {210, 26});
  ui.questProgressBar = platform::Ref<platform::UiImage>(&bar.fill);
  ui.questProgressValue = platform::Ref<platform::UiLabel>(&bar.label);

  platform::UiRect& reward = kit::AddRect(row, "Reward", kBottomRight, {-154, 6}, {110, 34});
  ui.questRewardImageType =
      platform::Ref<platform::UiImage>(&kit::AddIcon(reward.node(), "RewardIcon", kit::Icon::kGem, 34, kLeft, {0, 0}));
  platform::UiLabel& amount = Text(reward.node(), "Amount", "", kit::TextRole::kCounter, kRight, {0, 0}, {70, 34});
  ui.questRewardAmount = platform::Ref<platform::UiLabel>(&amount);

  kit::Button claim =
      kit::AddButton(row, "Claim", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {130, 56}}, kRight, {-14, 0});
  LocalizeLabel(*claim.label, "dqClaim");
  OnTap(claim, ui, [&ui] { ui.OnClaimQuestButtonClick(); });
  ui.claimButton = RefOf(claim.node);
  kit::Button grey = kit::AddButton(
      row, "ClaimGrey", {.kind = kit::ButtonKind::kUnavailable, .text = " ", .size = {130, 56}}, kRight, {-14, 0});
  LocalizeLabel(*grey.label, "dqClaim");
  OnTap(grey, ui, [&ui] { ui.OnUnfinishedClaimTap(); });
  ui.claimButton_gray = RefOf(grey.node);
  platform::UiLabel& claimed = Text(row, "Claimed", "dqClaimed", kit::TextRole::kHeading, kRight, {-14, 0}, {130, 56});
  claimed.style.color = kit::ink::kGo;
  ui.claimedButton = RefOf(claimed.node().Parent() ? *claimed.node().Parent() : claimed.node());
  kit::Button go =
      kit::AddButton(row, "GoTo", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {130, 56}}, kRight, {-14, 0});
  LocalizeLabel(*go.label, "dqGoTo");
  OnTap(go, ui, [&ui] { ui.OnGoToButtonClick(); });
  ui.goToButton = RefOf(go.node);

  // A locked quest waits under a veil until the one before it is done. Its
  // title still shows what comes next; the note takes the description's line,
  // which the row hides meanwhile, so the two never print over each other.
  platform::UiRect& lock = kit::AddFill(row, "Lock");
  platform::UiImage& veil = kit::AddImage(lock.node(), "Card", true);
  veil.color = platform::Color::Hex(0x4a2a1c, 0.55f);
  // The padlock hangs on the icon's upper corner: the count some icons carry stands along their foot.
  kit::AddIcon(lock.node(), "LockIcon", kit::Icon::kLock, 44, kCenter, {-200, 16});
  // The note stands where the description does, in its size, clear of the reward beside it.
  platform::UiLabel& note = Text(lock.node(), "Note", "", kit::TextRole::kBody, kTopLeft, {112, -34}, {300, 40});
  note.style.color = kit::ink::kCream;
  note.style.alignment = platform::UiAlign::kLeft;  // before the text's component reads it, for right to left
  LocalizeLabel(note, "dqLocked");
  ui.go_LockSection = RefOf(lock.node());
  (void)panel;
  return ui;
}

void AddGrandRewardBar(platform::Node& content, DailyQuestUIHandler& p) {
  platform::UiRect& barRect = kit::AddRect(content, "GrandReward", kTop, {0, -6}, {580, 80});
  p.grandRewardBar = RefOf(barRect.node());
  p.txt_HudDescription =
      RefOf(Text(barRect.node(), "Description", "", kit::TextRole::kSmall, kTopLeft, {0, 2}, {400, 40}).node());
  kit::ProgressBar bar = kit::AddProgressBar(barRect.node(), "Bar", kBottomLeft, {0, 8}, {400, 34}, true);
  p.img_HUDProgressBar = RefOf(bar.fill.node());
  p.txt_TopRewardProgression = RefOf(bar.label.node());
  kit::Button green = kit::AddButton(barRect.node(), "ClaimGrand",
                                     {.kind = kit::ButtonKind::kGo, .text = " ", .size = {160, 64}}, kRight, {0, 0});
  LocalizeLabel(*green.label, "dqGrandClaim");
  OnTap(green, p, [&p] { p.OnHUDClaim(); });
  p.go_HUDClaimButton_Green = RefOf(green.node);
  kit::Button grey =
      kit::AddButton(barRect.node(), "ClaimGrandGrey",
                     {.kind = kit::ButtonKind::kUnavailable, .text = " ", .size = {160, 64}}, kRight, {0, 0});
  LocalizeLabel(*grey.label, "dqGrandClaim");
  p.go_HUDClaimButton_Gray = RefOf(grey.node);
  p.flightTarget = RefOf(green.node);
}

void AddFooter(platform::Node& content, DailyQuestUIHandler& p) {
  platform::UiRect& timer = kit::AddRect(content, "Timer", kBottomLeft, {10, 6}, {360, 70});
  p.timerParent = RefOf(timer.node());
  kit::AddIcon(timer.node(), "Clock", kit::Icon::kClock, 40, kLeft, {0, 0});
  Text(timer.node(), "Caption", "dqNewQuestsIn", kit::TextRole::kSmall, kLeft, {48, 14}, {300, 42}).style.alignment =
      platform::UiAlign::kLeft;
  // As wide as the countdown it holds, so what points at it points at the digits.
  platform::UiLabel& time = Text(timer.node(), "Time", "", kit::TextRole::kCounter, kLeft, {48, -16}, {130, 34});
  time.style.alignment = platform::UiAlign::kLeft;
  p.txt_QuestRefreshTimer = RefOf(time.node());
  kit::Button refresh = kit::AddButton(
      content, "Refresh", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {200, 60}}, kBottomRight, {-10, 8});
  LocalizeLabel(*refresh.label, "dqRefresh");
  OnTap(refresh, p, [&p] { p.RefreshedDaily(); });
  p.Refresh = RefOf(refresh.node);
}

platform::Node& Notice(platform::Node& content, std::string name, std::string key) {
  platform::UiRect& rect = kit::AddRect(content, std::move(name), kCenter, {0, 20}, {520, 200});
  platform::UiLabel& label = kit::AddLabel(rect.node(), "Text", "", kit::TextRole::kBody);
  LocalizeLabel(label, std::move(key));
  rect.node().SetActive(false);
  return rect.node();
}

void AddStateViews(platform::Node& content, DailyQuestUIHandler& p) {
  p.go_QuestDisabled = RefOf(Notice(content, "QuestDisabled", "dqDisabled"));
  p.go_QuestABTesting_Disabled = RefOf(Notice(content, "QuestSwitchedOff", "dqDisabled"));
  platform::Node& offline = Notice(content, "NoInternet", "dqNoInternet");
  kit::Button retry = kit::AddButton(
      offline, "Retry", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {180, 60}}, kBottom, {0, -40});
  LocalizeLabel(*retry.label, "dqRetry");
  OnTap(retry, p, [&p] { p.OnRetryInternetConnection(); });
  p.go_NoInternet = RefOf(offline);
  platform::Node& done = Notice(content, "AllQuestCompleted", "dqAllDone");
  platform::UiLabel& doneTime = Text(done, "Time", "", kit::TextRole::kCounter, kBottom, {0, -30}, {300, 40});
  p.txt_TimerAllQuestComplete = RefOf(doneTime.node());
  p.go_AllQuestCompleted = RefOf(done);
}

void AddPopups(platform::Node& root, DailyQuestUIHandler& p) {
  kit::Popup unclaimed = kit::AddPopup(root, "UnClaimedQuestPopup", {.title = " ", .size = {560, 380}});
  LocalizeLabel(unclaimed.title, "dqUnclaimedTitle");
  LocalizeLabel(kit::AddLabel(kit::AddRect(unclaimed.content, "Body", kTop, {0, -20}, {480, 140}).node(), "Text", "",
                              kit::TextRole::kBody),
                "dqUnclaimedText");
  kit::Button ok =
      kit::AddButton(unclaimed.content, "Ok", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 16});
  LocalizeLabel(*ok.label, "ok");
  OnTap(ok, p, [&p] { p.CloseUnlockedQuestUI(); });
  if (unclaimed.close) unclaimed.close->onClick.Add(p, [&p] { p.CloseUnlockedQuestUI(); });
  p.go_UnClaimedQuestUI = RefOf(unclaimed.node);

  kit::Popup grand = kit::AddPopup(root, "GrandRewardPopup", {.title = " ", .size = {560, 360}, .closeButton = false});
  LocalizeLabel(grand.title, "dqGrandTitle");
  platform::UiRect& coins = kit::AddRect(grand.content, "Coins", kCenter, {-110, 30}, {200, 70});
  kit::AddIcon(coins.node(), "Coin", kit::Icon::kCoin, 60, kLeft, {0, 0});
  // The amount's parent is its coin or gem group, so an amount of 0 hides the whole group.
  p.txt_grandRewardCoin =
      RefOf(*Text(coins.node(), "Amount", "", kit::TextRole::kCounter, kRight, {0, 0}, {130, 60}).node().Parent());
  platform::UiRect& gems = kit::AddRect(grand.content, "Gems", kCenter, {110, 30}, {200, 70});
  kit::AddIcon(gems.node(), "Gem", kit::Icon::kGem, 60, kLeft, {0, 0});
  p.txt_grandRewardGem =
      RefOf(*Text(gems.node(), "Amount", "", kit::TextRole::kCounter, kRight, {0, 0}, {130, 60}).node().Parent());
  kit::Button collect =
      kit::AddButton(grand.content, "Ok", {.kind = kit::ButtonKind::kGo, .text = " "}, kBottom, {0, 16});
  LocalizeLabel(*collect.label, "dqCollect");
  OnTap(collect, p, [&p] { p.OnGrandRewardOkClick(); });
  p.go_GrandRewardPopUp = RefOf(grand.node);
}

// A scrolling list filling a page.
platform::UiRect& AddList(platform::Node& page) {
  platform::UiRect& view = kit::AddFill(page, "List");
  platform::UiRect& rows = kit::AddRect(view.node(), "Rows", kTop, {0, 0}, {view.Size().x, 10});
  rows.anchorMin = {0, 1};
  rows.anchorMax = {1, 1};
  rows.sizeDelta = {0, 10};
  auto& scroll = view.node().AddComponent<platform::UiScrollView>();
  scroll.content = &rows;
  scroll.horizontal = false;
  return rows;
}

// How far a tab's dot reaches in from its right edge.
constexpr float kTabDotRoom = 38;

// Washes a tab out to grey, its label still readable beneath.
constexpr platform::Color kGreyCover = platform::Color::Hex(0x8c8c8c, 0.65f);

// The tabs take the place of the panel's title, whose band they fill (above
// the panel sits the title screen's bar); each goal tab has its dot.
void AddPageTabs(kit::Panel& panel, DailyQuestUIHandler& p) {
  kit::Tabs tabs = kit::AddTabs(panel.node, "PageTabs", {" ", " ", " "}, kTopLeft, {12, -2}, {172, 58});
  panel.title.node().SetActive(false);
  constexpr const char* kKeys[] = {"dqTabDaily", "goalsTabAchievements", "goalsTabMissions"};
  std::array<platform::Node*, 3> dots{};
  for (std::size_t i = 0; i < 3; ++i) {
    tabs.labels[i]->style.shrinkToFit = true;
    tabs.labels[i]->style.size = 22;
    tabs.labels[i]->style.wrap = false;
    // Narrow tabs: the label takes nearly all of its tab, as Arabic and Hindi need it, but stops short of
    // the corner where a goal tab's dot stands, so that the dot never covers the word.
    const float right = i == 0 ? 6 : kTabDotRoom;
    if (auto* rect = tabs.labels[i]->node().GetComponent<platform::UiRect>()) rect->Stretch(6, 8, right, 4);
    LocalizeLabel(*tabs.labels[i], kKeys[i]);
    kit::Badge badge = kit::AddBadge(tabs.group.tabs[i]->node(), "Notification", 0, kTopRight, {-4, -4});
    badge.count.text = "!";
    badge.node.SetActive(false);
    dots[i] = &badge.node;
  }
  // Greyed where there are no missions; the tab still opens the page, which says where they are.
  platform::UiRect& grey = kit::AddFill(tabs.group.tabs[2]->node(), "Grey");
  platform::UiImage& greyImage = grey.node().AddComponent<platform::UiImage>();
  greyImage.color = kGreyCover;
  greyImage.raycastTarget = false;
  grey.node().SetActive(false);
  p.go_MissionsGrayButton.push_back(RefOf(grey.node()));
  p.go_AchievementsNotification = RefOf(*dots[1]);
  p.go_MissionsNotification = RefOf(*dots[2]);
  platform::Ref<DailyQuestUIHandler> owner(&p);
  tabs.group.onSelect.Add(p, [owner](int tab) {
    using Tap = void (DailyQuestUIHandler::*)();
    constexpr Tap kTaps[] = {&DailyQuestUIHandler::OnClickQuest, &DailyQuestUIHandler::OnClickAchievements,
                             &DailyQuestUIHandler::OnClickMissions};
    if (owner) (owner.Get()->*kTaps[tab])();
  });
  kit::TabGroup* group = &tabs.group;
  p.showTab = [group](int tab) { group->Select(tab, false); };
}

// The achievements and missions pages: the goals screen's rows, narrowed to
// the panel, claimed through the goals screen so that a claim is paid once.
void AddGoalPages(kit::Panel& panel, DailyQuestUIHandler& p, bool menuScene) {
  AddPageTabs(panel, p);
  platform::Node& achievements = kit::AddFill(panel.content, "AchievementsPage").node();
  platform::Node& missions = kit::AddFill(panel.content, "MissionsPage").node();
  platform::UiRect& achievementRows = AddList(achievements);
  platform::UiRect& missionRows = AddList(missions);
  platform::UiRect& note = kit::AddFill(missions, "MissionsNote");
  kit::AddImage(note.node(), "Card", true);
  kit::AddImage(kit::AddRect(note.node(), "Flag", kTop, {0, -60}, {128, 128}).node(), "GoalsFlag");
  LocalizeLabel(kit::AddLabel(note.node(), "Text", " ", kit::TextRole::kBody, {40, 40, 40, 200}),
                menuScene ? "goalsMissionsInStreet" : "goalsNoMissionsYet");
  p.go_MissionsNote = RefOf(note.node());
  p.isEnableMissionPage = !menuScene;

  platform::Ref<DailyQuestUIHandler> owner(&p);
  const GoalClaim claim = [owner](GoalKind kind, int id, glm::vec3 coin, glm::vec3 xp) {
    AchievementsState* goals = AchievementsState::instance();
    if (!goals || !owner) return;
    goals->Claim(kind, id, coin, xp);
    owner->EnableAchievementsUI();
    owner->EnableMissions();
  };
  auto lists = std::make_shared<GoalLists>(BuildGoalRows(claim, achievementRows, missionRows, NarrowGoalRow()));
  p.redrawGoals = [lists] { RedrawGoalRows(*lists); };
  p.resetGoalsScroll = [lists] { ResetGoalScroll(*lists); };
  p.go_Achievements = RefOf(achievements);
  p.go_Missions = RefOf(missions);
  achievements.SetActive(false);
  missions.SetActive(false);
}

// Sits on the level map's screen: the panel's screen comes and goes with it.
class FollowLevelMap : public platform::Component {
 public:
  platform::Ref<platform::Node> panelScreen;
  void OnEnable() override {
    if (panelScreen) panelScreen->SetActive(true);
  }
  void OnDisable() override {
    if (panelScreen) panelScreen->SetActive(false);
  }
};

DailyQuestUIHandler& BuildPanel(platform::Scene& scene) {
  scene.CreateNode("DailyQuestManager").AddComponent<DailyQuestManager>();
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DailyQuest", kPanelSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = canvas.node();
  auto& p = root.AddComponent<DailyQuestUIHandler>();

  platform::UiRect& dim = kit::AddFill(root, "QuestBG");
  platform::UiImage& dimImage = dim.node().AddComponent<platform::UiImage>();
  dimImage.color = kit::ink::kDim;
  dimImage.raycastTarget = true;
  dim.node().SetActive(false);
  p.questBGScreen = RefOf(dim.node());

  kit::Panel panel = kit::AddPanel(root, "DailyQuestPanel", " ", kPanelSize, kLeft, {p.openX, kPanelY});
  LocalizeLabel(panel.title, "dqTitle");
  panel.node.SetActive(false);
  p.panelRoot = RefOf(panel.node);
  platform::Node& content = kit::AddFill(panel.content, "DailyQuestPage").node();
  p.go_DailyQuest = RefOf(content);
  AddGoalPages(panel, p, scene.name.find("MainMenu") != std::string::npos);
  AddGrandRewardBar(content, p);
  platform::UiRect& list = kit::AddFill(content, "QuestList");
  p.go_QuestUI = RefOf(list.node());
  p.go_DailyQuestGrid = RefOf(list.node());
  for (int slot = 0; slot < 3; ++slot) p.questUIObjects.emplace_back(&AddRow(list.node(), p, slot));
  AddStateViews(content, p);
  AddFooter(content, p);
  kit::Button close = kit::AddCloseButton(panel.node, "Close", kTopRight, {10, 10});
  close.button.onClick.Add(p, [&p] { p.OnClickShowUIButton(); });
  AddPopups(root, p);
  return p;
}

// The button that opens the panel, on its screen.
platform::Node& AddOpenButton(platform::Node& parent, DailyQuestUIHandler& p) {
  kit::Button open = kit::AddButton(parent, "DailyQuestButton",
                                    {.kind = kit::ButtonKind::kGo, .text = " ", .size = mapslots::kWideSize},
                                    kBottomLeft, mapslots::kDailyQuest);
  LocalizeLabel(*open.label, "dqButton");
  open.button.onClick.Add(p, [&p] { p.OnClickShowUIButton(); });
  kit::Badge dot = kit::AddBadge(open.node, "Notification", 0, kTopRight, {-6, -6});
  dot.node.SetActive(false);
  p.go_NotificationMain = RefOf(dot.node);
  p.go_DailyQuestSystem = RefOf(open.node);
  open.node.SetActive(false);
  return open.node;
}

}  // namespace

DailyQuestUIHandler& BuildDailyQuestPanel(platform::Scene& scene, platform::Node& buttonParent) {
  DailyQuestUIHandler& p = BuildPanel(scene);
  AddOpenButton(buttonParent, p);
  AddDailyQuestToast(p.node());
  return p;
}

DailyQuestUIHandler& BuildStreetDailyQuestPanel(platform::Scene& scene, LevelSelection& levelMap) {
  DailyQuestUIHandler& p = BuildPanel(scene);
  platform::Node& root = p.node();
  // The button lives on the panel's own screen, which the pause screen also
  // shows, behind the backdrop and the panel.
  AddOpenButton(root, p).SetSiblingIndex(0);
  levelMap.dailyQuestSystemScreen = RefOf(root);
  p.onLevelMap = true;
  platform::Ref<LevelSelection> map(&levelMap);
  p.coverScreen = [map](bool open) {
    if (!map || TitleLinks::CurrentScreen() != StateID::LevelSelectionState) return;
    // While the panel is open the level map stays in sight under the backdrop,
    // which takes its taps, and leaves the back key to the panel. The street's name goes: the panel's
    // tabs and close button would stand over half of it.
    map->SetEnabled(!open);
    platform::Node* screen = map->levelSelectScreen.Get();
    if (platform::Node* name = screen ? screen->Find("Heading") : nullptr) name->SetActive(!open);
  };
  // The screen shows while the level map is up; the pause screen shows it over itself.
  if (platform::Node* screen = levelMap.levelSelectScreen.Get(); screen && screen->Parent())
    screen->Parent()->AddComponent<FollowLevelMap>().panelScreen = RefOf(root);
  root.SetActive(false);
  return p;
}

}  // namespace kalvette
