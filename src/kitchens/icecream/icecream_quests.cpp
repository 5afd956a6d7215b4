// How the daily quests speak of the street.

#include "kitchens/icecream/icecream_street.h"

namespace kalvette {

// Its desserts quest has wording of its own.
std::string_view IcecreamStreet::QuestTextKey(std::string_view key) const {
  return key == "questType4Desc4" ? "questType4Desc5" : key;
}

}  // namespace kalvette
