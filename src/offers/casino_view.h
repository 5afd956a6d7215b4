#pragma once
// The casino screen's page: the slot machine's three reels under its title,
// the prize display, the three bet buttons, the free-spin buttons and the
// not-enough-coins popup.

#include "platform/scene.h"

namespace kalvette {

class AdManager;
class CasinoState;

void BuildCasinoView(platform::Scene& scene, CasinoState& screen);
// Hands the casino's free-spin buttons and texts to the scene's placements.
void ConnectCasinoFreeSpin(const CasinoState& screen, AdManager& ads);

}  // namespace kalvette
