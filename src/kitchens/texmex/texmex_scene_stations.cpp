// The stations around the worktop: the aguas frescas stand right of the
// serving bar (two glass jars, two taps each, a glass under every tap), the
// churros crate at the front left, the food warmer beside the bin.

#include <string>

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"
#include "kitchens/texmex/texmex_stations.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr float kBlenderX = 1000, kBlenderY = 482;
constexpr float kCupXs[4] = {933, 977, 1023, 1067};  // under the jars' taps
constexpr float kCupY = 540, kCupScale = 0.8f;
constexpr float kLampX = 1000, kLampY = 400;  // the little lantern between the jars
// The churro basket and its dip stand at the left end of the front row, a
// little smaller than drawn, so the plate stack beside it stands apart.
constexpr float kChurrosX = 74, kChurrosY = 656, kChurrosScale = 0.92f;
constexpr float kChurrosXs[8] = {-56, -40, -24, -8, 8, 24, 40, 56};
// The churros fan out in their dish, each at its own lean, so the row reads
// as a heap of sweets and not as a fence of sticks.
constexpr float kChurroTilts[8] = {30, 20, 8, 24, 2, 14, -4, 10};
constexpr float kWarmerX = 980, kWarmerY = 652;
// A kept main is drawn no wider than its pane, so it stays behind its glass.
constexpr float kSlotXs[4] = {914, 958, 1002, 1046};
constexpr float kKeptScale = 0.34f;
constexpr float kBinX = 1222, kBinY = 664;
constexpr int kPieceOrder = 6;  // the churros, as the shared stand draws its pieces

pan_plate_scene::Dispensers Blender(const TexMexStationRules& rules) {
  pan_plate_scene::Dispensers jars;
  jars.at = {kBlenderX, kBlenderY};
  jars.lamp = {kLampX, kLampY};
  for (int spout = 0; spout < 4; ++spout) jars.cups[static_cast<std::size_t>(spout)] = {kCupXs[spout], kCupY};
  jars.cupScale = kCupScale;
  jars.name = "Blender";
  jars.cupName = "Smoothie Glass";
  jars.bodyStem = "blender_";
  jars.emptyStem = "smoothieEmpty_";
  jars.fullStem = "smoothieFull_";
  jars.pour = {platform::Color::Hex(0xf05a78), platform::Color::Hex(0xff8aa0)};
  jars.filling = &rules.smoothie;
  return jars;
}

pan_plate_scene::DessertStand Churros() {
  pan_plate_scene::DessertStand dish;
  dish.at = {kChurrosX, kChurrosY};
  dish.scale = kChurrosScale;
  dish.sprite = "churrosTray";
  dish.pieceStem = "churros_";
  for (int place = 0; place < 8; ++place) {
    dish.pieces.push_back({kChurrosXs[place], 4});
    dish.tilts.push_back(kChurroTilts[place]);
  }
  dish.pieceName = "Churro";
  dish.shadow = "churrosShadow";
  dish.shadowDrop = 26;  // at the foot of a standing churro
  dish.rules = &TexMexChurros();
  return dish;
}

pan_plate_scene::Warmer Warmer() {
  pan_plate_scene::Warmer warmer;
  warmer.at = {kWarmerX, kWarmerY};
  for (int i = 0; i < 4; ++i) warmer.slots[static_cast<std::size_t>(i)] = {kSlotXs[i], kWarmerY};
  warmer.keptScale = kKeptScale;
  warmer.firstNumber = 0;
  return warmer;
}

}  // namespace

void BuildTexMexStations(TexMexSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  const auto& rules = root.AddComponent<TexMexStationRules>();
  const pan_plate_scene::Art art{parts.art};
  pan_plate_scene::BuildDispensers(parts.manager, root, art, Blender(rules));
  platform::Node& churros = pan_plate_scene::BuildDessertStand(parts.manager, root, art, Churros());
  // The chocolate cup in front of the dish says what the sticks are.
  Picture(Child(churros, "Dip", {Px(60), -Px(18), -0.08f}), parts.Sprite("churrosDip"), kPieceOrder + 1);
  pan_plate_scene::BuildWarmer(parts.manager, root, art, Warmer());
  pan_plate_scene::BuildBin(parts.manager, root, art, {.at = {kBinX, kBinY}});
  root.SetActive(true);
}

}  // namespace kalvette
