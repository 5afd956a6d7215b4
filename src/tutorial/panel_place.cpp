#include "tutorial/panel_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace kalvette {

namespace {

constexpr float kEdge = 12;
constexpr float kRowStep = 40;  // canvas units between the rows tried, from the edges inwards
// A picture seldom fills its box to the corners: a panel that goes no deeper than this into the box of
// what the step points at leaves the thing in view.
constexpr float kCornerSlack = 8;
constexpr float kBesideGap = 12;  // between the panel and what it stands close against
// How small the wide panel may be drawn, largest first, when it finds no place at its full size.
constexpr std::array<float, 4> kScales = {1.f, 0.9f, 0.8f, 0.75f};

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

// Positions from lo to hi, kRowStep apart, the nearest to `near` first.
std::vector<float> Sweep(float lo, float hi, float near) {
  std::vector<float> all;
  for (float at = lo; at < hi; at += kRowStep) all.push_back(at);
  all.push_back(hi);
  std::stable_sort(all.begin(), all.end(),
                   [near](float a, float b) { return std::abs(a - near) < std::abs(b - near); });
  return all;
}

// Close against each thing: above it, below it, then to either side, each slid along that side from the
// thing outwards. Rows kept from the edges seldom fit between a target and the band of things next to it.
std::vector<glm::vec2> BesideCandidates(glm::vec2 size, glm::vec2 panel, const std::vector<Box>& targets) {
  const glm::vec2 lo = glm::vec2{kEdge} + panel / 2.f;
  const glm::vec2 hi = size - glm::vec2{kEdge} - panel / 2.f;
  std::vector<glm::vec2> all;
  if (lo.x > hi.x || lo.y > hi.y) return all;
  for (const Box& t : targets) {
    const glm::vec2 mid = (t.min + t.max) / 2.f;
    for (float y : {t.max.y + kBesideGap + panel.y / 2, t.min.y - kBesideGap - panel.y / 2}) {
      if (y < lo.y || y > hi.y) continue;
      for (float x : Sweep(lo.x, hi.x, mid.x)) all.push_back({x, y});
    }
    for (float x : {t.min.x - kBesideGap - panel.x / 2, t.max.x + kBesideGap + panel.x / 2}) {
      if (x < lo.x || x > hi.x) continue;
      for (float y : Sweep(lo.y, hi.y, mid.y)) all.push_back({x, y});
    }
  }
  return all;
}

// Fewest covered of what the step points at, then of what else it keeps clear, then of what names the
// screen, then least area of the counters (the clock, the coins, the tickets: a panel on them hides how
// the level goes) and of what may be touched, then fewest rooms round the step's things, then least area
// of what there is to read, then of the screen's other pieces: of two free places, the one on the scenery.
using Cost = std::tuple<std::ptrdiff_t, std::ptrdiff_t, std::ptrdiff_t, float, float, std::ptrdiff_t, float, float>;
constexpr std::size_t kMust = 0, kKept = 1, kKeep = 2, kCounters = 3, kTouch = 4, kRoom = 5, kRead = 6;

struct Best {
  Cost cost{std::numeric_limits<std::ptrdiff_t>::max(), 0, 0, 0.f, 0.f, 0, 0.f, 0.f};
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
    const Cost cost{hidden(clear.must), covered(clear.kept), covered(clear.keep), area(clear.counters),
                    area(clear.rather), covered(clear.room), area(clear.read),    area(clear.pieces)};
    if (cost < best.cost) best = {cost, c, true};
    if (cost == Cost{}) break;
  }
  return best;
}

// What a smaller panel is tried for: what the step points at and what else it keeps clear, as drawn, what
// names the screen, and whether it stands on a counter or on anything the player may touch.
using Matters = std::tuple<std::ptrdiff_t, std::ptrdiff_t, std::ptrdiff_t, bool, bool>;
Matters StepCovered(const Cost& cost) {
  return {std::get<kMust>(cost), std::get<kKept>(cost), std::get<kKeep>(cost), std::get<kCounters>(cost) > 0,
          std::get<kTouch>(cost) > 0};
}

