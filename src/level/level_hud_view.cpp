// The level's HUD: the clock and the customers still to come on the left, the coin bar with its three star
// marks in the middle, the pause button on the right.

#include <algorithm>
#include <array>

#include "customers/customer_handler.h"
#include "level/clock_bonus.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "level/level_hud.h"
#include "level/reward_icons_view.h"
#include "quests/goals_button.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

constexpr int kHudSortOrder = 20;
constexpr glm::vec2 kClockSize{190, 60};
constexpr glm::vec2 kCustomerPillSize{100, 48};
constexpr glm::vec2 kBarSize{460, 52};
constexpr float kStarSide = 54;

platform::UiLabel& ClockPill(platform::Node& hud) {
  platform::UiRect& pill = kit::AddRect(hud, "Clock", kit::at::kTopLeft, {20, -14}, kClockSize);
  kit::AddImage(pill.node(), "ProgressFrame");
  kit::AddIcon(pill.node(), "ClockIcon", kit::Icon::kClock, 52, kit::at::kLeft, {4, 0});
  platform::UiLabel& time = kit::AddLabel(pill.node(), "TimeLabel", "", kit::TextRole::kCounter, {60, 6, 14, 4});
  time.style.evenDigits = true;  // the clock ticks every second; its digits must not shift
  return time;
}

// Under the clock, the customers still to come: narrow enough to stay clear of
// the first customer's order, and off the top row, which a 4:3 screen fills
// with the clock and the coin bar.
platform::UiLabel& CustomerPill(platform::Node& hud) {
  platform::UiRect& pill =
      kit::AddRect(hud, "Customers", kit::at::kTopLeft, {20, -14 - kClockSize.y - 6}, kCustomerPillSize);
  kit::AddImage(pill.node(), "ProgressFrame");
  kit::AddIcon(pill.node(), "CustomerIcon", kit::Icon::kCustomer, 40, kit::at::kLeft, {3, 0});
  return kit::AddLabel(pill.node(), "CustomersLabel", "", kit::TextRole::kCounter, {44, 5, 8, 3});
}

// A grey star mark on the bar with the lit star over it; the lit one is what the level loop switches.
platform::Node& StarMark(platform::Node& marks, int index) {
  platform::UiRect& mark =
      kit::AddRect(marks, "StarMark" + std::to_string(index + 1), {0, 0.5f}, {0, 0}, {kStarSide, kStarSide});
  kit::AddImage(mark.node(), kit::IconSprite(kit::Icon::kStarUnlit));
  platform::UiRect& lit = kit::AddFill(mark.node(), "Star" + std::to_string(index + 1));
  kit::AddImage(lit.node(), kit::IconSprite(kit::Icon::kStar));
  lit.node().SetActive(false);
  return lit.node();
}

// The shift that keeps a star of the given side on the bar: the top star's target is the bar's end,
// and centred there half of it would hang past the frame.
float InsideBar(float at, float barWidth, float side) {
  const float x = at * barWidth;
  const float lo = side / 2, hi = barWidth - side / 2;
  if (hi < lo) return 0;
  return std::clamp(x, lo, hi) - x;
}

// The three targets the marks stand for. Behind the goal panel the level has read only its first (the
// other two are placeholders, or the last level's); they follow from it as the level works them out
// when its customers load.
std::array<int, 3> MarkedTargets() {
  const auto& t = LevelData::levelTarget;
  const CustomerHandler* customers = CustomerHandler::instance();
  if (customers && !customers->customerDetailsForTotal.empty()) return {t[0], t[1], t[2]};
  const GoalLines g = LevelGoalLines(t[0], ServerDataHandler::OpenDemoLevel(), Global::cityID);
  return {g.oneStar, g.twoStars, g.threeStars};
}

// Where along the bar each mark's centre goes: at its target, inside the bar, and a mark's width at
// least from the next one, so that close targets (36 and 40 of 40) show two stars and not one.
// Only the first `shown` marks are spaced: a hidden one makes no room.
std::array<float, 3> MarkCentres(const std::array<float, 3>& at, std::size_t shown, float barWidth, float side) {
  std::array<float, 3> x{};
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = at[i] * barWidth + InsideBar(at[i], barWidth, side);
  for (std::size_t i = shown; i-- > 1;) x[i - 1] = std::min(x[i - 1], x[i] - side);
  for (std::size_t i = 1; i < shown; ++i) x[i] = std::max(x[i], x[i - 1] + side);
  return x;
}

}  // namespace

