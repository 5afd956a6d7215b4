// The kitchen camera, fitted to the screen.

#include "level/camera_fit.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "level/in_game_state.h"
#include "platform/camera.h"
#include "state/run_context.h"
#include "tutorial/guide_figure.h"

namespace kalvette {

namespace {

constexpr float kKeep = 0;         // the scene's own size stays
constexpr float kWideSize = 5.3f;  // the 16:9 framing the kitchens are drawn for
constexpr float kCameraDepth = -30;

// Columns: most streets, then the four whose kitchens are framed differently.
enum Column { kMost, kAsian, kAlpine, kTaco, kSpace, kColumns };

struct Row {
  std::string_view key;
  std::array<float, kColumns> size;
};

constexpr Row kRows[] = {
    {"1.5", {5.9f, 5.9f, 6.3f, 5.9f, 6.5f}},      {"1.50", {5.9f, 5.9f, 6.3f, 5.9f, 5.6f}},
    {"1.59", {5.6f, 5.6f, 6.0f, 5.6f, 5.6f}},     {"1.6", {5.6f, 5.6f, 6.0f, 6.0f, 6.2f}},
    {"1.60", {5.6f, 5.6f, 6.0f, 5.6f, 6.3f}},     {"1.66", {5.3f, 5.3f, 5.3f, 5.3f, 6.0f}},
    {"1.70", {5.2f, 5.2f, 5.2f, 5.2f, 5.8f}},     {"1.77", {5.3f, 5.3f, 5.3f, 5.3f, 6.0f}},
    {"1.33", {6.65f, 6.65f, 6.65f, 6.65f, 7.5f}}, {"1.42", {6.5f, 6.5f, 6.5f, 6.5f, 6.9f}},
    {"2.05", {kKeep, 5.5f, 5.55f, kKeep, 5.5f}},
};
// A ratio in no row: only the space street has a size of its own.
constexpr std::array<float, kColumns> kOtherRatio = {kKeep, kKeep, kKeep, kKeep, 5.6f};

Column ColumnOf(int city) {
  switch (city) {
    case 5:
      return kAsian;
    case 12:
      return kAlpine;
    case 14:
      return kSpace;
    case 16:
      return kTaco;
    default:
      return kMost;
  }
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
  const std::array<float, kColumns>* sizes = &kOtherRatio;
  for (const Row& row : kRows) {
    if (row.key == key) sizes = &row.size;
  }
  const float size = (*sizes)[ColumnOf(city)];
  if (size == kKeep) return std::nullopt;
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
