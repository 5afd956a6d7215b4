#pragma once
// A picture kept turned ahead: made once, turned at a fixed set of angles
// onto a page of its own, so that many copies of it drawn at many angles are
// each drawn upright from the nearest angle's frame. The software rasteriser
// fills an upright picture on its linear path, about twice as fast as it
// samples a turned one; the price is the page (a frame a step) and a turn
// rounded to the nearest step, which at 256 steps moves the rim of a 64-pixel
// picture by under half a pixel.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/sprite.h"
#include "platform/texture.h"

namespace platform {

class TurnedFrames {
 public:
  // The sprite's trimmed picture turned about its pivot at `steps` angles
  // (a multiple of four, at least four), counter-clockwise in the world, at
  // the density the pages go to the device at now (`Texture::PageScale`).
  // Null when the sprite has no pixels or `steps` is not one of those.
  static std::shared_ptr<TurnedFrames> Make(const Sprite& sprite, int steps);

  struct Frame {
    glm::vec2 uv0, uv1;  // the frame on the page, top-left and bottom-right
  };
  // The frame of the step nearest `degrees`.
  const Frame& Nearest(float degrees) const;
  int Steps() const { return static_cast<int>(frames_.size()); }
  // Every frame is a square this size, in the source sprite's reference
  // pixels, centred on its pivot.
  float Side() const { return side_; }
  Texture* Page() const { return page_.get(); }

 private:
  std::shared_ptr<Texture> page_;
  std::vector<Frame> frames_;
  float side_ = 0;
};

}  // namespace platform
