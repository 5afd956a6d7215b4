/*
 * Reads one variant's event values from a JSON document into ChefEventValues. Each event's reader
 * picks the list for the player's variant and says whether a city is read, then hands over to one
 * template sized by the number of milestones. The template turns the wanted fields into a table of
 * row, name and target and works through it in order. The first unusable field ends the read with
 * false; targets earlier in the table have then been written already.
 */
#include "events/chef_event_variant.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/outside_json.h"

namespace kalvette {

namespace {

using Json = nlohmann::json;

// The streets the event can be played in, 0 to 16.
constexpr int kEventStreets = 17;

// The field of a row as a number, or nothing.
std::optional<int> Number(const Json& rows, std::size_t row, const char* field) {
  // A missing row or one that is not an object gives nothing, just as a missing field does.
  if (row >= rows.size() || !rows[row].is_object()) return std::nullopt;
  auto it = rows[row].find(field);
  // Numbers are expected as JSON strings: "25" is taken, a bare 25 is not.
  if (it == rows[row].end() || !it->is_string()) return std::nullopt;
  const std::string& text = it->get_ref<const std::string&>();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number. from_chars would accept "12x" as 12, so the end is
  // checked too; " 5", "+5", "2.5" and values too large for an int are also refused, while "-3"
  // passes.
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
    // Variant a shares the final return with any value outside the enum's names, so a list name
    // always comes back.
    case PlayerSuperChefVarient::varient_a:
      break;
  }
  return "SuperChef_VarientA";
}

std::string_view CelebrityChefVariantList(PlayerQuilloEventVarient variant) {
  switch (variant) {
    case PlayerQuilloEventVarient::variant_b:
      return "QuilloEvent_VarientB";
    case PlayerQuilloEventVarient::variant_c:
      return "QuilloEvent_VarientC";
    case PlayerQuilloEventVarient::variant_a:
      break;
  }
  return "QuilloEvent_VarientA";
}

// N is the number of milestones, and each takes one row of the list.
template <std::size_t N>
bool ReadChefEventVariant(std::string_view document, std::string_view listName, std::string_view cityField,
                          ChefEventValues<N>& v) {
  const Json doc = platform::ParseOutsideJson(document);
  if (doc.is_discarded() || !doc.is_object()) return false;
  auto list = doc.find(std::string(listName));
  // Rows beyond the first N are ignored; fewer than N refuse the list before anything is written.
  if (list == doc.end() || !list->is_array() || list->size() < N) return false;
  const Json& rows = *list;

  struct Take {
    std::size_t row;
    std::string field;
    int* into;
  };
  // The milestones' fields come from their own rows, row 0 being milestone 1. Values that hold for
  // the whole event are read from row 0 alone.
  std::vector<Take> order;
  for (std::size_t k = 0; k < N; ++k) order.push_back({k, "CoinReward", &v.milestoneCoins[k]});
  for (std::size_t k = 0; k < N; ++k) order.push_back({k, "GemsReward", &v.milestones[k].gems});
  for (std::size_t k = 0; k < N; ++k) order.push_back({k, "LikesRequired", &v.milestones[k].likesRequired});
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
  };
  order.insert(order.end(), std::begin(firstRow), std::end(firstRow));
  // With an empty field name the city is not read, and v.city stays as the caller set it.
  if (!cityField.empty()) order.push_back({0, std::string(cityField), &v.city});
  // A city out of range is turned into no value and so fails like an unreadable field: 16 is
  // taken, 17 ends the read.
  for (const Take& take : order) {
    std::optional<int> value = Number(rows, take.row, take.field.c_str());
    // A street the game does not have would send the event level nowhere.
    if (value && take.into == &v.city && (*value < 0 || *value >= kEventStreets)) value.reset();
    if (!value) {
      platform::LogWarning("chef event: the variant's {} of row {} is not a number", take.field, take.row);
      return false;
    }
    *take.into = *value;
  }
  return true;
}

// The template's body is only in this source file, so each size used elsewhere has to be
// instantiated here; another number of milestones would not link without its own line.
template bool ReadChefEventVariant<3>(std::string_view, std::string_view, std::string_view, ChefEventValues<3>&);
template bool ReadChefEventVariant<10>(std::string_view, std::string_view, std::string_view, ChefEventValues<10>&);

bool ReadChefChallengeVariant(std::string_view document, PlayerSuperChefVarient variant, ChefChallengeValues& v) {
  return ReadChefEventVariant(document, ChefChallengeVariantList(variant), "SuperChefCityID", v);
}

bool ReadCelebrityChefVariant(std::string_view document, PlayerQuilloEventVarient variant, CelebrityChefValues& v) {
  // No city field is named, so this event's city is left to the caller.
  return ReadChefEventVariant(document, CelebrityChefVariantList(variant), "", v);
}

}  // namespace kalvette
