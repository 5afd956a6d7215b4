/*
 * Turns a screen id into its log name through a table whose order must follow the enum's values.
 */
#include "shell/menu_state.h"

#include <array>

namespace kalvette {

std::string_view StateIDName(StateID id) {
  static constexpr std::array<std::string_view, 17> kNames = {
      "NullStateID",          "MainMenuState",    "CitySelectionState", "LevelSelectionState", "InGameState",
      "PauseMenuState",       "LevelResultState", "UpgradeMenuState",   "StoreMenuState",      "AchievementState",
      "ExteriorUpgradeState", "SlotMachineState", "CareerState",        "QuestUIState",        "SuperChefUIState",
      "QuilloEventUIState",   "CasinoState",
  };
  // A negative id becomes a huge index here, so the one bounds check covers it too.
  auto index = static_cast<std::size_t>(id);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace kalvette
