#pragma once
// The pasta street's plate that grows while the cooked pasta hovers over it:
// it sits on a child of the plate, and each time the right cooked ingredient
// enters its trigger the plate grows by a fifth, up to one and a half; when
// anything leaves, the plate takes its first size again.

#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class ScaleItem : public platform::Component {
 public:
  float OrignalScaleX = 1;
  float OrignalScaleY = 1;
  float scaleFactor = 1.2f;
  float scaleX = 1;
  float scaleY = 1;
  platform::Ref<platform::Node> parent;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace kalvette
