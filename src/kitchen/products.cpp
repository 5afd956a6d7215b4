#include "kitchen/products.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "analytics/facebook_manager.h"

namespace kalvette {

namespace {
// The record is mapped by field name: a field the entry lacks keeps its default.
int Field(const nlohmann::json& record, const char* name) {
  const auto it = record.find(name);
  return it == record.end() ? 0 : it->get<int>();
}
}  // namespace

void Products::ParseProductDetails(const std::string& jsonString) {
  const auto document = nlohmann::json::parse(jsonString);
  const auto& invite = document.at("Invite").at(0);
  if (!invite.is_object()) throw std::runtime_error("the first invite entry is not an object");
  FacebookManager::friendsNeeded = Field(invite, "invite_friend_count");
  FacebookManager::coinRewardedForInvite = Field(invite, "coin_reward");
  FacebookManager::gemRewardedForInvite = Field(invite, "gem_reward");
}

}  // namespace kalvette
