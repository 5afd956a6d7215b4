#include "tutorial/panel_place.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace kalvette {

namespace {

constexpr float kEdge = 12;
constexpr float kRowStep = 40;  // canvas units between the rows tried, from the edges inwards
// A picture seldom fills its box to the corners: a panel that goes no deeper than this into the box of
// what the step points at leaves the thing in view.
constexpr float kCornerSlack = 8;

bool Covers(const Box& panel, const Box& target) {
  const glm::vec2 depth = glm::min(panel.max, target.max) - glm::max(panel.min, target.min);
  return depth.x > kCornerSlack && depth.y > kCornerSlack;
}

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

// Beside a popup: the left and the right end, from the middle height outwards.
std::vector<glm::vec2> SideCandidates(glm::vec2 size, glm::vec2 panel) {
  const float left = kEdge + panel.x / 2;
  const float right = size.x - kEdge - panel.x / 2;
  const float highest = size.y - kEdge - panel.y / 2;
  const float lowest = kEdge + panel.y / 2;
  const float middle = size.y / 2;
  std::vector<glm::vec2> all;
  if (left > right) return all;  // no room beside anything
  for (float step = 0; middle + step <= highest && middle - step >= lowest; step += kRowStep) {
    for (float y : {middle + step, middle - step}) all.insert(all.end(), {{left, y}, {right, y}});
  }
  return all;
}

// Fewest covered of what the step points at, then of what it keeps clear, then of what names the
// screen, then least area of the rest.
using Cost = std::tuple<std::ptrdiff_t, std::ptrdiff_t, std::ptrdiff_t, float, float>;
constexpr std::size_t kMust = 0, kKept = 1, kKeep = 2, kRead = 4;

struct Best {
  Cost cost{std::numeric_limits<std::ptrdiff_t>::max(), 0, 0, 0.f, 0.f};
  glm::vec2 centre{0};
  bool found = false;
};

Best Cheapest(const std::vector<glm::vec2>& candidates, glm::vec2 panelSize, const PanelClearance& clear) {
  Best best;
  for (glm::vec2 c : candidates) {
    const Box box{c - panelSize / 2.f, c + panelSize / 2.f};
    const auto covered = [&](const std::vector<Box>& all) {
      return std::count_if(all.begin(), all.end(), [&](const Box& b) { return b.Overlaps(box); });
    };
    const auto area = [&](const std::vector<Box>& all) {
      float sum = 0;
      for (const Box& b : all) sum += b.OverlapArea(box);
      return sum;
    };
    const auto hidden = [&](const std::vector<Box>& all) {
      return std::count_if(all.begin(), all.end(), [&](const Box& b) { return Covers(box, b); });
    };
    const Cost cost{hidden(clear.must), covered(clear.kept), covered(clear.keep), area(clear.rather), area(clear.read)};
    if (cost < best.cost) best = {cost, c, true};
    if (cost == Cost{0, 0, 0, 0.f, 0.f}) break;
  }
  return best;
}

}  // namespace

float Box::OverlapArea(const Box& o) const {
  const glm::vec2 lo = glm::max(min, o.min);
  const glm::vec2 hi = glm::min(max, o.max);
  return hi.x > lo.x && hi.y > lo.y ? (hi.x - lo.x) * (hi.y - lo.y) : 0.f;
}

glm::vec2 ChoosePanelCentre(glm::vec2 canvasSize, glm::vec2 panelSize, const PanelClearance& clear) {
  return ChoosePanelPlace(canvasSize, panelSize, {}, clear).centre;
}

PanelPlace ChoosePanelPlace(glm::vec2 canvasSize, glm::vec2 wideSize, glm::vec2 uprightSize,
                            const PanelClearance& clear) {
  const Best wide = Cheapest(Candidates(canvasSize, wideSize), wideSize, clear);
  if (!wide.found) return {{canvasSize.x / 2, canvasSize.y - kEdge - wideSize.y / 2}, false};
  const PanelPlace widePlace{wide.centre, false};
  // The upright panel is for a popup in the way: its title or its words covered.
  if (uprightSize.x <= 0 || (std::get<kKeep>(wide.cost) == 0 && std::get<kRead>(wide.cost) == 0)) return widePlace;
  // It stands beside the popup, clear of all of it, or not at all.
  const Best upright = Cheapest(SideCandidates(canvasSize, uprightSize), uprightSize, clear);
  const bool beside = upright.found && std::get<kMust>(upright.cost) == 0 && std::get<kKept>(upright.cost) == 0 &&
                      std::get<kKeep>(upright.cost) == 0 && std::get<kRead>(upright.cost) == 0;
  return beside && upright.cost < wide.cost ? PanelPlace{upright.centre, true} : widePlace;
}

}  // namespace kalvette