struct WideChoice {
  Best best;
  float scale = 1;
  std::size_t form = 0;
};

// The wide panel as it is meant, or, as little smaller as leaves what the step is about in view: at each
// scale its forms in turn, the full scale first. A form whose words are not legible at a scale is passed.
// Only the forms with the guide, or only the bare ones.
WideChoice WidePlace(glm::vec2 canvasSize, const std::vector<PanelForm>& forms, const PanelClearance& clear,
                     bool bare) {
  WideChoice choice;
  for (float s : kScales) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
      if (forms[i].bare != bare) continue;
      if (s < forms[i].smallest && !(i == 0 && s == 1)) continue;
      const glm::vec2 size = forms[i].size * s;
      std::vector<glm::vec2> candidates = Candidates(canvasSize, size);
      // Close against what the hand points at first, then against the other things to keep in view.
      for (const std::vector<Box>* things : {&clear.must, &clear.kept, &clear.counters, &clear.keep}) {
        const std::vector<glm::vec2> beside = BesideCandidates(canvasSize, size, *things);
        candidates.insert(candidates.end(), beside.begin(), beside.end());
      }
      const Best here = Cheapest(candidates, size, clear);
      if (here.found && (!choice.best.found || StepCovered(here.cost) < StepCovered(choice.best.cost)))
        choice = {here, s, i};
      if (choice.best.found && StepCovered(choice.best.cost) == Matters{}) return choice;
    }
  }
  return choice;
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

namespace {

// The panel with the guide: wide, or upright beside a popup; and what it covers.
std::pair<PanelPlace, Cost> WithGuide(glm::vec2 canvasSize, const std::vector<PanelForm>& forms, glm::vec2 uprightSize,
                                      const PanelClearance& clear) {
  const WideChoice choice = WidePlace(canvasSize, forms, clear, false);
  const Best& wide = choice.best;
  if (!wide.found) return {{{canvasSize.x / 2, canvasSize.y - kEdge - forms[0].size.y / 2}, false}, Best{}.cost};
  const PanelPlace widePlace{wide.centre, false, choice.scale, choice.form};
  // The upright panel is for a popup in the way: its title or its words covered.
  if (uprightSize.x <= 0 || (std::get<kKeep>(wide.cost) == 0 && std::get<kRead>(wide.cost) == 0))
    return {widePlace, wide.cost};
  // It stands beside the popup, clear of all of it, or not at all.
  const Best upright = Cheapest(SideCandidates(canvasSize, uprightSize), uprightSize, clear);
  const bool beside = upright.found && std::get<kMust>(upright.cost) == 0 && std::get<kKept>(upright.cost) == 0 &&
                      std::get<kRoom>(upright.cost) == 0 && std::get<kKeep>(upright.cost) == 0 &&
                      std::get<kRead>(upright.cost) == 0;
  if (beside && upright.cost < wide.cost) return {PanelPlace{upright.centre, true}, upright.cost};
  return {widePlace, wide.cost};
}

}  // namespace

PanelPlace ChoosePanelPlace(glm::vec2 canvasSize, const std::vector<PanelForm>& forms, glm::vec2 uprightSize,
                            const PanelClearance& clear) {
  if (forms.empty()) return {};
  const auto [place, cost] = WithGuide(canvasSize, forms, uprightSize, clear);
  if (StepCovered(cost) == Matters{}) return place;
  // Nowhere for the guide: the bubble alone, where it leaves more in view.
  const bool anyBare = std::any_of(forms.begin(), forms.end(), [](const PanelForm& f) { return f.bare; });
  if (!anyBare) return place;
  const WideChoice bare = WidePlace(canvasSize, forms, clear, true);
  if (!bare.best.found || !(StepCovered(bare.best.cost) < StepCovered(cost))) return place;
  return {bare.best.centre, false, bare.scale, bare.form};
}

}  // namespace kalvette
