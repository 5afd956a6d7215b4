#pragma once
// The closed curtain's picture grows with the window, keeping its shape, so
// that it covers the whole of it: on a window wider than the picture the cloud
// masses showed beside it, and while the curtain faded the edges between them
// showed as seams.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_rect.h"

namespace kalvette {

class CloudPictureCover : public platform::Component {
 public:
  glm::vec2 pictureSize{1280, 800};  // the picture's own size, in canvas units

  void LateUpdate() override { Fit(); }
  // Sizes the picture to its holder's frame now (a picture just shown has not yet had its late update).
  void Fit();
};

// The size at which a picture keeps its shape and covers a window of `window`, never below its own.
glm::vec2 CoveringSize(glm::vec2 picture, glm::vec2 window);

}  // namespace kalvette
