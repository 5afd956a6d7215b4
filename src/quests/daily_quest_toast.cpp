#include "quests/daily_quest_toast.h"

#include <optional>

#include "customers/customer_spawn_handler.h"
#include "platform/camera.h"
#include "platform/ui_canvas.h"
#include "quests/daily_quest_manager.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/toast.h"

namespace kalvette {

namespace {
constexpr int kToastSortOrder = 70;  // above the kitchen's own interface
// In play the banner is a strip over the counter, below the customers' orders
// and above the kitchen: at the top it hid the level's bar and the wallet,
// just under them the first customers' orders.
constexpr glm::vec2 kInPlaySize{460, 60};
constexpr float kInPlayY = -10;  // where the scene has no customers' places

// How far below the canvas's top edge the counter stands: the line of the
// customers' coin piles, wherever the kitchen's camera puts it at this shape.
std::optional<float> CounterFromTop(const platform::UiCanvas& canvas) {
  const CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  const platform::Camera* camera = platform::Camera::Main();
  if (!places || !camera || places->coinObj.empty() || canvas.Scale() <= 0) return std::nullopt;
  const platform::Node* pile = places->coinObj.front().Get();
  if (!pile) return std::nullopt;
  return camera->WorldToScreenPoint(pile->Position()).y / canvas.Scale();
}
}  // namespace

void ToastForDailyQuest::OnEnable() {
  DailyQuestManager::showToastEvent.Add(*this, [this](bool show) { OnShowToast(show); });
}

void ToastForDailyQuest::OnDisable() { DailyQuestManager::showToastEvent.RemoveAll(*this); }

void ToastForDailyQuest::OnShowToast(bool show) {
  if (!show || !toast) return;
  if (const platform::UiCanvas* canvas = inPlay.Get()) {
    const std::optional<float> counter = CounterFromTop(*canvas);
    toast->restY = counter ? -(*counter - kInPlaySize.y / 2) : kInPlayY;
  }
  toast->Show(TitleLinks::Localize("dqToast"), 2.5f);
}

kit::Toast& AddDailyQuestToast(platform::Node& canvasRoot) {
  kit::Toast& toast = kit::AddToast(canvasRoot, "DailyQuestToast");
  auto& listener = canvasRoot.AddComponent<ToastForDailyQuest>();
  listener.toast = platform::Ref<kit::Toast>(&toast);
  return toast;
}

void BuildDailyQuestToast(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DailyQuestToast", kToastSortOrder);
  kit::Toast& toast = AddDailyQuestToast(canvas.node());
  toast.rect->sizeDelta = kInPlaySize;
  toast.restY = kInPlayY;
  if (auto* listener = canvas.node().GetComponent<ToastForDailyQuest>()) listener->inPlay = platform::Ref(&canvas);
}

}  // namespace kalvette
