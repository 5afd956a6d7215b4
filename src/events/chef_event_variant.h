#pragma once
// The chef challenge's balancing document: three lists of rows (one per
// player variant), each row a set of decimal numbers written as text. The
// first three rows give the milestones; the first row alone gives the prices,
// lives, likes and the event's street.

#include <array>
#include <string_view>

#include "analytics/swrve_variants.h"
#include "events/chef_event_ladder.h"

namespace kalvette {

struct ChefChallengeValues {
  std::array<int, 3> milestoneCoins{};  // copied, never paid
  std::array<Milestone, 3> milestones{};
  std::array<int, 3> packGems{};           // the ticket packs' gem prices
  std::array<int, 3> packTickets{};        // and their tickets
  std::array<int, 3> ticketCost{1, 2, 3};  // to play 1x, 2x, 3x
  int maxStrike = 10;
  int likesPerCustomer = 0;
  int pastryRefillCost = 10;
  int noBurnCost = 0;
  int extraLifeCost = 10;
  int extraLifeLives = 3;
  int pastrySeconds = 5;
  int ticketsPerNormalLevel = 0;
  int city = 0;
};

// The list a variant reads.
std::string_view ChefChallengeVariantList(PlayerSuperChefVarient variant);

// Reads the variant's rows into `values`, in the document's order. The read
// stops at the first value that is missing or not a decimal number (and at a
// street outside the game's): what was read before it is kept, the rest keeps
// what `values` held. False when the read stopped early.
bool ReadChefChallengeVariant(std::string_view document, PlayerSuperChefVarient variant, ChefChallengeValues& values);

}  // namespace kalvette
