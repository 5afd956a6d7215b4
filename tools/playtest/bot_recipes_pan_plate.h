#pragma once
// How the bot plays a pan-and-plate street, read from the street's role
// table: each main started on its raw tray and picked when cooked, each side
// from its tray, every dish built on a plate laid from the stack, the burnt
// mains thrown away. The drink, the appetizer and the dessert stay the
// street's own rows.

#include <vector>

#include "kitchen/pan_plate_roles.h"
#include "playtest/bot_recipes.h"

namespace playtest {

BotRecipes PanPlateBotRecipes(const kalvette::PanPlateRoles& roles, float panSeconds, std::vector<BotReady> ready);

}  // namespace playtest
