/*
 * Drives all the clouds from a single clock: Play and Update turn elapsed time into a fraction t,
 * and Pose derives position, size and alpha from t alone. Stop hides the clouds, which the next
 * Pose shows again.
 */
#include "map/truck_puff.h"

#include <algorithm>

#include "platform/ui_rect.h"
#include "platform/world.h"

namespace kalvette {

void TruckPuff::Play() {
  playing_ = true;
  elapsed_ = 0;
  Pose(0);
}

void TruckPuff::Stop() {
  playing_ = false;
  elapsed_ = 0;
  for (const auto& cloud : clouds) {
    if (platform::UiImage* image = cloud.Get()) image->node().SetActive(false);
  }
}

void TruckPuff::Update() {
  if (!playing_ || duration <= 0) return;
  elapsed_ += platform::Time::deltaTime();
  if (elapsed_ >= duration) {
    if (!looping) return Stop();
    elapsed_ = std::fmod(elapsed_, duration);
  }
  Pose(elapsed_ / duration);
}

// t runs from 0 to 1 over one puff: the clouds pop up quickly, drift out and thin away.
void TruckPuff::Pose(float t) {
  // Growth is complete a third of the way in: the scale goes from 0.35 at t 0 to about 1.28 at t
  // 1/3, then creeps up to 1.45.
  const float grow = std::min(1.f, t * 3.f);
  const float scale = 0.35f + 0.85f * grow + 0.25f * t;
  const float alpha = t < 0.5f ? 1.f : std::max(0.f, 1.f - (t - 0.5f) * 2.f);
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    platform::UiImage* image = clouds[i].Get();
    if (!image) continue;
    platform::Node& n = image->node();
    n.SetActive(true);
    const glm::vec2 way = i < directions.size() ? directions[i] : glm::vec2(0);
    if (platform::UiRect* rect = n.GetComponent<platform::UiRect>()) {
      rect->anchoredPosition = way * reach * (0.3f + 0.7f * grow) + drift * t;
    }
    n.SetLocalScale({scale, scale, 1});
    image->color.a = alpha;
  }
}

}  // namespace kalvette
