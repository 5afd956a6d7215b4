// The kitchen camera, fitted to the screen.

#include "level/camera_fit.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "kitchen/street.h"
#include "level/in_game_state.h"
#include "platform/camera.h"
#include "state/run_context.h"
#include "tutorial/guide_figure.h"

namespace kalvette {

namespace {

constexpr float kKeep = 0;         // the scene's own size stays
constexpr float kWideSize = 5.3f;  // the 16:9 framing the kitchens are drawn for
constexpr float kCameraDepth = -30;

// Most kitchens' framing by screen ratio; a street's own framing names the ratios where it differs.
constexpr FramingRow kRows[] = {
    {"1.5", 5.9f},  {"1.50", 5.9f}, {"1.59", 5.6f},  {"1.6", 5.6f},  {"1.60", 5.6f},  {"1.66", 5.3f},
    {"1.70", 5.2f}, {"1.77", 5.3f}, {"1.33", 6.65f}, {"1.42", 6.5f}, {"2.05", kKeep},
};

std::optional<float> SizeIn(std::span<const FramingRow> rows, const std::string& key) {
  std::optional<float> size;
  for (const FramingRow& row : rows) {
    if (row.ratio == key) size = row.size;
  }
  return size;
}

}  // namespace

glm::vec3 KitchenCameraPosition(float orthographicSize) {
  // The kitchen is drawn for the wide screen's framing; a taller view keeps the floor on the
  // bottom edge and gains sky above the awning, never a strip of sky under the counters.
  const float rise = std::max(0.f, orthographicSize - kWideSize);
  return {0, rise, kCameraDepth};
}

std::string RatioKey(float width, float height) {
  std::string text = height > 0 ? fmt::format("{:.7g}", width / height) : "0";
  if (text.size() > 4) text.resize(4);
  return text;
}

std::optional<float> KitchenCameraSize(int city, float width, float height) {
  std::optional<float> size = KitchenCameraSize(city, RatioKey(width, height));
  if (width <= 0 || height <= 0) return size;
  // The stations are laid out to the 16:9 screen's edges; a narrower screen must show at least that
  // width, taking the difference as sky above the awning rather than cutting off the outer stations.
  constexpr float kWideRatio = 16.f / 9.f;
  const float ratio = width / height;
  if (ratio >= kWideRatio) return size;
  const float least = KitchenCameraSize(city, "1.77").value_or(kWideSize) * kWideRatio / ratio;
  return std::max(size.value_or(least), least);
}

std::optional<float> KitchenCameraSize(int city, const std::string& key) {
  const KitchenFraming* own = Street::At(city).Levels().framing;
  std::optional<float> size = own ? SizeIn(own->rows, key) : std::nullopt;
  if (!size) size = SizeIn(kRows, key);
  if (!size && own) size = own->otherRatio;
  if (!size || *size == kKeep) return std::nullopt;
  return size;
}

void InGameState::ComputeSize() {
  const glm::vec2 screen = platform::Camera::ScreenSize();
  targetWidth = screen.x;
  targetHeight = screen.y;
  platform::Camera* camera = platform::Camera::Main();
  if (auto size = KitchenCameraSize(Global::cityID, targetWidth, targetHeight); camera && size)
    camera->orthographicSize = *size;
  if (camera) camera->node().SetLocalPosition(KitchenCameraPosition(camera->orthographicSize));
  // A lesson's hand follows its target wherever the new framing puts it; its panel moves out of the way.
  if (GuideFigure* guide = GuideFigure::Instance()) guide->Refit();
}

}  // namespace kalvette
