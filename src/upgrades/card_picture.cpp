#include "upgrades/card_picture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kalvette {
namespace {

// The middle part of a sprite, from `left` to `right` of its full width (reference pixels): the same
// texture, with the trimmed picture cut to what lies between the two.
std::shared_ptr<platform::Sprite> Middle(const platform::Sprite& s, float left, float right) {
  const glm::vec2 trim = s.trimSize == glm::vec2(0) ? s.size : s.trimSize;
  const float from = std::clamp(s.trimOffset.x, left, right);
  const float to = std::clamp(s.trimOffset.x + trim.x, left, right);
  const float density = trim.x > 0 && s.textureSize.x > 0 ? s.textureSize.x / trim.x : s.density;
  auto cut = std::make_shared<platform::Sprite>(s);
  cut->name = s.name + "#middle";
  cut->size.x = right - left;
  cut->trimOffset = {from - left, s.trimOffset.y};
  cut->trimSize = {to - from, trim.y};
  cut->texturePosition.x = s.texturePosition.x + (from - s.trimOffset.x) * density;
  cut->textureSize = {(to - from) * density, s.textureSize.y > 0 ? s.textureSize.y : trim.y * s.density};
  cut->border = glm::vec4(0);
  return cut;
}

}  // namespace

std::shared_ptr<platform::Sprite> CardPicture(std::shared_ptr<platform::Sprite> sprite) {
  if (!sprite || sprite->size.y <= 0 || sprite->size.x <= kWidestCardPicture * sprite->size.y) return sprite;
  // One cut per picture, kept with the picture it was cut from.
  static std::map<const platform::Sprite*,
                  std::pair<std::shared_ptr<platform::Sprite>, std::shared_ptr<platform::Sprite>>>
      cuts;
  auto& kept = cuts[sprite.get()];
  if (kept.first != sprite) {
    const float width = kWidestCardPicture * sprite->size.y;
    const float left = (sprite->size.x - width) / 2;
    kept = {sprite, Middle(*sprite, left, left + width)};
  }
  return kept.second;
}

}  // namespace kalvette
