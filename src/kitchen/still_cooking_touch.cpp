#include "kitchen/still_cooking_touch.h"

#include "appliances/still_cooking.h"
#include "appliances/touch_swell.h"

namespace kalvette {

namespace {

// The touch may land on the appliance, on the food in it, or on a part of it
// (a lever, a lamp); the appliance is at most two steps up.
constexpr int kStepsUp = 2;
// A dial, lamp or piece of food may swell well beyond its size; a whole
// appliance swelling as much would cover its neighbours.
constexpr float kSmallSignGrowth = 0.45f;
constexpr float kApplianceGrowth = 0.15f;

struct Cooking {
  CooksUntilReady* cooks = nullptr;
  platform::Node* appliance = nullptr;
};

Cooking CookingUnder(platform::Node& touched) {
  platform::Node* node = &touched;
  for (int up = 0; node && up <= kStepsUp; ++up, node = node->Parent()) {
    for (auto* appliance : node->GetComponents<platform::Component>()) {
      auto* cooks = dynamic_cast<CooksUntilReady*>(appliance);
      if (cooks && cooks->StillCookingUnder(touched)) return {cooks, node};
    }
  }
  return {};
}

}  // namespace

bool StillCookingAt(platform::Node& touched) { return CookingUnder(touched).cooks != nullptr; }

bool TapWaitsForTheFoodAt(platform::Node& touched) {
  const Cooking cooking = CookingUnder(touched);
  return cooking.cooks && cooking.cooks->TakesNoTapWhileCooking();
}

void AnswerTouchOnFoodStillCooking(platform::Node& touched) {
  const Cooking cooking = CookingUnder(touched);
  if (!cooking.cooks) return;
  platform::Node& sign = cooking.cooks->CookingSign();
  SwellOnce(sign, &sign == cooking.appliance ? kApplianceGrowth : kSmallSignGrowth);
}

void AnswerTouchBesideFoodStillCooking(platform::Node& sign) { SwellOnce(sign, kSmallSignGrowth); }

}  // namespace kalvette
