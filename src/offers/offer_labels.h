#pragma once
// Writing the bonus screens' optional texts.

#include <string>

#include "platform/node.h"
#include "platform/ui_label.h"

namespace kalvette::offers {

inline void SetLabel(const platform::Ref<platform::UiLabel>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace kalvette::offers
