// The clay hearth on the left of the stall: a row of four comales for each
// main, quesadillas at the back, chicken steak in the middle, chimichangas in
// front.

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr float kGriddleX = 215, kGriddleY = 500;
constexpr float kColumns[4] = {71, 167, 263, 359};
constexpr float kRows[3] = {428, 500, 572};
constexpr int kPanOrder = 2;

}  // namespace

void BuildTexMexGriddle(TexMexSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Griddle Plate", At(kGriddleX, kGriddleY, -0.8f));
  Picture(body, parts.Sprite("griddle"), 1);
  pan_plate_scene::Pans comales;
  for (int id = 0; id < pan_plate_scene::kPans; ++id)
    comales.at[static_cast<std::size_t>(id)] = {kColumns[id % 4], kRows[id / 4]};
  comales.name = "Griddle";
  comales.panOrder = kPanOrder;
  pan_plate_scene::BuildPans(parts.manager, parts.kitchen, {parts.art}, comales);
  // A pan past the griddle's capacity stays hidden: its place shows it locked.
  // Up to nine comales can be locked at once, so their badges stay small: the
  // dimmed pans already say it, and a full grid of big padlocks buries the griddle.
  for (const auto& pan : parts.manager.fryingPan) LockedStandInFor(body, *pan, parts.Level("pan_", 0), kPanOrder, 16);
  BuildTexMexCooker(parts, body);
}

}  // namespace kalvette
