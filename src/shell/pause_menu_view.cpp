/*
 * Builds the pause screen as a hidden tree of nodes: a dimmed holder with the pause panel and,
 * beside it, the question asked before leaving a level. The buttons share one kind of handler,
 * which passes a PauseMenuState index to OnClickPauseScreenEvents, so what a tap does is decided
 * there and not here. At the end the state receives the panel, the question and the panel's
 * animator. Each call adds another canvas to the scene and to the menu's scaler array.
 */
#include "shell/pause_menu_view.h"

#include "platform/animator.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_view_parts.h"
#include "shell/pause_menu_state.h"
#include "shell/text_presentation.h"

namespace kalvette {

namespace {

constexpr int kPauseSortOrder = 60;

// The panel eases in whenever it is shown, in real time (the level's time stands still).
std::shared_ptr<const platform::AnimatorController> PopInController() {
  // Built on the first call and shared afterwards; the pointer is to const because each panel
  // built later uses the same controller.
  static const auto controller = [] {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "PopIn";
    clip->length = 0.18f;
    // Grows from 0.85 past full size to 1.04 at 0.12 s, then settles at 1. The last key sits at
    // the clip's length of 0.18 s, so keep the two equal when changing the timing.
    clip->localScale.push_back({"", {{0, {0.85f, 0.85f, 1}}, {0.12f, {1.04f, 1.04f, 1}}, {0.18f, {1, 1, 1}}}});
    auto c = std::make_shared<platform::AnimatorController>();
    c->name = "PausePanel";
    c->states = {{"PopIn", clip}, {"Shown", nullptr}};
    c->transitions = {{.from = "PopIn", .to = "Shown", .exitTime = 1.f}};
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

struct PauseButton {
  const char* name;
  const char* textKey;
  platform::Color color;
  float y;
  int index;
};

}  // namespace

void BuildPauseMenuView(platform::Scene& scene, PauseMenuState& pause, MenuSystem& menu) {
  platform::UiCanvas& canvas = view::Canvas(scene, "Canvas_PauseMenu", kPauseSortOrder);
  menu.canvasScalerArray.emplace_back(&canvas);
  // The handlers keep this Ref and test it before the call, so a tap with no state behind it does
  // nothing.
  platform::Ref<PauseMenuState> screen = &pause;
  // Makes a handler for one index. Both captures are copies, because the handlers outlive this
  // function and the loop that creates them.
  auto press = [screen](int index) {
    return [screen, index] {
      if (screen) screen->OnClickPauseScreenEvents(index);
    };
  };

  platform::UiRect& holder = view::Fill(canvas.node(), "PauseMenuHolder");
  view::Picture(holder.node(), view::kDim);

  platform::UiRect& panel = view::Rect(holder.node(), "PauseMenu", {0.5f, 0.5f}, {0, 0}, {560, 500});
  view::Picture(panel.node(), view::kCream);
  auto& animator = panel.node().AddComponent<platform::Animator>(PopInController());
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  platform::UiRect& header = view::Rect(panel.node(), "Header", {0.5f, 1}, {0, 0}, {560, 84});
  view::Picture(header.node(), view::kWood);
  platform::UiRect& title = view::Fill(header.node(), "Title");
  // Relative to the 560 by 84 header it fills, this leaves the title 420 by 72, which keeps it
  // narrower than the header that the close button overlaps.
  title.sizeDelta = {-140, -12};
  view::Label(title.node(), Localization::Get("paused"), 38, platform::Color::White()).style.outlineWidth = 2;
  view::Button(panel.node(), "Pause_Close", {1, 1}, {-12, -10}, {64, 64}, view::kClose, "X",
               press(PauseMenuState::kBack));

  // Each y is the button's top edge below the panel's top. Steps of 90 with a height of 74 leave
  // gaps of 16, and the last button ends at 484 of the panel's 500, so a fifth one needs a taller
  // panel.
  const PauseButton buttons[] = {
      {"Pause_Resume", "resume", view::kGo, -140, PauseMenuState::kResume},
      {"Pause_Restart", "restart", view::kTeal, -230, PauseMenuState::kRestart},
      {"Pause_Settings", "settings", view::kTeal, -320, PauseMenuState::kSettings},
      {"Pause_Home", "quit", view::kTeal, -410, PauseMenuState::kShowExitGame},
  };
  for (const PauseButton& b : buttons) {
    view::Button(panel.node(), b.name, {0.5f, 1}, {0, b.y}, {380, 74}, b.color, Localization::Get(b.textKey),
                 press(b.index));
  }

  // The question dims the pause panel behind it, as a popup of its own.
  platform::UiRect& exit = view::Fill(holder.node(), "ExitGame");
  view::Picture(exit.node(), view::kDim);
  platform::UiRect& ask = view::Rect(exit.node(), "Panel", {0.5f, 0.5f}, {0, 0}, {560, 320});
  view::Picture(ask.node(), view::kCream);
  platform::UiRect& question = view::Rect(ask.node(), "Question", {0.5f, 1}, {0, -28}, {500, 56});
  view::Label(question.node(), Localization::Get("quitLevelTitle"), 34);
  platform::UiRect& warning = view::Rect(ask.node(), "Warning", {0.5f, 1}, {0, -92}, {500, 100});
  view::Label(warning.node(), Localization::Get("quitLevelMessage"), 26);
  // Centres 130 to either side with a width of 220 leave 40 between the two buttons and 40 to each
  // edge of the 560 panel.
  view::Button(ask.node(), "ExitGame_Yes", {0.5f, 0}, {-130, 40}, {220, 74}, view::kGo, Localization::Get("yes"),
               press(PauseMenuState::kLeave));
  view::Button(ask.node(), "ExitGame_No", {0.5f, 0}, {130, 40}, {220, 74}, view::kClose, Localization::Get("no"),
               press(PauseMenuState::kHideExitGame));
  // The question has its own hidden state, so showing the holder brings up the pause panel alone.
  exit.node().SetActive(false);

  pause.pauseMenu = &panel.node();
  pause.ExitGame = &exit.node();
  pause.pauseMenuAnimator = &animator;
  holder.node().SetActive(false);
}

}  // namespace kalvette
