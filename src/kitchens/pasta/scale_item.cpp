/*
 * Start stores the parent's x and y scale, entering cooked pasta multiplies the current scale
 * between that stored size and a cap, and any exit writes the stored size back; z is never
 * changed.
 */
#include "kitchens/pasta/scale_item.h"

#include <algorithm>
#include <string>

#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

constexpr int kPastaStreet = 0;
constexpr int kPastaRow = 1;
constexpr float kLargest = 1.5f;

// The cooked pasta's object name carries the pasta's upgrade level.
bool IsCookedPasta(const std::string& name) {
  auto level = UpgradeManager::IngredientLevel(kPastaStreet, kPastaRow);
  return level && name == "Ingredient1_Cooked" + std::to_string(*level);
}

}  // namespace

void ScaleItem::Start() {
  parent = node().Parent();
  if (parent) {
    OrignalScaleX = parent->LocalScale().x;
    OrignalScaleY = parent->LocalScale().y;
  }
  scaleFactor = 1.2f;
}

void ScaleItem::OnTriggerEnter(platform::Collider& other) {
  if (Global::cityID != kPastaStreet || !parent || !IsCookedPasta(other.NodeName())) return;
  glm::vec3 scale = parent->LocalScale();
  // From a first size of 1, successive entries give 1.2, 1.44 and then 1.5, as 1.728 is clamped.
  // std::clamp needs the stored size to be no larger than kLargest.
  scaleX = std::clamp(scale.x * scaleFactor, OrignalScaleX, kLargest);
  scaleY = std::clamp(scale.y * scaleFactor, OrignalScaleY, kLargest);
  parent->SetLocalScale({scaleX, scaleY, scale.z});
}

void ScaleItem::OnTriggerExit(platform::Collider&) {
  if (Global::cityID != kPastaStreet || !parent) return;
  glm::vec3 scale = parent->LocalScale();
  // Exact float comparison is enough here, because the stored values themselves are what gets
  // written back.
  if (scale.x == OrignalScaleX || scale.y == OrignalScaleY) return;
  parent->SetLocalScale({OrignalScaleX, OrignalScaleY, scale.z});
}

}  // namespace kalvette
