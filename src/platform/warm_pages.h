#pragma once
// Pages a scene draws only a while after it opens, such as the customers',
// who walk in a second into play. Drawn as one invisible pixel behind
// everything through the scene's first frames, they go up to the device
// behind the opening curtain, where the first frame waits for all its pages,
// not in a frame of play; and they stay there through the settling pass that
// takes the pages no longer drawn off the device.

#include <memory>
#include <vector>

#include "platform/drawable.h"

namespace platform {

class WarmPages : public Drawable {
 public:
  std::vector<std::shared_ptr<Texture>> pages;
  void Draw(DrawContext& ctx) override;

 private:
  std::uint64_t drawn_ = 0;
};

}  // namespace platform
