#pragma once
// The menu HUD's top left folds on the city map. There it stands in the map's
// left bar, narrower than its place over the other screens: the experience bar
// takes the bar's width, and the next level's reward goes on two lines, its
// words over its amounts, since in the longer languages the words and the
// amounts do not fit one line of the bar. Over the other screens the row is
// one line, laid out by its own layout.

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_rect.h"

namespace kalvette {

class MenuHudFold : public platform::Component {
 public:
  platform::Ref<platform::UiRect> xp;   // the level's star and the experience bar
  platform::Ref<platform::UiRect> bar;  // the bar, right of the star
  platform::Ref<platform::UiRect> row;  // the next reward: its words, then the coin and gem amounts

  void LateUpdate() override;

 private:
  // A rect as the wide form has it.
  struct Kept {
    platform::Ref<platform::UiRect> rect;
    glm::vec2 anchorMin, anchorMax, pivot, size, position;
  };
  void Fold();
  void Unfold();
  void Keep(platform::UiRect& rect);
  std::optional<bool> folded_;
  std::vector<Kept> kept_;  // the wide form, to go back to
};

}  // namespace kalvette
