/*
 * Pops up the seconds a level's clock has gained and lets them expire after a fixed time.
 * AddClockBonus builds a box with a hidden figure inside, then gives the box's ClockBonus
 * component its label and animator. Show reaches that component through the platform's instance,
 * so before the figure is built a gain is dropped silently. kSeconds sets both the animation's
 * length and the expiry.
 */
#include "level/clock_bonus.h"

#include <memory>
#include <string>

#include "level/game_manager.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/pop_figure.h"

namespace kalvette {
namespace {

constexpr const char* kTrigger = "ClockBonus";
constexpr float kSeconds = 1.6f;
constexpr glm::vec2 kSize{110, 44};

const std::shared_ptr<const platform::AnimatorController>& Controller() {
  static const std::shared_ptr<const platform::AnimatorController> made =
      kit::PopFigureController("ClockBonus", kTrigger, kSeconds);
  return made;
}

}  // namespace

ClockBonus* ClockBonus::Instance() { return platform::Instance<ClockBonus>::Get(); }

void ClockBonus::Awake() {
  if (!Instance()) platform::Instance<ClockBonus>::Set(this);
}

int ClockBonus::Shown() const { return platform::Time::unscaledTime() < until_ ? seconds_ : 0; }

void ClockBonus::Show(int seconds) {
  ClockBonus* bonus = Instance();
  if (!bonus || seconds <= 0 || !bonus->label || !bonus->pop) return;
  // Shown must be read before until_ moves, or an expired amount would count again. A gain of 3
  // while 5 is showing gives 8; after the 1.6 s it gives 3.
  bonus->seconds_ = bonus->Shown() + seconds;
  bonus->until_ = platform::Time::unscaledTime() + kSeconds;
  bonus->label->text = "+" + LevelClockText(bonus->seconds_);
  bonus->pop->SetTrigger(kTrigger);
}

void AddClockBonus(platform::Node& hud, glm::vec2 position) {
  platform::UiRect& box = kit::AddRect(hud, "ClockBonus", kit::at::kTopLeft, position, kSize);
  platform::UiRect& figure = kit::AddFill(box.node(), "Figure");
  platform::UiLabel& label = kit::AddLabel(figure.node(), "Text", "", kit::TextRole::kCounter, {}, true);
  label.color = {0.42f, 0.82f, 0.25f, 1};
  label.style.evenDigits = true;
  // Only the child is switched off; the animator and ClockBonus sit on the box.
  figure.node().SetActive(false);
  auto& pop = box.node().AddComponent<platform::Animator>(Controller());
  // The gain comes as a popup over the level closes, while the game may still stand still.
  pop.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  auto& bonus = box.node().AddComponent<ClockBonus>();
  bonus.label = &label;
  bonus.pop = &pop;
}

}  // namespace kalvette
