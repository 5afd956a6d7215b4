#pragma once
// A picture behind a whole screen. It keeps its proportions and covers its
// parent at any window shape (from 4:3 to 21:9), cutting what spills over the
// edges, so wider windows see more of the scene rather than a stretched one.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/ui_image.h"

namespace kalvette::kit {

class CoverParent : public platform::Component {
 public:
  platform::Ref<platform::UiImage> image;
  void LateUpdate() override;
};

// A backdrop filling parent; without its picture it is a plain colour filling it.
platform::UiImage& AddBackdrop(platform::Node& parent, std::string name, std::string_view sprite);

}  // namespace kalvette::kit
