#pragma once
// The player's profile at the live-operations service: property names (the
// member name is what is sent) and the currencies of purchase records.

#include <array>
#include <string_view>

namespace kalvette {

enum class SwrveUserProperties : int {
  wallet_gc,
  wallet_pc,
  age,
  total_revenue,
  total_sales,
  total_ads_watched,
  total_offers_completed,
  total_sessions,
  xp_level,
  total_levels_cleared,
  total_locations_bought,
  total_locations_cleared,
  total_quests_cleared,
  total_parties_completed,
  fb_login_status,
  predicted_non_buyer,
};

inline constexpr std::array<std::string_view, 16> kUserPropertyNames = {
    "wallet_gc",
    "wallet_pc",
    "age",
    "total_revenue",
    "total_sales",
    "total_ads_watched",
    "total_offers_completed",
    "total_sessions",
    "xp_level",
    "total_levels_cleared",
    "total_locations_bought",
    "total_locations_cleared",
    "total_quests_cleared",
    "total_parties_completed",
    "fb_login_status",
    "predicted_non_buyer",
};

inline constexpr std::string_view UserPropertyName(SwrveUserProperties p) {
  return kUserPropertyNames[static_cast<int>(p)];
}

enum class SwrveCurrency : int { Coin, Gem };

inline constexpr std::string_view CurrencyName(SwrveCurrency c) { return c == SwrveCurrency::Coin ? "Coin" : "Gem"; }

}  // namespace kalvette
