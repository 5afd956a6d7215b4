/*
 * Pulses a ring of stars from one clock that Play resets and Update advances in unscaled time, so
 * the twinkle goes on while the game's time scale is zero.
 */
#include "level/success_sparkle.h"

#include <cmath>

#include "platform/world.h"

namespace kalvette {

void SuccessSparkle::Play() {
  playing_ = true;
  time_ = 0;
  if (platform::Node* holder = node().Parent()) holder->SetActive(true);
  node().SetActive(true);
}

void SuccessSparkle::Stop() {
  playing_ = false;
  if (platform::Node* holder = node().Parent()) holder->SetActive(false);
  node().SetActive(false);
}

void SuccessSparkle::Update() {
  if (!playing_) return;
  time_ += platform::Time::unscaledDeltaTime();
  const float count = static_cast<float>(stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    platform::UiImage* star = stars[i].Get();
    if (!star) continue;
    // Each star starts its twinkle a little after the one before.
    const float phase = std::fmod(time_ / kPeriod + static_cast<float>(i) / count, 1.f);
    // With six stars and the clock at 0, star 3 has phase 0.5 and is opaque at full size, while
    // star 0 is clear at half size.
    const float glow = std::sin(phase * 3.14159265f);
    star->color.a = glow;
    star->node().SetLocalScale(glm::vec3(0.5f + 0.5f * glow, 0.5f + 0.5f * glow, 1));
  }
}

}  // namespace kalvette
