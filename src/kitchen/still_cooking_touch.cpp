#include "kitchen/still_cooking_touch.h"

#include "appliances/still_cooking.h"
#include "appliances/touch_swell.h"

namespace kalvette {

namespace {

// The touch may land on the appliance, on the food in it, or on a part of it
// (a lever, a lamp); the appliance is at most two steps up.
constexpr int kStepsUp = 2;

CooksUntilReady* CookingUnder(platform::Node& touched) {
  platform::Node* node = &touched;
  for (int up = 0; node && up <= kStepsUp; ++up, node = node->Parent()) {
    for (auto* appliance : node->GetComponents<platform::Component>()) {
      auto* cooks = dynamic_cast<CooksUntilReady*>(appliance);
      if (cooks && cooks->StillCooking()) return cooks;
    }
  }
  return nullptr;
}

}  // namespace

bool AnswerTouchOnFoodStillCooking(platform::Node& touched) {
  CooksUntilReady* cooks = CookingUnder(touched);
  if (!cooks) return false;
  SwellOnce(cooks->CookingSign());
  return true;
}

}  // namespace kalvette
