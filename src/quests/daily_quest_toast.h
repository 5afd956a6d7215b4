#pragma once
// The banner that slides in when a daily quest is done.

#include <functional>
#include <optional>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"

namespace kalvette {

namespace kit {
class Toast;
}

// How far below the canvas's top edge a level's counter stands at this shape, if a kitchen is in view: the
// banner lies along it in play. Told by the level's builder, as the quests know no kitchen.
using CounterLine = std::function<std::optional<float>(const platform::UiCanvas&)>;

class ToastForDailyQuest : public platform::Component {
 public:
  platform::Ref<kit::Toast> toast;
  platform::Ref<platform::UiCanvas> onStreet;  // set where the banner shows over a street's map and its levels
  CounterLine counterFromTop;                  // in play: where the counter stands
  void OnEnable() override;
  void OnDisable() override;
  void OnShowToast(bool show);
};

kit::Toast& AddDailyQuestToast(platform::Node& canvasRoot);
// The banner alone, on a canvas of its own (a street scene, where it shows in play).
void BuildDailyQuestToast(platform::Scene& scene, CounterLine counterFromTop);

}  // namespace kalvette
