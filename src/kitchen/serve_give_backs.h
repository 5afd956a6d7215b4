#pragma once
// What a plate-group kitchen's serves give back and count beside the shared
// serving sequence. The cup under its dispenser and the dessert stand's piece
// go back as in every kitchen (`DrinkCupBack`, `DessertPieceBack` in
// pan_plate_serving.h); these are the rest.

#include "kitchen/pan_plate_serving.h"

namespace platform {
class Node;
}

namespace kalvette {

struct ServeReport;

// Shown again with its picture: a display whose copy was served or binned
// never left its shelf.
void ShowAgain(platform::Node& node);
// A drink poured onto a plated dish and served with it counts for the drink
// records and quests.
void DrinkOnPlateServed();
// A customer who tipped counts for the level; once every customer of the
// level has tipped, the street's tip flag is set.
void TipEveryCustomer(const ServeReport& served, bool& everyCustomerTipped);

}  // namespace kalvette
