/*
 * Pairs the variant enumerations with compile-time tables of their member names, so that a name
 * and a value can be turned into each other through the position they share. No member is given an
 * explicit number, so a value cast to its integer is the index of its own name. The primary
 * template is declared but not defined: using it with an enumeration that has no table fails to
 * compile. A member added, removed or moved needs the same change in its table, at the same place.
 */
#pragma once
// The variants the remote switches choose between. The service names them by
// member name, so each enumeration keeps a table of its names in order.

#include <array>
#include <optional>
#include <string_view>

namespace kalvette {

// Has no table of names below, and neither has PartyBus_Variant_Type, so VariantNames cannot be
// used with these two.
enum class IAP_type { case_Only_1_D, case_1_3_D, case_none };
enum class PartyBus_Variant_Type { oldPartyBus, PartyBus_With_Ads, PartyBus_WithOut_LevelUp, PartyBus_Disabled };
enum class LevelCompleteAdBoosterType {
  var_zbk_50percentcoin_ad_onforall,
  var_zbk_50percentcoin_ad_offforpayer,
  var_zbk_50percentcoin_ad_offforall,
};
enum class StarterPackType { var_no_starter_pack, var_old_starter_pack, var_new_starter_pack };
enum class StarterPackSkuSet { var_escalating_combo_pack, var_large_combo_pack };
enum class StarCollectEventNumbers { variant_a, variant_b, variant_c };
enum class RateUsVariantNew { var_rate_us_old_flow, var_rate_us_no_reward, var_rate_us_with_reward };
enum class XpRebalancingVariant { variant_a, variant_b, variant_c };
enum class PlayerSuperChefVarient { varient_a, varient_b, varient_c };
enum class PlayerQuilloEventVarient { variant_a, variant_b, variant_c };

// Member names by enumeration, in member order.
template <typename E>
struct VariantNames;
template <>
struct VariantNames<LevelCompleteAdBoosterType> {
  // For example, var_zbk_50percentcoin_ad_offforpayer has the value 1 and its text is names[1].
  static constexpr std::array<std::string_view, 3> names = {"var_zbk_50percentcoin_ad_onforall",
                                                            "var_zbk_50percentcoin_ad_offforpayer",
                                                            "var_zbk_50percentcoin_ad_offforall"};
};
template <>
struct VariantNames<StarterPackType> {
  static constexpr std::array<std::string_view, 3> names = {"var_no_starter_pack", "var_old_starter_pack",
                                                            "var_new_starter_pack"};
};
template <>
struct VariantNames<StarterPackSkuSet> {
  static constexpr std::array<std::string_view, 2> names = {"var_escalating_combo_pack", "var_large_combo_pack"};
};
template <>
struct VariantNames<StarCollectEventNumbers> {
  // Two other enumerations below use these same three texts, so a name identifies a variant only
  // together with its enumeration type.
  static constexpr std::array<std::string_view, 3> names = {"variant_a", "variant_b", "variant_c"};
};
template <>
struct VariantNames<RateUsVariantNew> {
  static constexpr std::array<std::string_view, 3> names = {"var_rate_us_old_flow", "var_rate_us_no_reward",
                                                            "var_rate_us_with_reward"};
};
template <>
struct VariantNames<XpRebalancingVariant> {
  static constexpr std::array<std::string_view, 3> names = {"variant_a", "variant_b", "variant_c"};
};
template <>
struct VariantNames<PlayerSuperChefVarient> {
  // Spelled as the members are: "variant_a" would not match here.
  static constexpr std::array<std::string_view, 3> names = {"varient_a", "varient_b", "varient_c"};
};
template <>
struct VariantNames<PlayerQuilloEventVarient> {
  static constexpr std::array<std::string_view, 3> names = {"variant_a", "variant_b", "variant_c"};
};

}  // namespace kalvette
