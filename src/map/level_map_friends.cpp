// The level map files its street's friends into the career screen's lists.

#include "analytics/facebook_manager.h"
#include "map/career_state.h"
#include "map/level_selection.h"
#include "state/run_context.h"

namespace kalvette {

void LevelSelection::SetFriendUI() {
  CareerState::ClearPlayerLists();
  for (const FriendRef& player : FacebookManager::FriendsOfCity(Global::cityID)) {
    if (player) SortPlayerListAccordingToLevelReached(player->levelReached, player);
  }
  SetFriendPictures();
}

void LevelSelection::SortPlayerListAccordingToLevelReached(int levelReached, const FriendRef& player) {
  CareerState::SortPlayerListAccordingToLevelReached(levelReached, player);
}

}  // namespace kalvette
