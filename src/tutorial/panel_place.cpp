#include "tutorial/panel_place.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace kalvette {

namespace {

constexpr float kEdge = 12;
constexpr float kRowStep = 40;  // canvas units between the rows tried, from the edges inwards

// Rows from the top and the bottom edge in pairs towards the middle; in each
// pair the middles first, then the ends, the top before the bottom.
std::vector<glm::vec2> Candidates(glm::vec2 size, glm::vec2 panel) {
  const float top = size.y - kEdge - panel.y / 2;
  const float bottom = kEdge + panel.y / 2;
  const float left = kEdge + panel.x / 2;
  const float right = size.x - kEdge - panel.x / 2;
  const float middle = size.x / 2;
  std::vector<glm::vec2> all;
  for (float step = 0; top - step > bottom + step; step += kRowStep) {
    const float hi = top - step;
    const float lo = bottom + step;
    all.insert(all.end(), {{middle, hi}, {middle, lo}, {left, hi}, {right, hi}, {left, lo}, {right, lo}});
  }
  all.insert(all.end(), {{middle, size.y / 2}, {left, size.y / 2}, {right, size.y / 2}});
  return all;
}

}  // namespace

float Box::OverlapArea(const Box& o) const {
  const glm::vec2 lo = glm::max(min, o.min);
  const glm::vec2 hi = glm::min(max, o.max);
  return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0.f;
}

glm::vec2 ChoosePanelCentre(glm::vec2 canvasSize, glm::vec2 panelSize, const PanelClearance& clear) {
  // Fewest covered of what matters, then of what names the screen, then least area of the rest.
  using Cost = std::tuple<std::ptrdiff_t, std::ptrdiff_t, float, float>;
  Cost best{std::numeric_limits<std::ptrdiff_t>::max(), 0, 0.f, 0.f};
  glm::vec2 chosen{canvasSize.x / 2, canvasSize.y - kEdge - panelSize.y / 2};
  for (glm::vec2 c : Candidates(canvasSize, panelSize)) {
    const Box box{c - panelSize / 2.f, c + panelSize / 2.f};
    const auto covered = [&](const std::vector<Box>& all) {
      return std::count_if(all.begin(), all.end(), [&](const Box& b) { return b.Overlaps(box); });
    };
    const auto area = [&](const std::vector<Box>& all) {
      float sum = 0;
      for (const Box& b : all) sum += b.OverlapArea(box);
      return sum;
    };
    const Cost cost{covered(clear.must), covered(clear.keep), area(clear.rather), area(clear.read)};
    if (cost < best) {
      best = cost;
      chosen = c;
    }
    if (cost == Cost{0, 0, 0.f, 0.f}) break;
  }
  return chosen;
}

}  // namespace kalvette
