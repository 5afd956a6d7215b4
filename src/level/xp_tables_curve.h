#pragma once
// The player level curve built into the game: what each level needs and pays
// until a downloaded table replaces it.

#include "startup/upgrade_rows.h"

namespace kalvette {

PlayerXP BuiltInPlayerXP();

}  // namespace kalvette
