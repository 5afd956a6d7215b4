/*
 * Maps progress to shaped progress through a table of curve functions, after ApplyEase has settled
 * the two ends itself.
 */
#include "platform/tween_ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

float Linear(float t) { return t; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2 - t); }
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t; }

float OutBack(float t) {
  // Sets how far the curve overshoots: at t 0.5 it is already at about 1.09.
  constexpr float s = 1.70158f;
  float u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
  constexpr float period = 0.3f;
  return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * (2 * std::numbers::pi_v<float>) / period) + 1;
}

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  // n is d squared, so neighbouring arcs meet at 1: at t = 1/d the first gives 1 and the second
  // 0.25 + 0.75.
  auto arc = [](float u, float lift) { return n * u * u + lift; };
  if (t < 1 / d) return arc(t, 0);
  if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

// Indexed by Ease.
constexpr std::array<float (*)(float), 7> kCurves{Linear, InQuad, OutQuad, InOutQuad, OutBack, OutElastic, OutBounce};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // The ends are pinned so a finished tween lands exactly, whatever rounding the curve does.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The enum value is the table index, so both lists must keep the same order.
  return kCurves[static_cast<std::size_t>(ease)](t);
}

}  // namespace platform
