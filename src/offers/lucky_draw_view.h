#pragma once
// The lucky draw's panel: the wheel under its pointer, the draws made, the
// draw button (and its grey twin when none is left), the two claim buttons
// and the prize shown before it is claimed.

#include "platform/scene.h"

namespace kalvette {

class LuckyDraw;

LuckyDraw& BuildLuckyDrawView(platform::Scene& scene);

}  // namespace kalvette
