// The steel range right of the plates: a row of four pans for each main,
// eggs at the back, bacon in the middle, sausages in front, each pan on a
// burner of the range's picture.

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;

// Spits of hot fat around a main while it fries.
void BreakfastSizzle(platform::ParticleSystem& fx) {
  fx.rateOverTime = 8;
  fx.startLifetime = {0.25f, 0.45f};
  fx.startSpeed = {0.15f, 0.35f};
  fx.startSize = {0.05f, 0.1f};
  fx.startColor = {platform::Color{1, 0.96f, 0.8f, 0.9f}, platform::Color{1, 1, 1, 0.9f}};
  fx.spread = 180;
  fx.radius = 0.38f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

namespace {

// The burners stand 80 apart.
constexpr float kRangeX = 900, kRangeY = 497;
constexpr float kColumns[4] = {780, 860, 940, 1020};
constexpr float kRows[3] = {427, 497, 571};

}  // namespace

void BuildBreakfastRange(BreakfastSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Range", At(kRangeX, kRangeY, -0.8f));
  Picture(body, parts.Sprite(art::kRange), 1);
  pan_plate_scene::Pans pans;
  for (int id = 0; id < pan_plate_scene::kPans; ++id)
    pans.at[static_cast<std::size_t>(id)] = {kColumns[id % 4], kRows[id / 4]};
  pans.scale = 0.5f;
  pans.panStem = std::string(art::kEggPan);
  pans.steam = std::string(art::kSteam);
  pans.timerFace = std::string(art::kPanTimerFace);
  pans.timerHand = std::string(art::kPanTimerHand);
  pan_plate_scene::BuildPans(parts.manager, parts.kitchen, parts.Art(), pans);
  BuildBreakfastCooker(parts, body);
}

}  // namespace kalvette
