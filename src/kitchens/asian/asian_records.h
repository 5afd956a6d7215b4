#pragma once
// What the noodle house keeps of its own play: every dish ever made here, in
// the order first made, each id followed by a comma ("194,189,"). Its count
// is the stored MakeEverySingleAsianDish.

#include "state/stored.h"

namespace kalvette::Global {

inline constexpr Stored<Text> itemIDAsiaStreat{"itemIDAsiaStreat", ""};

}  // namespace kalvette::Global
