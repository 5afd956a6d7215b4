/*
 * These lookups turn the quest document's keywords into quest types and subtypes, and a subtype
 * back into its member name. Both tables are fixed at compile time and searched from the front, so
 * a lookup keeps no state and calls can come in any order. A word that is not in its table gives
 * the none value instead of an error.
 */
#include <array>
#include <utility>

#include "quests/daily_quest.h"

namespace kalvette {

namespace {

// The match is exact and case-sensitive: "dishes" is found, "Dishes" is not.
constexpr std::array<std::pair<std::string_view, e_QUEST_TYPE>, 11> kTypes = {{
    {"dishes", e_QUEST_TYPE::Dishes},
    {"beverages", e_QUEST_TYPE::Beverages},
    {"specialitems", e_QUEST_TYPE::SpecialItems},
    {"levels", e_QUEST_TYPE::CompleteLevels},
    {"serve", e_QUEST_TYPE::ServeCustomers},
    {"coins", e_QUEST_TYPE::CoinsCollect},
    {"tips", e_QUEST_TYPE::TipsCollect},
    {"stars", e_QUEST_TYPE::StarsCollect},
    {"citylevels", e_QUEST_TYPE::CityLevels},
    {"uniquelevels", e_QUEST_TYPE::UniqueLevels},
    {"upgrades", e_QUEST_TYPE::Upgrades},
}};

// Keyword and member name of every subtype but None, in number order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kSubTypes = {{
    {"levels", "Levels"},
    {"uniquelevels", "Unique_Levels"},
    {"uniquelevelswithoutlosingcustomers", "Levels_Without_Losing_Customers"},
    {"serve", "Customers"},
    {"specificcustomers_1", "Customer_1"},
    {"specificcustomers_2", "Customer_2"},
    {"specificcustomers_3", "Customer_3"},
    {"specificcustomers_4", "Customer_4"},
    {"specificcustomers_5", "Customer_5"},
    {"specificcustomers_6", "Customer_6"},
    {"stars", "Stars"},
    {"items", "Kitchen_Items"},
    {"appliances", "Kitchen_Appliances"},
    {"ingredients", "Kitchen_Ingredents"},
    {"exterior", "Exterior_Items"},
}};

}  // namespace

e_QUEST_TYPE QuestTypeFromKeyword(std::string_view keyword) {
  for (const auto& [word, type] : kTypes)
    if (word == keyword) return type;
  return e_QUEST_TYPE::none;
}

e_QUEST_SUB_TYPE QuestSubTypeFromKeyword(std::string_view keyword) {
  // The position gives the enum number, so "levels" at index 0 becomes 1 and "exterior" at index
  // 14 becomes 15. Inserting or reordering rows shifts the numbers that follow.
  for (std::size_t i = 0; i < kSubTypes.size(); ++i)
    if (kSubTypes[i].first == keyword) return static_cast<e_QUEST_SUB_TYPE>(i + 1);
  return e_QUEST_SUB_TYPE::None;
}

std::string_view SubTypeName(e_QUEST_SUB_TYPE subType) {
  const int n = static_cast<int>(subType);
  // Numbers outside 1 to 15 are caught before the index is formed.
  if (n < 1 || n > static_cast<int>(kSubTypes.size())) return "None";
  return kSubTypes[static_cast<std::size_t>(n - 1)].second;
}

}  // namespace kalvette
