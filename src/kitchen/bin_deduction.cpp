#include "kitchen/bin_deduction.h"

#include <memory>

#include "kitchen/kitchen.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/pop_figure.h"

namespace kalvette {
namespace {

constexpr int kSortOrder = 15;  // over the kitchen, under the level's HUD and its popups
constexpr glm::vec2 kSize{140, 56};
constexpr platform::Color kInk{0.86f, 0.16f, 0.12f, 1};

// "DeductTrigger" pops the figure up, holds it and takes it away; a second
// throw while it shows starts it again.
std::shared_ptr<const platform::AnimatorController> DeductController() {
  static const auto made = kit::PopFigureController("Deduct", "DeductTrigger", BinDeduction::kShowSeconds);
  return made;
}

}  // namespace

void BinDeduction::LateUpdate() {
  platform::Node* where = bin.Get();
  platform::UiRect* box = rect.Get();
  platform::UiCanvas* on = canvas.Get();
  platform::Camera* camera = platform::Camera::Main();
  if (!where || !box || !on || !camera) return;
  const glm::vec3 above = where->Position() + glm::vec3{0, kRise / platform::kReferencePixelsPerUnit, 0};
  const glm::vec2 screen = camera->WorldToScreenPoint(above);
  const float scale = on->Scale();
  if (scale <= 0) return;
  // Screen pixels run down from the top; the canvas runs up from the bottom.
  box->anchoredPosition = {screen.x / scale, (platform::Camera::ScreenSize().y - screen.y) / scale};
}

void AddBinDeduction(Kitchen& kitchen) {
  platform::Scene* scene = kitchen.node().GetScene();
  if (!scene || !kitchen.dustbin || kitchen.scoreDeduction) return;
  platform::UiCanvas& canvas = kit::AddCanvas(*scene, "ScoreDeductionCanvas", kSortOrder);
  platform::UiRect& box = kit::AddRect(canvas.node(), "ScoreDeduction", kit::at::kBottomLeft, {0, 0}, kSize);
  box.pivot = {0.5f, 0.5f};
  platform::UiRect& figure = kit::AddFill(box.node(), "Figure");
  platform::UiLabel& label = kit::AddLabel(figure.node(), "Text", "", kit::TextRole::kCounter, {}, true);
  label.color = kInk;
  figure.node().SetActive(false);
  auto& animator = box.node().AddComponent<platform::Animator>(DeductController());
  auto& follow = box.node().AddComponent<BinDeduction>();
  follow.bin = kitchen.dustbin;
  follow.rect = platform::Ref(&box);
  follow.canvas = platform::Ref(&canvas);
  kitchen.scoreDeduction = platform::Ref(&label);
  kitchen.scoreDeductionAnimator = platform::Ref(&animator);
}

}  // namespace kalvette
