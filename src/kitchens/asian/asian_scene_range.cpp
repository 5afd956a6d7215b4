// The wok range right of the plates: a row of four woks for each main, tofu
// at the back, fish in the middle, steak in front, each wok on a burner of
// the range's picture.

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = asian_art;

namespace {

// The burners stand 80 apart.
constexpr float kRangeX = 900, kRangeY = 497;
constexpr float kColumns[4] = {780, 860, 940, 1020};
constexpr float kRows[3] = {427, 497, 571};

}  // namespace

void BuildAsianRange(AsianSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Range", At(kRangeX, kRangeY, -0.8f));
  Picture(body, parts.Sprite(art::kRange), 1);
  pan_plate_scene::Pans pans;
  for (int id = 0; id < pan_plate_scene::kPans; ++id)
    pans.at[static_cast<std::size_t>(id)] = {kColumns[id % 4], kRows[id / 4]};
  pans.scale = 0.5f;
  pans.panStem = std::string(art::kTofuPan);
  pans.steam = std::string(art::kSteam);
  pans.timerFace = std::string(art::kPanTimerFace);
  pans.timerHand = std::string(art::kPanTimerHand);
  pan_plate_scene::BuildPans(parts.manager, parts.kitchen, parts.Art(), pans);
  BuildAsianCooker(parts, body);
}

}  // namespace kalvette
