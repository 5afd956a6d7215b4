#pragma once
// One live coin offer of the store's cascade, as the server publishes it: a
// pack of 10 coins doubled, shown at once to every player, ending at `endDate`
// ("-1": it runs its own seven days).

#include <string>

#include <nlohmann/json.hpp>

namespace kalvette::testing {

inline nlohmann::json CoinOffer(const std::string& endDate) {
  return {{"id", "deal"},
          {"priority", "0"},
          {"minLevel", "0"},
          {"maxCount", "3"},
          {"startDate", "-1"},
          {"endDate", endDate},
          {"validDays", "7"},
          {"frequency", "-1"},
          {"type", "coin"},
          {"popUpId", "-1"},
          {"showPopUp", "false"},
          {"skuName", "deal"},
          {"price", "$1.99"},
          {"coinRewarded", "10"},
          {"gemRewarded", "0"},
          {"offerCoinMultipier", "2"},
          {"offerGemMultipier", "1"},
          {"offerCoinRewarded", "0"},
          {"offerGemRewarded", "0"},
          {"offerPercent", "0"},
          {"showCount", "false"},
          {"showTimer", "true"}};
}

}  // namespace kalvette::testing
