// The stations around the worktop: the neutron zing machine against the
// left wall (four glasses under its nozzles) with the kabab grill below it,
// the churros stand and the food warmer in the front row, and the recycler at
// the front right.

#include <string>

#include "appliances/dessert_stand.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"
#include "kitchens/space/space_stations.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;
namespace kit = pan_plate_scene;

namespace {

constexpr int kPieceOrder = 6;

kit::Dispensers ZingLayout(const SpaceStationRules& rules) {
  kit::Dispensers zing;
  zing.at = {135, 440};
  zing.lamp = {135, 384};
  zing.cups = {{{66, 478}, {112, 478}, {158, 478}, {204, 478}}};
  zing.cupBox = {0.46f, 0.8f};
  zing.name = "Zing Machine";
  zing.cupName = "Zing Glass";
  zing.bodyStem = art::kZingMachine;
  zing.emptyStem = art::kZingEmpty;
  zing.fullStem = art::kZingFull;
  zing.lampBusy = art::kLampBusy;
  zing.lampReady = art::kLampReady;
  zing.pour = {platform::Color::Hex(0x3ff2c8), platform::Color::Hex(0xb58cff)};
  zing.filling = &rules.zing;
  return zing;
}

// Each glass stands on its shadow.
void GlassShadows(const kit::Art& pictures, platform::Node& machine) {
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node* stand = machine.Find("Spout" + std::to_string(spout));
    if (!stand) continue;
    platform::Node& shadow = Child(*stand, "Shadow", {0, -Px(34), 0.02f});
    Picture(shadow, pictures.Sprite(art::kGlassShadow), 5);
  }
}

// The grill under the zing machine, two racks deep: the raw skewers' tray in
// the top left cell, the five cooked places in the others, every skewer lying
// on the bars. The grill is drawn at two thirds and shown half as large again,
// so both racks cost the atlas no more than one did. Its right edge stops
// short of the plate stack; every tap target is a finger wide and none
// reaches another.
kit::Appetizer GrillLayout(const kit::Art& pictures) {
  kit::Appetizer grill;
  grill.at = {124, 622};
  grill.scale = 1.5f;
  grill.name = "Kabab Grill";
  grill.bodyStem = art::kKababGrill;
  grill.busyStem = art::kKababGrillHot;
  grill.rawAt = {48, 585};
  grill.rawScale = 0.8f;
  grill.rawStem = art::kKababRaw;
  grill.places = {{124, 585}, {200, 585}, {48, 660}, {124, 660}, {200, 660}};
  grill.placeScale = 0.8f;
  grill.pieceScale = 1;
  grill.pieceRise = 6;
  grill.placeName = "Kabab Rack";
  grill.placeSprite = art::kKababStand;
  grill.pieceStem = art::kKabab;
  grill.finger = {74, 66};
  grill.drawLock = [&pictures](platform::Node& cover) { SpaceLockedLook(pictures, cover); };
  grill.steam = art::kSteam;
  grill.product = &SpaceKababBatch();
  return grill;
}

kit::DessertStand ChurrosLayout() {
  kit::DessertStand churros;
  churros.at = {655, 652};
  churros.sprite = art::kChurrosStand;
  churros.pieceStem = art::kChurros;
  // Four on each of the stand's two shelves, lower row first, so no cube hides another.
  for (float y : {12, 70}) {
    for (float x : {-48, -16, 16, 48}) churros.pieces.push_back({x, y});
  }
  churros.rules = &SpaceChurros();
  return churros;
}

// Each place of the stand keeps its shadow once its piece is taken.
void ChurrosShadows(const kit::Art& pictures, platform::Node& stand) {
  auto* churros = stand.GetComponent<SpecialItem2>();
  if (!churros) return;
  for (int place = 0; place < Global::kFullDessertStand; ++place) {
    platform::Node* piece = stand.Find("Piece" + std::to_string(place));
    if (!piece) continue;
    const glm::vec3 at = piece->LocalPosition();
    platform::Node& shadow = Child(stand, "Shadow" + std::to_string(place), {at.x, at.y - Px(6), -0.04f});
    Picture(shadow, pictures.Sprite(art::kChurrosShadow), kPieceOrder - 1);
    shadow.SetActive(false);
    churros->shadowObj.emplace_back(&shadow);
  }
}

kit::Warmer WarmerLayout() {
  kit::Warmer warmer;
  warmer.at = {830, 652};
  // A kept main is drawn no wider than its cell, so it stays inside the warmer.
  warmer.slots = {{{770, 652}, {810, 652}, {850, 652}, {890, 652}}};
  warmer.keptScale = 0.32f;
  warmer.firstNumber = 0;
  warmer.steam = art::kSteam;
  return warmer;
}

}  // namespace

void BuildSpaceStations(SpaceSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  auto& rules = root.AddComponent<SpaceStationRules>();
  GlassShadows(parts.art, kit::BuildDispensers(parts.manager, root, parts.art, ZingLayout(rules)));
  ChurrosShadows(parts.art, kit::BuildDessertStand(parts.manager, root, parts.art, ChurrosLayout()));
  kit::BuildWarmer(parts.manager, root, parts.art, WarmerLayout());
  kit::BuildBin(parts.manager, root, parts.art,
                {.at = {1228, 656}, .sprite = std::string(art::kDustbin), .box = {0.9f, 1.0f}});
  root.SetActive(true);
  platform::Node& grill = kit::BuildAppetizer(parts.manager, parts.kitchen, parts.art, GrillLayout(parts.art));
  // The kit's steam rises from over a one-rack appliance; this grill is two
  // racks deep, so its steam starts between them and fades inside the frame
  // rather than over the zing glasses.
  if (platform::Node* boil = grill.Find("Boil")) boil->SetLocalPosition({0, 0, boil->LocalPosition().z});
}

}  // namespace kalvette
