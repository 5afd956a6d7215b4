#include "quests/daily_quest_toast.h"

#include <optional>

#include "customers/customer_spawn_handler.h"
#include "platform/camera.h"
#include "platform/ui_canvas.h"
#include "quests/daily_quest_manager.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/toast.h"

namespace kalvette {

namespace {
constexpr int kToastSortOrder = 70;  // above the kitchen's own interface
// On a street the banner is a strip as tall as its longest line needs (the
// Arabic one). In play it lies along the counter, below the customers' orders
// and above the kitchen: at the top it hid the level's coin bar and the
// wallet. On the street's level map it lies over the street's name, clear of
// the experience bar and the wallet.
constexpr glm::vec2 kStreetSize{460, 72};
constexpr float kOnLevelMapY = -124;     // the top of the banner, over the street's name
constexpr float kOnLevelMapWidth = 520;  // wide enough to hide the name's own banner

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

bool InPlay() {
  const MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}
}  // namespace

void ToastForDailyQuest::OnEnable() {
  DailyQuestManager::showToastEvent.Add(*this, [this](bool show) { OnShowToast(show); });
}

void ToastForDailyQuest::OnDisable() { DailyQuestManager::showToastEvent.RemoveAll(*this); }

void ToastForDailyQuest::OnShowToast(bool show) {
  if (!show || !toast) return;
  if (const platform::UiCanvas* canvas = onStreet.Get()) {
    const std::optional<float> counter = InPlay() ? CounterFromTop(*canvas) : std::nullopt;
    toast->restY = counter ? -(*counter - kStreetSize.y / 2) : kOnLevelMapY;
    toast->rect->sizeDelta = counter ? kStreetSize : glm::vec2{kOnLevelMapWidth, kStreetSize.y};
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
  toast.rect->sizeDelta = kStreetSize;
  toast.restY = kOnLevelMapY;
  if (auto* listener = canvas.node().GetComponent<ToastForDailyQuest>()) listener->onStreet = platform::Ref(&canvas);
}

}  // namespace kalvette
