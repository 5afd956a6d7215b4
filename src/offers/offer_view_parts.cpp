/*
 * Wraps the kit's text and image builders with the settings the offer popups share, and returns
 * the new part so that the caller can keep a reference to it or restyle it.
 */
#include "offers/offer_view_parts.h"

#include "map/map_view_kit.h"

namespace kalvette::offerview {

platform::UiLabel& Line(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, float textSize, bool overPicture) {
  platform::UiLabel& label =
      mapview::Text(parent, std::move(name), std::move(key), role, anchor, position, size, overPicture);
  // Zero or less keeps the size that came with the role. As the label also shrinks to fit, the
  // size given here is the largest the text gets, not a fixed one.
  if (textSize > 0) label.style.size = textSize;
  label.style.shrinkToFit = true;
  return label;
}

platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size) {
  platform::UiRect& spot = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiImage& image = kit::AddImage(spot.node(), sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

}  // namespace kalvette::offerview
