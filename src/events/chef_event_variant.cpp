#include "events/chef_event_variant.h"

#include <charconv>
#include <string>

#include "platform/log.h"
#include "platform/outside_json.h"

namespace kalvette {

namespace {

using Json = nlohmann::json;

// The streets the event can be played in, 0 to 16.
constexpr int kEventStreets = 17;

// The field of a row as a number, or nothing.
std::optional<int> Number(const Json& rows, std::size_t row, const char* field) {
  if (row >= rows.size() || !rows[row].is_object()) return std::nullopt;
  auto it = rows[row].find(field);
  if (it == rows[row].end() || !it->is_string()) return std::nullopt;
  const std::string& text = it->get_ref<const std::string&>();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view ChefChallengeVariantList(PlayerSuperChefVarient variant) {
  switch (variant) {
    case PlayerSuperChefVarient::varient_b:
      return "SuperChef_VarientB";
    case PlayerSuperChefVarient::varient_c:
      return "SuperChef_VarientC";
    case PlayerSuperChefVarient::varient_a:
      break;
  }
  return "SuperChef_VarientA";
}

bool ReadChefChallengeVariant(std::string_view document, PlayerSuperChefVarient variant, ChefChallengeValues& v) {
  const Json doc = platform::ParseOutsideJson(document);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto list = doc.find(std::string(ChefChallengeVariantList(variant)));
  if (list == doc.end() || !list->is_array() || list->size() < 3) return false;
  const Json& rows = *list;

  struct Take {
    std::size_t row;
    const char* field;
    int* into;
  };
  std::vector<Take> order;
  for (std::size_t k = 0; k < 3; ++k) order.push_back({k, "CoinReward", &v.milestoneCoins[k]});
  for (std::size_t k = 0; k < 3; ++k) order.push_back({k, "GemsReward", &v.milestones[k].gems});
  for (std::size_t k = 0; k < 3; ++k) order.push_back({k, "LikesRequired", &v.milestones[k].likesRequired});
  const Take firstRow[] = {
      {0, "TicketIAPGemCost1", &v.packGems[0]},
      {0, "TicketIAPGemCost2", &v.packGems[1]},
      {0, "TicketIAPGemCost3", &v.packGems[2]},
      {0, "TicketIAPTicketPack1", &v.packTickets[0]},
      {0, "TicketIAPTicketPack2", &v.packTickets[1]},
      {0, "TicketIAPTicketPack3", &v.packTickets[2]},
      {0, "TicketCost1x", &v.ticketCost[0]},
      {0, "TicketCost2x", &v.ticketCost[1]},
      {0, "TicketCost3x", &v.ticketCost[2]},
      {0, "MaxStrike", &v.maxStrike},
      {0, "LikesPerCustomer", &v.likesPerCustomer},
      {0, "TastyPastryCost", &v.pastryRefillCost},
      {0, "NoBurnCost", &v.noBurnCost},
      {0, "ExtraLifeCost", &v.extraLifeCost},
      {0, "ExtraLifeBoosterDuration", &v.extraLifeLives},
      {0, "TastyPastryDuration", &v.pastrySeconds},
      {0, "TicketsPerNormalLevel", &v.ticketsPerNormalLevel},
      {0, "SuperChefCityID", &v.city},
  };
  order.insert(order.end(), std::begin(firstRow), std::end(firstRow));
  for (const Take& take : order) {
    std::optional<int> value = Number(rows, take.row, take.field);
    // A street the game does not have would send the event level nowhere.
    if (value && take.into == &v.city && (*value < 0 || *value >= kEventStreets)) value.reset();
    if (!value) {
      platform::LogWarning("chef challenge: the variant's {} of row {} is not a number", take.field, take.row);
      return false;
    }
    *take.into = *value;
  }
  return true;
}

}  // namespace kalvette
