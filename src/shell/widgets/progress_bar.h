#pragma once
// A progress bar: a recessed trough with a fill as wide as the progress and a
// label over it ("120 / 300"). Writers set the fill image's fillAmount (0..1),
// as for any filled image; the bar turns it into the fill's width, so the
// fill keeps its rounded ends.

#include <glm/glm.hpp>

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

class BarFill : public platform::Component {
 public:
  platform::Ref<platform::UiImage> fill;
  void LateUpdate() override;
};

struct ProgressBar {
  platform::Node& node;
  platform::UiImage& trough;
  platform::UiImage& fill;  // set fill.fillAmount
  platform::UiLabel& label;
};

ProgressBar AddProgressBar(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, bool gold = false);
void SetProgress(const ProgressBar& bar, float fraction);

}  // namespace kalvette::kit
