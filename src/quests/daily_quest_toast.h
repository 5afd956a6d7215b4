#pragma once
// The banner that slides in when a daily quest is done.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"

namespace kalvette {

namespace kit {
class Toast;
}

class ToastForDailyQuest : public platform::Component {
 public:
  platform::Ref<kit::Toast> toast;
  platform::Ref<platform::UiCanvas> onStreet;  // set where the banner shows over a street's map and its levels
  void OnEnable() override;
  void OnDisable() override;
  void OnShowToast(bool show);
};

kit::Toast& AddDailyQuestToast(platform::Node& canvasRoot);
// The banner alone, on a canvas of its own (a street scene, where it shows in play).
void BuildDailyQuestToast(platform::Scene& scene);

}  // namespace kalvette
