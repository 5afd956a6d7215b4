#pragma once
// Pictures of every screen and popup. Each feature adds the screens it owns to
// the table; taking them fails on clipped text, a missing glyph, text key or
// sprite.

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

struct ShotPlan {
  std::string name;  // the picture's file name, without .png
  // Reaches the screen from a fresh start; false with an error when it cannot.
  std::function<bool(Driver&, std::string*)> reach;
};

const std::vector<ShotPlan>& AllShots();

// Takes every picture into folder (a fresh game for each), checking each screen.
bool TakeShots(const DriverOptions& options, const std::filesystem::path& folder, std::ostream& out,
               const std::string& only = {});

// What is wrong on the current screen (clipped text, missing glyphs or sprites).
std::vector<std::string> ScreenProblems();

// A held item rides above the finger: a drag from one named object lets go that
// far below the other, so the item lands on it.
bool DragOnto(Driver& d, const std::string& from, const std::string& to, std::string* error);

}  // namespace playtest
