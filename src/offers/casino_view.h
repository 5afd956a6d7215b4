#pragma once
// The casino screen's page: the slot machine's three reels under its title,
// the prize display, the three bet buttons and the not-enough-coins popup.

#include "platform/scene.h"

namespace kalvette {

class CasinoState;

void BuildCasinoView(platform::Scene& scene, CasinoState& screen);

}  // namespace kalvette