// The marks sit where each star's target falls along the bar.
void CoinBarMarks::LateUpdate() {
  const std::array<int, 3> t = MarkedTargets();
  auto* own = node().GetComponent<platform::UiRect>();
  const float barWidth = own ? own->Size().x : 0;
  const int goal = CoinBarGoal(t[2], ServerDataHandler::OpenDemoLevel(), Global::cityID);
  std::array<float, 3> at{};
  for (std::size_t i = 0; i < at.size(); ++i) {
    at[i] = goal > 0 ? std::clamp(static_cast<float>(t[i]) / static_cast<float>(goal), 0.f, 1.f) : 1.f;
  }
  // A target past the bar's end (the demo's bar is shorter than its top target) would stack its
  // star on the one before; only the stars the bar can reach are marked.
  const auto reached = [&](std::size_t i) { return goal <= 0 || t[i] <= goal; };
  std::size_t shown = 0;
  while (shown < t.size() && reached(shown)) ++shown;
  const float side = marks.empty() || !marks[0] ? kStarSide : marks[0]->sizeDelta.x;
  const std::array<float, 3> x = MarkCentres(at, shown, barWidth, side);
  for (std::size_t i = 0; i < marks.size() && i < t.size(); ++i) {
    platform::UiRect* mark = marks[i].Get();
    if (!mark) continue;
    mark->node().SetActive(reached(i));
    mark->anchorMin = mark->anchorMax = {0, 0.5f};
    mark->pivot = {0.5f, 0.5f};
    mark->anchoredPosition = {x[i], 0};
  }
}

void BuildLevelHud(platform::Scene& scene, InGameState& screen, GameManager& level) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LevelHUD", kHudSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  platform::Node& holder = kit::AddFill(canvas.node(), "InGameHUDHolder").node();
  platform::Node& hud = kit::AddFill(holder, "InGameHUD").node();
  platform::Node& gameplay = kit::AddFill(hud, "GameplayHUD").node();

  platform::UiLabel& time = ClockPill(gameplay);
  // Under the clock, beside the customers: clear of the event bars that follow the clock on a narrow screen.
  AddClockBonus(gameplay, {20 + kCustomerPillSize.x + 6, -14 - kClockSize.y - 6});
  platform::UiLabel& customers = CustomerPill(gameplay);

  kit::ProgressBar bar = kit::AddProgressBar(gameplay, "CoinBar", kit::at::kTop, {20, -18}, kBarSize, false);
  bar.label.style.evenDigits = true;  // it counts up with every order paid
  platform::UiImage& coin =
      kit::AddIcon(gameplay, "CoinIcon", kit::Icon::kCoin, 66, kit::at::kTop, {-kBarSize.x / 2 + 4, -12});
  BindLevelCoinCounter(scene, coin.node());
  platform::UiRect& marks = kit::AddFill(bar.node, "StarHUD");
  auto& placer = marks.node().AddComponent<CoinBarMarks>();
  std::vector<platform::Ref<platform::Node>> stars;
  for (int i = 0; i < 3; ++i) {
    platform::Node& lit = StarMark(marks.node(), i);
    stars.emplace_back(&lit);
    placer.marks.emplace_back(lit.Parent()->GetComponent<platform::UiRect>());
  }

  // The weekly challenge plays for one ticket in place of the stars.
  platform::UiRect& tickets =
      kit::AddRect(gameplay, "TicketHUD", kit::at::kTop, {kBarSize.x / 2 + 60, -14}, {kStarSide, kStarSide});
  platform::Node& ticket = kit::AddFill(tickets.node(), "Ticket").node();
  platform::Node& grey = kit::AddFill(ticket, "TicketGrey").node();
  kit::AddImage(grey, kit::IconSprite(kit::Icon::kStarUnlit));
  platform::Node& lit = kit::AddFill(ticket, "TicketLit").node();
  kit::AddImage(lit, kit::IconSprite(kit::Icon::kStar));
  lit.SetActive(false);
  ticket.SetActive(false);

  kit::Button pause = kit::AddButton(hud, "PauseButton", {.kind = kit::ButtonKind::kOther, .icon = "GlyphPause"},
                                     kit::at::kTopRight, {-20, -12});
  platform::Ref<InGameState> owner = &screen;
  pause.button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickPauseButton();
  });

  // The goals button beside pause; the level shows it once the first lessons are done.
  platform::Node& mission = kit::AddRect(hud, "MissionButton", kit::at::kTopRight, {-124, -12}, {88, 88}).node();
  AddGoalsButton(mission, "GoalsButton", kit::at::kCenter, {0, 0}, false).button.onClick.Add(screen, [owner] {
    if (owner) owner->OnClickMissionButton();
  });
  screen.missionButton = &mission;
  screen.inGameHUD = &hud;
  screen.inGameGameplayHUD = &gameplay;
  screen.pauseBtn = &pause.node;
  screen.StarHUD = &marks.node();
  screen.TicketHUD = &tickets.node();
  screen.goldTicketDisable = &grey;
  screen.goldTicketEnable = &lit;
  screen.remainingTimeLabel = &time;
  screen.totalCustomerRemainingLabel = &customers;
  level.goldStar = stars;
  level.goldTicketEnable = &lit;
  level.progressBar = &bar.fill;
  level.currentEarnLabel = &bar.label;
  level.remainingTimeLabel = &time;
  holder.SetActive(false);
}

}  // namespace kalvette
