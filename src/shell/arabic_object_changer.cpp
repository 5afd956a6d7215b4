/*
 * Awake records the sign of the node's authored x scale, which later calls compare against.
 */
#include "shell/arabic_object_changer.h"

#include <cmath>

#include "platform/node.h"
#include "shell/text_language_store.h"

namespace kalvette {

void ObjectChangerForArabic::Awake() { authoredSign = std::signbit(node().LocalScale().x) ? -1.f : 1.f; }

float ObjectChangerForArabic::Wanted() const {
  return TextLanguageStore::Chosen() == "Arabic" ? -authoredSign : authoredSign;
}

void ObjectChangerForArabic::SetSign(float sign) {
  glm::vec3 scale = node().LocalScale();
  // signbit tells -0 from 0, so a width of zero is flipped once, not every frame.
  if (std::signbit(scale.x) == std::signbit(sign)) return;
  scale.x = -scale.x;
  node().SetLocalScale(scale);
}

}  // namespace kalvette
