/*
 * Keeps a state disabled except between OnEnter and OnExit; entering shows the map's HUD and the
 * level's play area together, skipping either one whose state does not exist.
 */
#include "events/chef_event_screen_state.h"

#include "level/in_game_state.h"
#include "map/city_selection_state.h"
#include "shell/menu_system_nodes.h"

namespace kalvette {

void ChefEventScreenState::Register(StateID id) {
  stateID = id;
  SetEnabled(false);
}

void ChefEventScreenState::OnEnter() {
  SetEnabled(true);
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, true);
  if (InGameState* level = InGameState::instance()) SetShown(level->gamePlay, true);
}

void ChefEventScreenState::OnExit() { SetEnabled(false); }

}  // namespace kalvette
