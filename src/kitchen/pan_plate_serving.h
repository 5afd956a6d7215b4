#pragma once
// What the dust bin and a serve do with the items of a pan-and-plate kitchen:
// a main from a pan or the warmer, a side's copy, the drink's cup, the
// appetizer's piece, the dessert's piece and a plated dish. The rules read
// the street's role table; the street's serve profile lists them.

#include <vector>

#include "kitchen/pan_plate_roles.h"
#include "kitchen/serve_profile.h"

namespace platform {
class Node;
}

namespace kalvette {

// The cup goes back under its dispenser, which fills it again.
void DrinkCupBack(platform::Node& cup);
// The piece leaves its place, which shows empty; the appliance fills it with its next batch.
void AppetizerBack(platform::Node& piece);
// The stand's piece is hidden and the stand counts it gone.
void DessertPieceBack(platform::Node& piece);
// The pan, cooker line or warmer slot the main came from lets go of it.
void MainBack(platform::Node& main);

// The bin's rules, in order: the mains cooked or burnt, the sides' copies at
// their current levels, the drink, the appetizer, the dessert and a dish.
std::vector<DiscardRule> PanPlateDiscards(const PanPlateRoles& roles);

}  // namespace kalvette
