#pragma once
// What the pictures of a level and of the upgrade screens share, for a
// street's own shot file: a street's scene entered on a level, the kitchen's
// rows set, and the upgrade screens of a player some way into the first street.

#include <functional>
#include <string>
#include <vector>

#include "playtest/shots.h"
#include "shell/menu_state.h"
#include "startup/level_data.h"

namespace playtest {

// A street entered to play a level, as the level map leaves it; behind the
// curtain, it stays closed until the level screen opens it.
bool EnterLevel(Driver& d, bool behindCurtain, std::string* error, int city = 0);

// A street's level `number` entered and started (the first street's unless
// `city` names another), the goal panel gone; the level's customers are
// replaced by these when given.
bool PlayingLevel(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>* customers,
                  std::string* error, int city = 0);
// A tap, then the moment the kitchen takes to answer it.
bool TapAndWait(Driver& d, const std::string& node, std::string* error);

// Every kitchen row of a street at one level (3 is the top, as a player who bought them all).
void UpgradesAt(int city, int at);
void TopUpgrades(int city = 0);

// A screen of the menu scene opened for a player some way into the first
// street, `before` setting more up first and `after` touching it once open.
ShotPlan OnUpgrades(std::string name, kalvette::StateID screen, std::function<void(Driver&)> before,
                    std::function<void(Driver&)> after = {});

// A tap whose failure the picture shows.
bool TapOrFail(Driver& d, const std::string& node);

}  // namespace playtest
