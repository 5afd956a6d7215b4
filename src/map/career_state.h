#pragma once
// The career screen: the player's progress over every street at a glance,
// one row per street with its stars and levels, and the totals above.
// Reached from the city map; the back key and its close button return there.

#include <vector>

#include "platform/node.h"
#include "platform/object.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"

namespace kalvette {

struct CareerRow {
  platform::Ref<platform::UiLabel> name;
  platform::Ref<platform::UiLabel> stars;
  platform::Ref<platform::UiLabel> levels;
  platform::Ref<platform::UiImage> bar;
  platform::Ref<platform::Node> lock;
};

class CareerState : public MenuState {
 public:
  platform::Ref<platform::Node> careerScreen;
  platform::Ref<platform::UiLabel> totalStars;
  platform::Ref<platform::UiLabel> totalLevels;
  std::vector<CareerRow> rows;  // by city number
  // TODO(friends): the friends' places on each street's levels (levelPlayerList).

  void Awake() override {
    stateID = StateID::CareerState;
    SetEnabled(false);  // the back key and the refresh run only while the screen is current
  }
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;
  void Update() override;
  void Refresh();
  void Close();
};

}  // namespace kalvette
