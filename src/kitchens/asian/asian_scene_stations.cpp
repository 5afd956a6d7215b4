// The stations around the counter: the tea pots at its left end (four
// glasses under their spouts, a lamp on top), the warmer in front of them
// showing the bowls it could keep, the pudding stand at the front right and
// the bin in the corner.

#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"
#include "kitchens/asian/asian_stations.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

using namespace scene_kit;
namespace art = asian_art;
namespace kit = pan_plate_scene;

namespace {

constexpr float kGlassXs[4] = {50, 92, 134, 176};  // under the pots' spouts, and the warmer's places
// The stand is drawn a little smaller, so its foot stays on the worktop.
constexpr float kPuddingScale = 0.8f;

std::string S(std::string_view v) { return std::string(v); }

// The tea runs from the pot's spout down into the glass; a full glass
// steams, and so does the pot's lid above it.
void DressPot(AsianSceneParts& parts, platform::Node& spout) {
  if (platform::Node* pour = spout.Find("Pour"))
    if (auto* stream = pour->GetComponent<platform::ParticleSystem>()) {
      pour->SetLocalPosition({Px(23), Px(76), -0.1f});
      stream->rateOverTime = 30;
      stream->startLifetime = 0.3f;
      stream->startSpeed = 1.45f;
      stream->startSize = {0.05f, 0.07f};
      stream->direction = {-0.45f, -0.89f};
      stream->spread = 2;
    }
  platform::Node* glassSteam = spout.Find("Frost");
  auto* steam = glassSteam ? glassSteam->GetComponent<platform::ParticleSystem>() : nullptr;
  if (!steam) return;
  kit::PanSteam(*steam, parts.Art().Sprite(art::kSteam));
  steam->playOnAwake = true;
  steam->rateOverTime = 2;
  steam->startSize = {0.16f, 0.26f};
  steam->radius = 0.06f;
  platform::ParticleSystem& lid = Effect(*glassSteam, "Pot Steam", {-Px(15), Px(51), 0}, 20);
  kit::PanSteam(lid, parts.Art().Sprite(art::kSteam));
  lid.playOnAwake = true;
  lid.rateOverTime = 1.5f;
  lid.startSize = {0.14f, 0.22f};
  lid.radius = 0.04f;
  lid.node().SetActive(true);  // it shows whenever the glass's steam does
}

void BuildTeaPots(AsianSceneParts& parts, platform::Node& root) {
  kit::Dispensers pots;
  pots.at = {112, 470};
  pots.lamp = {112, 402};
  for (int i = 0; i < 4; ++i) pots.cups[static_cast<std::size_t>(i)] = {kGlassXs[i], 546};
  pots.cupBox = {Px(40), Px(80)};
  pots.name = "Tea Pots";
  pots.cupName = "Tea Glass";
  pots.bodyStem = S(art::kTeaStand);
  pots.emptyStem = S(art::kTeaGlassEmpty);
  pots.fullStem = S(art::kTeaGlassFull);
  pots.lampBusy = S(art::kLampRed);
  pots.lampReady = S(art::kLampGreen);
  pots.pour = {platform::Color::Hex(0x9bbf4a), platform::Color::Hex(0xc7dc7a)};
  pots.filling = &root.GetComponent<AsianStationRules>()->tea;
  platform::Node& stand = kit::BuildDispensers(parts.manager, root, parts.Art(), pots);
  // Each spout is an iron pot over its glass, its spout turned to the glass;
  // the kitchen gives it the picture of the pots' level.
  for (int i = 0; i < 4; ++i) {
    platform::Node* spout = stand.Find("Spout" + std::to_string(i));
    if (!spout) continue;
    platform::Node& pot = Child(*spout, "Tea Pot", {-Px(10), Px(62), -0.02f});
    pot.SetLocalScale(glm::vec3(0.7f));
    Picture(pot, parts.Level(art::kTeaPot, 0), 5).flipX = true;
    parts.manager.teaPotObj.emplace_back(&pot);
    DressPot(parts, *spout);
  }
  parts.manager.teaPotSprites = parts.Art().Levels(art::kTeaPot);
}

void BuildPuddingStand(AsianSceneParts& parts, platform::Node& root) {
  kit::DessertStand stand;
  stand.at = {950, 650};
  stand.sprite = S(art::kPuddingStand);
  stand.pieceStem = S(art::kPudding);
  for (int i = 0; i < 8; ++i) stand.pieces.push_back({-60 + 17 * static_cast<float>(i), 4});
  stand.box = {Px(150) / kPuddingScale, Px(70) / kPuddingScale};
  stand.shadow = S(art::kPuddingShadow);
  stand.rules = &AsianPudding();
  kit::BuildDessertStand(parts.manager, root, parts.Art(), stand).SetLocalScale(glm::vec3(kPuddingScale));
}

// The warmer's slots are named "Storage1" to "Storage4". It only shows how
// many bowls it could keep: nothing is put in it or taken from it.
void BuildWarmer(AsianSceneParts& parts, platform::Node& root) {
  kit::Warmer warmer;
  warmer.at = {112, 652};
  for (int i = 0; i < 4; ++i) warmer.slots[static_cast<std::size_t>(i)] = {kGlassXs[i], 652};
  warmer.slotBox = {Px(40), Px(56)};
  warmer.firstNumber = 1;
  warmer.steam = S(art::kSteam);
  kit::BuildWarmer(parts.manager, root, parts.Art(), warmer);
}

}  // namespace

void BuildAsianStations(AsianSceneParts& parts) {
  platform::Node& root = Child(parts.kitchen, "Stations");
  root.SetActive(false);  // every station wakes with its fields in place
  root.AddComponent<AsianStationRules>();
  BuildTeaPots(parts, root);
  BuildPuddingStand(parts, root);
  BuildWarmer(parts, root);
  kit::BuildBin(parts.manager, root, parts.Art(),
                {.at = {1225, 664}, .sprite = S(art::kDustbin), .box = {Px(96), Px(100)}});
  root.SetActive(true);
}

}  // namespace kalvette
