// The stations around the counter: the juice press at its left end (four
// glasses under its spouts, a lamp on top), the hot plate in front of it,
// the danish pastry stand at the front right and the bin in the corner.

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_stations.h"
#include "kitchens/breakfast/breakfast_storage_timer.h"

namespace kalvette {

using namespace scene_kit;
namespace art = breakfast_art;
namespace kit = pan_plate_scene;

namespace {

constexpr float kGlassXs[4] = {50, 92, 134, 176};  // under the press's spouts, and the hot plate's places
// The stand is drawn a little smaller, so its foot stays on the worktop.
constexpr float kDanishScale = 0.8f;

std::string S(std::string_view v) { return std::string(v); }

void BuildPress(BreakfastSceneParts& parts, platform::Node& root) {
  kit::Dispensers press;
  press.at = {112, 470};
  press.lamp = {112, 402};
  for (int i = 0; i < 4; ++i) press.cups[static_cast<std::size_t>(i)] = {kGlassXs[i], 546};
  press.cupBox = {Px(40), Px(80)};
  press.name = "Juice Press";
  press.cupName = "Juice Glass";
  press.bodyStem = S(art::kJuicer);
  press.emptyStem = S(art::kJuiceEmpty);
  press.fullStem = S(art::kJuiceFull);
  press.lampBusy = S(art::kLampRed);
  press.lampReady = S(art::kLampGreen);
  press.pour = {platform::Color::Hex(0xf7931e), platform::Color::Hex(0xffb347)};
  press.filling = &root.GetComponent<BreakfastStationRules>()->juice;
  kit::BuildDispensers(parts.manager, root, parts.Art(), press);
}

void BuildDanishStand(BreakfastSceneParts& parts, platform::Node& root) {
  kit::DessertStand stand;
  stand.at = {950, 650};
  stand.sprite = S(art::kDanishStand);
  stand.pieceStem = S(art::kDanish);
  for (int i = 0; i < 8; ++i) stand.pieces.push_back({-60 + 17 * static_cast<float>(i), 4});
  stand.box = {Px(150) / kDanishScale, Px(70) / kDanishScale};
  stand.shadow = S(art::kDanishShadow);
  stand.rules = &BreakfastDanishPastry();
  kit::BuildDessertStand(parts.manager, root, parts.Art(), stand).SetLocalScale(glm::vec3(kDanishScale));
}

// The hot plate's places are named "Storage1" to "Storage4": the digit tells
// how large a main lies there.
void BuildHotPlate(BreakfastSceneParts& parts, platform::Node& root) {
  kit::Warmer warmer;
  warmer.at = {112, 652};
  for (int i = 0; i < 4; ++i) warmer.slots[static_cast<std::size_t>(i)] = {kGlassXs[i], 652};
  warmer.slotBox = {Px(40), Px(56)};
  warmer.keptScale = 0.36f;
  warmer.firstNumber = 1;
  warmer.steam = S(art::kSteam);
  kit::BuildWarmer(parts.manager, root, parts.Art(), warmer);
  // A kept main notes how long it lay there before it was first touched.
  for (const auto& slot : parts.manager.storage)
    if (slot && slot->ChildCount() > 0) slot->Child(0)->AddComponent<StorageTimer>();
}

}  // namespace

void BuildBreakfastStations(BreakfastSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  root.AddComponent<BreakfastStationRules>();
  BuildPress(parts, root);
  BuildDanishStand(parts, root);
  BuildHotPlate(parts, root);
  kit::BuildBin(parts.manager, root, parts.Art(),
                {.at = {1225, 664}, .sprite = S(art::kDustbin), .box = {Px(96), Px(100)}});
  root.SetActive(true);
}

}  // namespace kalvette
