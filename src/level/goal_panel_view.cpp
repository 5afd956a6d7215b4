// The goal panel: the level's number and the coins for one, two and three
// stars, over the dimmed kitchen until the level starts.

#include <algorithm>

#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "platform/animator.h"
#include "platform/ui_pointer_events.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"

namespace kalvette {

namespace {

using TitleLinks::LocalizeLabel;

constexpr int kGoalSortOrder = 30;
constexpr glm::vec2 kPanelSize{520, 430};
constexpr float kRowHeight = 70;
constexpr float kStarSide = 44;
constexpr glm::vec2 kDemoPictureSize{140, 175};

std::shared_ptr<platform::AnimationClip> ScaleClip(std::string name, float length,
                                                   const std::vector<std::pair<float, float>>& keys) {
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  platform::Track<glm::vec3> track;
  for (auto [time, scale] : keys) track.keys.push_back({time, {scale, scale, 1}});
  clip->localScale.push_back(std::move(track));
  return clip;
}

// The panel pops in when shown and shrinks away on "disable"; Rebind brings it back to the start.
std::shared_ptr<const platform::AnimatorController> GoalPanelController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "LevelGoal";
    c->parameters = {{"disable"}};
    c->states = {{"PopIn", ScaleClip("PopIn", 0.25f, {{0, 0.6f}, {0.17f, 1.05f}, {0.25f, 1}})},
                 {"Shown", nullptr},
                 {"Disable", ScaleClip("Disable", 0.3f, {{0, 1}, {0.1f, 1.06f}, {0.3f, 0}})},
                 {"Gone", nullptr}};
    c->initialState = "PopIn";
    c->transitions = {{.from = "PopIn", .to = "Shown", .exitTime = 1.f},
                      {.to = "Disable", .conditions = {platform::Condition::Trigger("disable")}},
                      {.from = "Disable", .to = "Gone", .exitTime = 1.f}};
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

// One goal: as many stars as it is worth, a coin and the number.
platform::UiLabel& GoalRow(platform::Node& content, int stars, float y) {
  platform::UiRect& row =
      kit::AddRect(content, "Goal" + std::to_string(stars), kit::at::kTop, {0, y}, {400, kRowHeight});
  for (int i = 0; i < 3; ++i) {
    kit::AddIcon(row.node(), "Star" + std::to_string(i + 1), i < stars ? kit::Icon::kStar : kit::Icon::kStarUnlit,
                 kStarSide, kit::at::kLeft, {10 + i * (kStarSide + 4), 0});
  }
  kit::AddIcon(row.node(), "Coin", kit::Icon::kCoin, 48, kit::at::kLeft, {200, 0});
  platform::UiRect& number = kit::AddRect(row.node(), "Target", kit::at::kLeft, {256, 0}, {140, kRowHeight});
  platform::UiLabel& label = kit::AddLabel(number.node(), "Value", "", kit::TextRole::kHeading);
  label.style.alignment = platform::UiAlign::kLeft;
  return label;
}

// The demo plays for no coin target: its goal is a picture over the number
// column of all three rows, shown by the level screen in the demo alone.
void DemoGoalPicture(platform::UiLabel& firstGoal) {
  platform::UiRect& picture = kit::AddRect(firstGoal.node(), "DemoGoal", kit::at::kTop,
                                           {0, -(3 * kRowHeight - kDemoPictureSize.y) / 2}, kDemoPictureSize);
  picture.pivot = {0.5f, 1};
  kit::AddImage(picture.node(), "DemoGoal");
  picture.node().SetActive(false);
}

// The row of a goal's number: the number stands in a box on its row.
platform::UiRect* RowOf(const platform::Ref<platform::UiLabel>& goal) {
  platform::Node* box = goal ? goal->node().Parent() : nullptr;
  platform::Node* row = box ? box->Parent() : nullptr;
  return row ? row->GetComponent<platform::UiRect>() : nullptr;
}

// An event's goal: its like over the sentence that asks for likes (the sentence is the first child).
platform::UiLabel& EventGoal(platform::Node& parent, std::string_view likeSprite) {
  platform::UiRect& text = kit::AddRect(parent, "Text", kit::at::kBottom, {0, 6}, {430, 96});
  platform::UiLabel& label = kit::AddLabel(text.node(), "Value", "", kit::TextRole::kBody);
  platform::UiRect& like = kit::AddRect(parent, "Like", kit::at::kTop, {0, -4}, {96, 96});
  kit::SetSprite(like.node().AddComponent<platform::UiImage>(), likeSprite, "events");
  return label;
}

// Hears a press anywhere on the card's canvas: on the card, or on the dimmer that keeps the kitchen waiting.
class GoalPanelTap : public platform::Component, public platform::UiPressHandler {
 public:
  void OnPointerDown(const platform::UiPointerEvent&) override {
    if (InGameState* screen = InGameState::instance()) screen->OnGoalPanelTapped();
  }
};

}  // namespace

void ShowGoalRows(InGameState& screen, int rows) {
  rows = std::clamp(rows, 1, 3);
  // Fewer rows stand in the middle of the room the three would take.
  const float top = -(3 - rows) * kRowHeight / 2;
  const platform::Ref<platform::UiLabel>* goals[] = {&screen.levelGoalText, &screen.levelGoalText_1,
                                                     &screen.levelGoalText_2};
  for (int i = 0; i < 3; ++i) {
    platform::UiRect* row = RowOf(*goals[i]);
    if (!row) continue;
    row->node().SetActive(i < rows);
    row->anchoredPosition.y = top - i * kRowHeight;
  }
  // The demo's picture stands beside the rows shown, no taller than they are.
  platform::Node* picture = screen.levelGoalText ? screen.levelGoalText->node().Find("DemoGoal") : nullptr;
  if (auto* rect = picture ? picture->GetComponent<platform::UiRect>() : nullptr) {
    const float height = std::min(kDemoPictureSize.y, rows * kRowHeight);
    rect->sizeDelta = kDemoPictureSize * (height / kDemoPictureSize.y);
    rect->anchoredPosition.y = -(rows * kRowHeight - height) / 2;
  }
}

void BuildGoalPanel(platform::Scene& scene, InGameState& screen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LevelGoal", kGoalSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = canvas.node();
  root.AddComponent<GoalPanelTap>();

  // The dimmer takes every touch, so the kitchen waits for the level to start.
  platform::UiRect& overlay = kit::AddFill(root, "BG Overlay");
  platform::UiImage& dim = overlay.node().AddComponent<platform::UiImage>();
  dim.color = kit::ink::kDim;
  dim.raycastTarget = true;
  overlay.node().SetActive(false);

  kit::Panel panel = kit::AddPanel(root, "LevelGoalDisplay", "", kPanelSize, kit::at::kCenter, {0, 0});
  LocalizeLabel(panel.title, "levelGoalTitle");
  auto& animator = panel.node.AddComponent<platform::Animator>(GoalPanelController());
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;

  platform::UiRect& levelRect = kit::AddRect(panel.content, "LevelNo", kit::at::kTop, {0, -14}, {440, 56});
  platform::UiLabel& levelNo = kit::AddLabel(levelRect.node(), "Text", "", kit::TextRole::kTitle);
  levelNo.style.color = kit::ink::kOutline;
  platform::UiRect& earnRect = kit::AddRect(panel.content, "Earn", kit::at::kTop, {0, -70}, {440, 40});
  screen.levelGoalEarnText = &kit::AddLabel(earnRect.node(), "Text", "", kit::TextRole::kSmall);

  // The coin goals, and in their place in the chef challenge its goal in likes.
  platform::UiRect& coins = kit::AddRect(panel.content, "CoinGoals", kit::at::kTop, {0, -112}, {440, 3 * kRowHeight});
  coins.pivot = {0.5f, 1};
  screen.levelGoalText = &GoalRow(coins.node(), 1, 0);
  DemoGoalPicture(*screen.levelGoalText);
  screen.levelGoalText_1 = &GoalRow(coins.node(), 2, -kRowHeight);
  screen.levelGoalText_2 = &GoalRow(coins.node(), 3, -2 * kRowHeight);
  screen.normalGoalCoinObj = &coins.node();
  platform::UiRect& likes = kit::AddRect(panel.content, "LikesGoal", kit::at::kTop, {0, -112}, {440, 3 * kRowHeight});
  likes.pivot = {0.5f, 1};
  EventGoal(likes.node(), "ChefLike");
  screen.superChefGoalObj = &likes.node();
  likes.node().SetActive(false);
  screen.levelNoText = &levelNo;
  screen.levelGoalDisplay = &panel.node;
  screen.bgOverlay = &overlay.node();
  panel.node.SetActive(false);

  // The celebrity-chef event's own panel: its title, the level and the goal in likes.
  kit::Panel quillo = kit::AddPanel(root, "LevelGoalQuillo", "", kPanelSize, kit::at::kCenter, {0, 0});
  LocalizeLabel(quillo.title, "celebChef");
  platform::UiRect& quilloLevel = kit::AddRect(quillo.content, "LevelNo", kit::at::kTop, {0, -14}, {440, 56});
  platform::UiLabel& quilloLevelNo = kit::AddLabel(quilloLevel.node(), "Text", "", kit::TextRole::kTitle);
  quilloLevelNo.style.color = kit::ink::kOutline;
  platform::UiRect& quilloGoal =
      kit::AddRect(quillo.content, "LikesGoal", kit::at::kTop, {0, -80}, {440, 3 * kRowHeight});
  quilloGoal.pivot = {0.5f, 1};
  screen.quilloLevelGoalText = &EventGoal(quilloGoal.node(), "CelebHeartLike");
  screen.quilloLevelNoText = &quilloLevelNo;
  screen.levelGoalQuilloObj = &quillo.node;
  quillo.node.SetActive(false);
}

}  // namespace kalvette
