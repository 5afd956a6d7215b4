// The induction range on the right of the galley: a row of four pans for
// each main, star steak at the back, the space crab in the middle, astro
// burritos in front; the owned cooker stands on its place.

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

// Callers pass the wisp sprite by value, and it is moved into the system here. SpaceSizzle below
// sets no sprite at all.
void SpaceSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  fx.sprite = std::move(wisp);
  fx.rateOverTime = 2.5f;
  fx.startLifetime = {1.0f, 1.4f};
  fx.startSpeed = {0.3f, 0.5f};
  fx.startSize = {0.3f, 0.45f};
  fx.spread = 14;
  fx.radius = 0.18f;
  // Alpha climbs from 0 to 0.85 over the first quarter of a wisp's life and falls back to 0 by its
  // end, so wisps never pop in or out. A wisp living 1.2 seconds is at its thickest at 0.3.
  fx.colorOverLifetime = {{0, platform::Color{0.85f, 0.95f, 1, 0}},
                          {0.25f, platform::Color{0.85f, 0.95f, 1, 0.85f}},
                          {1, platform::Color{0.85f, 0.95f, 1, 0}}};
}

void SpaceSizzle(platform::ParticleSystem& fx) {
  fx.rateOverTime = 7;
  fx.startLifetime = {0.3f, 0.5f};
  fx.startSpeed = {0.1f, 0.3f};
  fx.startSize = {0.06f, 0.12f};
  fx.startColor = {platform::Color::Hex(0xc7a6ff), platform::Color::Hex(0x7ff3e6)};
  fx.spread = 180;
  fx.radius = 0.4f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

namespace {

// The range's centre is the middle of the pan grid: (930 + 1206) / 2 = 1068, and 495 is the middle
// row. BuildSpaceCooker repeats this centre, the three rows and the outer columns as its own
// numbers, so move both together.
constexpr float kRangeX = 1068, kRangeY = 495;
constexpr float kColumns[4] = {930, 1022, 1114, 1206};
constexpr float kRows[3] = {420, 495, 570};
constexpr std::string_view kPanStems[3] = {art::kStarSteakPan, art::kSpaceCrabPan, art::kAstroBurritoPan};

pan_plate_scene::Pans Layout() {
  pan_plate_scene::Pans pans;
  // Pan ids run along a row first, four to a main: id 6 gives column 2 and row 1, so {1114, 495}.
  // The tables hold twelve places, so kPans above 12 would read past kRows.
  for (int id = 0; id < pan_plate_scene::kPans; ++id)
    pans.at[static_cast<std::size_t>(id)] = {kColumns[id % 4], kRows[id / 4]};
  pans.scale = 0.6f;
  pans.name = "Induction Pan";
  // One stem serves all twelve pans here; the picture sets for each main go to the manager in
  // BuildSpaceRange.
  pans.panStem = art::kStarSteakPan;
  pans.steam = art::kSteam;
  pans.timerFace = art::kPanTimerFace;
  pans.timerHand = art::kPanTimerHand;
  return pans;
}

}  // namespace

void BuildSpaceRange(SpaceSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Induction Range", At(kRangeX, kRangeY, -0.8f));
  Picture(body, parts.art.Sprite(art::kRange), 1);
  pan_plate_scene::BuildPans(parts.manager, parts.kitchen, parts.art, Layout());
  // Group k is row k of the grid, so kPanStems must keep the order of the rows and of the mains.
  for (int k = 0; k < 3; ++k)
    parts.manager.groupPanSprites[static_cast<std::size_t>(k)] = parts.art.Levels(kPanStems[k]);
  BuildSpaceCooker(parts, body);
}

}  // namespace kalvette
