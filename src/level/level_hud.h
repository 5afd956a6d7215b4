#pragma once
// Keeps the coin bar's star marks where each star's target falls along the bar.

#include <vector>

#include "platform/component.h"
#include "platform/ui_rect.h"

namespace kalvette {

class CoinBarMarks : public platform::Component {
 public:
  std::vector<platform::Ref<platform::UiRect>> marks;  // stars one to three
  void LateUpdate() override;
};

}  // namespace kalvette
