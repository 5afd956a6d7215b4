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

// A street's pictures (its kitchen in play, its level map, its exterior): its
// own `shots_<street>.cpp` adds them as the program starts, and they follow the
// shared ones street by street. It returns true so that the file can:
// `const bool added = AddStreetShots(city, KitchenShots);`.
bool AddStreetShots(int city, std::vector<ShotPlan> (*shots)());
// The cities whose own file added pictures, by city.
std::vector<int> PicturedStreets();

// One of `count` shares of the pictures: every count-th from the index-th (from 1), so that
// the pictures of one feature, which take alike long, are spread over the shares.
struct ShotPart {
  int index = 1;
  int count = 1;
};

// Takes every picture into folder (a fresh game for each), checking each screen.
bool TakeShots(const DriverOptions& options, const std::filesystem::path& folder, std::ostream& out,
               const std::string& only = {}, ShotPart part = {});

// Drags an item from one node onto another in the kitchen, letting go as far
// below the target as a held item rides above the finger; false when either is not in sight.
bool DragOnto(Driver& d, const std::string& from, const std::string& to, std::string* error);

// The menu scene loaded afresh, to open on the city map, and `seconds` of
// play for it to come up.
void LoadCityMap(Driver& d, double seconds);

// What is wrong on the current screen (clipped text, missing glyphs or sprites).
std::vector<std::string> ScreenProblems();

}  // namespace playtest
