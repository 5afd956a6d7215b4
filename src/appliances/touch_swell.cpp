#include "appliances/touch_swell.h"

#include <cmath>
#include <numbers>

#include "platform/node.h"
#include "platform/world.h"

namespace kalvette {

namespace {
// Long enough to catch the eye, short enough to be over before the next touch.
constexpr double kSwellSeconds = 0.4;
}  // namespace

void TouchSwell::Swell(float growth) {
  if (!Swelling()) restScale_ = node().LocalScale();
  growth_ = growth;
  // Real time: a lesson may hold the game's clock while the player pokes the food.
  start_ = platform::Time::unscaledTime();
}

bool TouchSwell::Swelling() const { return start_ >= 0 && platform::Time::unscaledTime() - start_ < kSwellSeconds; }

void TouchSwell::LateUpdate() {
  if (start_ < 0) return;
  const double t = (platform::Time::unscaledTime() - start_) / kSwellSeconds;
  const float grow = t < 1 ? growth_ * static_cast<float>(std::sin(std::numbers::pi * t)) : 0.f;
  if (t >= 1) start_ = -1;
  node().SetLocalScale({restScale_.x * (1 + grow), restScale_.y * (1 + grow), restScale_.z});
}

void SwellOnce(platform::Node& node, float growth) {
  auto* swell = node.GetComponent<TouchSwell>();
  if (!swell) swell = &node.AddComponent<TouchSwell>();
  swell->Swell(growth);
}

}  // namespace kalvette
