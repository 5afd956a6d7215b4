/*
 * Sizes a picture to cover its parent's frame by one common factor, so its shape holds.
 */
#include "shell/cloud_picture_cover.h"

#include <algorithm>

namespace kalvette {

glm::vec2 CoveringSize(glm::vec2 picture, glm::vec2 window) {
  if (picture.x <= 0 || picture.y <= 0) return picture;
  // A 1280x800 picture in a 1600x800 window grows by 1.25 to 1600x1000.
  const float grow = std::max({1.f, window.x / picture.x, window.y / picture.y});
  return picture * grow;
}

void CloudPictureCover::Fit() {
  auto* rect = node().GetComponent<platform::UiRect>();
  const platform::Node* holder = node().Parent();
  if (!rect || !holder) return;
  rect->sizeDelta = CoveringSize(pictureSize, platform::FrameOf(*holder).box.size);
}

}  // namespace kalvette
