#include "quests/daily_quest_toast.h"

#include <optional>
#include <utility>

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
    const std::optional<float> counter = InPlay() && counterFromTop ? counterFromTop(*canvas) : std::nullopt;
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

void BuildDailyQuestToast(platform::Scene& scene, CounterLine counterFromTop) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DailyQuestToast", kToastSortOrder);
  kit::Toast& toast = AddDailyQuestToast(canvas.node());
  toast.rect->sizeDelta = kStreetSize;
  toast.restY = kOnLevelMapY;
  if (auto* listener = canvas.node().GetComponent<ToastForDailyQuest>()) {
    listener->onStreet = platform::Ref(&canvas);
    listener->counterFromTop = std::move(counterFromTop);
  }
}

}  // namespace kalvette
