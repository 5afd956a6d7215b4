#pragma once
// The easing curves tweens and number counters use: progress 0..1 in,
// shaped progress out (overshooting ones leave 0..1 on the way).

namespace platform {

enum class Ease { kLinear, kInQuad, kOutQuad, kInOutQuad, kOutBack, kOutElastic, kOutBounce };

// Shaped progress for t in 0..1; every curve gives exactly 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace platform
