#pragma once
// The chef events' balancing documents: three lists of rows (one per player
// variant), each row a set of decimal numbers written as text. The first rows
// give the milestones, one row each; the first row alone gives the prices,
// lives, likes and, for the chef challenge, the event's street. The chef
// challenge reads three milestones, the celebrity-chef event ten.

#include <array>
#include <cstddef>
#include <string_view>

#include "analytics/swrve_variants.h"
#include "events/chef_event_ladder.h"

namespace kalvette {

template <std::size_t N>
struct ChefEventValues {
  static constexpr std::size_t kMilestones = N;
  std::array<int, N> milestoneCoins{};  // copied, never paid
  std::array<Milestone, N> milestones{};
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

using ChefChallengeValues = ChefEventValues<3>;
using CelebrityChefValues = ChefEventValues<10>;

// The list a variant reads.
std::string_view ChefChallengeVariantList(PlayerSuperChefVarient variant);
std::string_view CelebrityChefVariantList(PlayerQuilloEventVarient variant);

// Reads the list's rows into `values`, in the document's order. The read
// stops at the first value that is missing or not a decimal number (and at a
// street outside the game's): what was read before it is kept, the rest keeps
// what `values` held. False when the read stopped early. `cityField` names
// the first row's street, or is empty when the event's street is fixed.
template <std::size_t N>
bool ReadChefEventVariant(std::string_view document, std::string_view list, std::string_view cityField,
                          ChefEventValues<N>& values);

bool ReadChefChallengeVariant(std::string_view document, PlayerSuperChefVarient variant, ChefChallengeValues& values);
bool ReadCelebrityChefVariant(std::string_view document, PlayerQuilloEventVarient variant, CelebrityChefValues& values);

}  // namespace kalvette
