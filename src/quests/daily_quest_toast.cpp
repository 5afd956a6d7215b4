#include "quests/daily_quest_toast.h"

#include "quests/daily_quest_manager.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/toast.h"

namespace kalvette {

namespace {
constexpr int kToastSortOrder = 70;  // above the kitchen's own interface
// In play the banner is a strip over the coin bar, between the clock and the
// goals button: lower down it hid the order bubbles of the first customers.
constexpr glm::vec2 kInPlaySize{460, 72};
constexpr float kInPlayY = -10;
}  // namespace

void ToastForDailyQuest::OnEnable() {
  DailyQuestManager::showToastEvent.Add(*this, [this](bool show) { OnShowToast(show); });
}

void ToastForDailyQuest::OnDisable() { DailyQuestManager::showToastEvent.RemoveAll(*this); }

void ToastForDailyQuest::OnShowToast(bool show) {
  if (show && toast) toast->Show(TitleLinks::Localize("dqToast"), 2.5f);
}

kit::Toast& AddDailyQuestToast(platform::Node& canvasRoot) {
  kit::Toast& toast = kit::AddToast(canvasRoot, "DailyQuestToast");
  auto& listener = canvasRoot.AddComponent<ToastForDailyQuest>();
  listener.toast = platform::Ref<kit::Toast>(&toast);
  return toast;
}

void BuildDailyQuestToast(platform::Scene& scene) {
  kit::Toast& toast = AddDailyQuestToast(kit::AddCanvas(scene, "Canvas_DailyQuestToast", kToastSortOrder).node());
  toast.rect->sizeDelta = kInPlaySize;
  toast.restY = kInPlayY;
}

}  // namespace kalvette
