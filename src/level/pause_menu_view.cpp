/*
 * Builds the pause screen under one canvas: a dimmed full-screen holder, the pause panel with its
 * buttons, and a quit question laid over both. Each press is passed by index to
 * PauseMenuState::OnClickPauseScreenEvents, which decides what it does. The builder hands the
 * panel, the question and the animator to that state, which shows, hides and moves them during
 * play.
 */
#include "level/pause_menu_view.h"

#include "level/pause_menu_state.h"
#include "platform/animator.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_view_parts.h"
#include "shell/text_presentation.h"

namespace kalvette {

namespace {

constexpr int kPauseSortOrder = 60;

// The panel eases in whenever it is shown, in real time (the level's time stands still).
std::shared_ptr<const platform::AnimatorController> PopInController() {
  static const auto controller = [] {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "PopIn";
    clip->length = 0.18f;
    // Overshoots a little: from 0.85 up to 1.04 at 0.12 s, then back to 1 at 0.18 s, the clip's
    // length.
    clip->localScale.push_back({"", {{0, {0.85f, 0.85f, 1}}, {0.12f, {1.04f, 1.04f, 1}}, {0.18f, {1, 1, 1}}}});
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "PausePanel";
    // PauseMenuState::StandBesideQuestPanel looks for "Shown" by name before it scales the panel
    // itself, so renaming this state would leave the panel under the quest panel.
    c->states = {{"PopIn", clip}, {"Shown", nullptr}};
    c->transitions = {{.from = "PopIn", .to = "Shown", .exitTime = 1.f}};
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

struct PauseButton {
  const char* name;
  const char* textKey;
  view::ButtonColour colour;
  float y;
  int index;
};

// A popup's title, in its wooden header.
void Title(platform::Node& panel, const char* key) {
  platform::UiRect& title = view::Rect(panel, "Title", {0.5f, 1}, {0, -12}, {380, 66});
  platform::UiLabel& label = view::Label(title.node(), key, 38, platform::Color::White());
  label.style.outlineColor = view::kInk;
  label.style.outlineWidth = 2.5f;
  label.style.wrap = false;
}

}  // namespace

void BuildPauseMenuView(platform::Scene& scene, PauseMenuState& pause, MenuSystem& menu) {
  platform::UiCanvas& canvas = view::Canvas(scene, "Canvas_PauseMenu", kPauseSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  platform::Ref<PauseMenuState> screen = &pause;
  // Each handler holds its own copy of the reference and the index, so it can outlive this
  // function.
  auto press = [screen](int index) {
    return [screen, index] {
      if (screen) screen->OnClickPauseScreenEvents(index);
    };
  };

  platform::UiRect& holder = view::Fill(canvas.node(), "PauseMenuHolder");
  view::Dimmer(holder.node());

  // Sits a little low so that the menu HUD's reward row above stays clear of it.
  platform::UiRect& panel = view::Rect(holder.node(), "PauseMenu", {0.5f, 0.5f}, {0, -30}, {560, 480});
  view::PopupFrame(panel.node());
  auto& animator = panel.node().AddComponent<platform::Animator>(PopInController());
  // OnEnter sets the time scale to 0; on scaled time the pop-in would never reach "Shown".
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  Title(panel.node(), "paused");
  view::CloseButton(panel.node(), "Pause_Close", {1, 1}, {-46, -46}, press(PauseMenuState::kBack));

  // The rows step down by 84 for a height of 80, leaving a gap of 4. Quit sends kShowExitGame, not
  // kLeave, so that the question comes first outside events.
  const PauseButton buttons[] = {
      {"Pause_Resume", "resume", view::ButtonColour::kGreen, -122, PauseMenuState::kResume},
      {"Pause_Restart", "restart", view::ButtonColour::kTeal, -206, PauseMenuState::kRestart},
      {"Pause_Settings", "settings", view::ButtonColour::kTeal, -290, PauseMenuState::kSettings},
      {"Pause_Home", "quit", view::ButtonColour::kTeal, -374, PauseMenuState::kShowExitGame},
  };
  for (const PauseButton& b : buttons) {
    view::Button(panel.node(), b.name, {0.5f, 1}, {0, b.y}, {380, 80}, b.colour, b.textKey, press(b.index));
  }

  // The question dims the pause panel behind it, as a popup of its own.
  platform::UiRect& exit = view::Fill(holder.node(), "ExitGame");
  view::Dimmer(exit.node());
  platform::UiRect& ask = view::Rect(exit.node(), "Panel", {0.5f, 0.5f}, {0, 0}, {580, 360});
  view::PopupFrame(ask.node());
  Title(ask.node(), "quitLevelTitle");
  platform::UiRect& warning = view::Rect(ask.node(), "Warning", {0.5f, 1}, {0, -110}, {500, 100});
  view::Label(warning.node(), "quitLevelMessage", 28);
  // Staying is the safe answer and green, as on every leave question of the game; leaving is red.
  view::Button(ask.node(), "ExitGame_Yes", {0.5f, 0}, {130, 40}, {230, 84}, view::ButtonColour::kRed, "yes",
               press(PauseMenuState::kLeave));
  view::Button(ask.node(), "ExitGame_No", {0.5f, 0}, {-130, 40}, {230, 84}, view::ButtonColour::kGreen, "no",
               press(PauseMenuState::kHideExitGame));
  // A child of the holder, not of the panel, so the panel's pop-in and sideways shift leave it
  // alone.
  exit.node().SetActive(false);

  // The panel must stay a direct child of the full-screen holder: the state shows both together
  // and measures the free width from the panel's parent.
  pause.pauseMenu = &panel.node();
  pause.ExitGame = &exit.node();
  pause.pauseMenuAnimator = &animator;
  holder.node().SetActive(false);
}

}  // namespace kalvette
