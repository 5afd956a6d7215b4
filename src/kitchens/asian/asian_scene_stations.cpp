// The stations around the counter: the tea pots at its left end (four
// glasses under their spouts, a lamp on top), the warmer in front of them
// showing the bowls it could keep, the pudding stand at the front right and
// the bin in the corner.

#include "appliances/drink_dispenser.h"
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

// Where a tipped pot's spout pours, in the spout's own units, by the pots'
// level: the stream starts there, and the pot's steam rises from there.
constexpr glm::vec2 kSpoutTips[4] = {{24, 64}, {24, 64}, {24, 63}, {25, 63}};
// How a pouring pot rises, leans towards its glass and tips (degrees).
constexpr float kPotLiftY = 8, kPotLiftX = -4, kPotTilt = -32;

glm::vec3 SpoutTip(int level) {
  const glm::vec2 at = kSpoutTips[level];
  return {Px(at.x), Px(at.y), -0.1f};
}

// The tea runs from the pot's spout down into the glass; a full glass
// steams, and so does the pot's spout above it.
void DressPot(AsianSceneParts& parts, platform::Node& spout) {
  if (platform::Node* pour = spout.Find("Pour"))
    if (auto* stream = pour->GetComponent<platform::ParticleSystem>()) {
      pour->SetLocalPosition(SpoutTip(0));
      stream->rateOverTime = 30;
      stream->startLifetime = 0.3f;
      stream->startSpeed = 2.6f;  // it reaches the glass in the pots' short fall
      stream->startSize = {0.05f, 0.07f};
      stream->direction = {-0.32f, -0.95f};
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
}

// The pot's own steam at its spout and the small flame it warms over.
void AddPotEffects(AsianSceneParts& parts, BeverageManager& pots, platform::Node& spout, platform::Node& pot) {
  platform::ParticleSystem& steam = Effect(spout, "Pot Steam", SpoutTip(0), 20);
  kit::PanSteam(steam, parts.Art().Sprite(art::kSteam));
  steam.rateOverTime = 1.5f;
  steam.startSize = {0.14f, 0.22f};
  steam.radius = 0.04f;
  steam.node().SetActive(false);
  platform::ParticleSystem& flame = Effect(spout, "Pot Flame", {-Px(10), Px(40), -0.01f}, 4);
  flame.sprite = parts.Art().Sprite(art::kTeaFlame);
  flame.rateOverTime = 10;
  flame.startLifetime = {0.25f, 0.4f};
  flame.startSpeed = {0.1f, 0.2f};
  flame.startSize = {0.1f, 0.14f};
  flame.direction = {0, 1};
  flame.spread = 10;
  flame.radius = 0.05f;
  flame.colorOverLifetime = {{0, platform::Color{1, 1, 1, 0.9f}}, {1, platform::Color{1, 1, 1, 0}}};
  flame.node().SetActive(false);
  pots.teaPotParents.emplace_back(&pot);
  pots.teaPotSteamParticle.emplace_back(&steam);
  pots.teaPotFlames.emplace_back(&flame);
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
  auto& machine = *stand.GetComponent<BeverageManager>();
  for (int level = 0; level < 4; ++level) machine.colaDropPos.push_back(SpoutTip(level));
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
    AddPotEffects(parts, machine, *spout, pot);
  }
  machine.teaPotLift_Y = Px(kPotLiftY);
  machine.teaPotLift_X = Px(kPotLiftX);
  machine.teaPotRot_Z = kPotTilt;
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
