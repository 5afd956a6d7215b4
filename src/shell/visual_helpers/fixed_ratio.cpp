/*
 * Looks up a camera viewport by the screen's aspect ratio. The ratio and the table's references
 * are both turned into short texts by RatioKey and compared as texts, so nearby ratios share an
 * entry. The table gives the viewport's size, and the offset that centres it is worked out from
 * the ratio itself.
 */
#include "shell/visual_helpers/fixed_ratio.h"

#include <string>
#include <vector>

#include "shell/visual_helpers/ratio_key.h"

namespace kalvette {

namespace {

struct Fit {
  float reference;                       // the ratio the value was tuned for
  std::vector<const char*> alsoMatches;  // neighbouring texts that count as the same screen
  float size;                            // the viewport's width (portrait) or height (landscape)
};

const std::vector<Fit> kPortrait = {
    {0.6666667f, {}, 0.84f},  {0.625f, {}, 0.89f},     {0.5625f, {}, 0.99f},
    {0.75f, {"0.74"}, 0.75f}, {0.5859375f, {}, 0.95f}, {0.6f, {"0.59"}, 0.93f},
};
const std::vector<Fit> kLandscape = {
    {1.5f, {"1.50"}, 0.845f}, {1.6f, {"1.59"}, 0.9f},  {1.7777778f, {}, 1},
    {1.3333334f, {}, 0.745f}, {1.7066667f, {}, 0.95f}, {1.6666666f, {}, 0.94f},
};

const Fit* Find(const std::vector<Fit>& table, const std::string& key) {
  for (const Fit& fit : table) {
    if (RatioKey(fit.reference) == key) return &fit;
    for (const char* other : fit.alsoMatches) {
      // Covers ratios whose cut text differs from the reference's: 1.5 gives "1.5", but 1.503
      // gives "1.50".
      if (key == other) return &fit;
    }
  }
  return nullptr;
}

}  // namespace

std::optional<glm::vec4> FixedRatioViewport(float width, float height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const float r = width / height;
  const std::string key = RatioKey(r);
  // A square screen takes the landscape branch, where its key "1" matches nothing.
  if (height > width) {
    const Fit* fit = Find(kPortrait, key);
    if (!fit) return std::nullopt;
    // Half the spare width goes on the left: for 0.6, (0.6 / 0.5625 - 1) / 2 is about 0.033, with
    // width 0.93.
    return glm::vec4((r / 0.5625f - 1) * 0.5f, 0, fit->size, 1);
  }
  const Fit* fit = Find(kLandscape, key);
  if (!fit) return std::nullopt;
  // For 1.6, (1 - 0.9) / 2 = 0.05 is left below a viewport 0.9 high.
  return glm::vec4(0, (1 - r / 1.7777778f) * 0.5f, 1, fit->size);
}

void FixedRatio::ComputeSize() {
  glm::vec2 screen = platform::Camera::ScreenSize();
  targetWidth = screen.x;
  targetHeight = screen.y;
  auto viewport = FixedRatioViewport(targetWidth, targetHeight);
  if (viewport && mainCamera) mainCamera->viewport = *viewport;
}

}  // namespace kalvette
