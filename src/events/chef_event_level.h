#pragma once
// What both chef events do when their level is restarted or left from the
// pause screen: a restart pays the mode's tickets again, and either way the
// level's likes and its result start afresh. Tickets already spent stay spent.

#include <functional>

#include "platform/node.h"
#include "state/stored.h"

namespace kalvette {

struct ChefLevelSide {
  const Stored<ScrambledA>* tickets;
  int* likesInLevel;
  bool* resultShown;  // the event's result has been shown for this level
};

const ChefLevelSide& ChefChallengeLevel();
const ChefLevelSide& CelebrityChefLevel();

// Pays `cost` tickets and restarts the level; short of tickets `openShop` runs and nothing is paid.
// Once a restart is paid (`tapped`), a further tap waits for the level.
void RestartEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const platform::Ref<platform::Node>& popup,
                       const std::function<void()>& openShop);
// Leaves the event level for the map.
void LeaveEventLevel(const ChefLevelSide& side, const platform::Ref<platform::Node>& popup,
                     const platform::Ref<platform::Node>& hud);

}  // namespace kalvette
