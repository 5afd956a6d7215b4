// The bakery's appliances at the sides of the kitchen: the hot chocolate
// machine with its cups on the left, the donut stand under it, the waffle
// iron on the right and the dust bin in the bottom-right corner.

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/product_details.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_scene_build.h"
#include "kitchens/bakery/bakery_stations.h"
#include "platform/particle_system.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kMachineX = 112, kMachineY = 498;
constexpr float kCupXs[4] = {-54, -18, 18, 54};
constexpr float kCupY = 50;  // the cups stand inside the machine's frame, clear of its corners
// Drawn a little small, so a mug's handle stops short of its neighbour; the touch keeps its size.
constexpr float kCupScale = 0.84f;
constexpr float kStandX = 112, kStandY = 652;
constexpr float kDonutXs[4] = {-60, -20, 20, 60};
constexpr int kDonutPlaces = 8;
constexpr float kBinX = 1212, kBinY = 648;

void Cocoa(Parts& parts) {
  platform::Node& body = Child(parts.kitchen, "Cocoa Machine", At(kMachineX, kMachineY));
  Picture(body, parts.Sprite("cocoaMachine"), kFurniture + 1);
  auto& machine = body.AddComponent<BeverageManager>();
  machine.filling = &body.AddComponent<BakeryStationRules>().cocoa;
  for (int level = 0; level < 4; ++level) {
    const std::string n = std::to_string(level);
    machine.colaSprites.push_back({{parts.Sprite("cocoaCupEmpty_" + n), parts.Sprite("cocoaCupFull_" + n)}});
  }
  platform::Node& busy = Child(body, "Busy Light", {-Px(46), Px(62), -0.1f});
  Picture(busy, parts.Sprite("lightRed"), kLight);
  platform::Node& ready = Child(body, "Ready Light", {-Px(46), Px(62), -0.1f});
  Picture(ready, parts.Sprite("lightGreen"), kLight);
  machine.redLight = platform::Ref(&busy);
  machine.greenLight = platform::Ref(&ready);
  for (int spout = 0; spout < 4; ++spout) {
    platform::Node& stand = Child(body, "Spout" + std::to_string(spout), {Px(kCupXs[spout]), -Px(kCupY), -0.05f});
    stand.SetLocalScale(glm::vec3(kCupScale));
    platform::Node& cup = Child(stand, "Cocoa Cup", {0, 0, -0.05f});
    auto& picture = Picture(cup, parts.Sprite("cocoaCupEmpty_0"), kCake);
    cup.AddComponent<BeverageDispenser>().ID = spout;
    auto& record = cup.AddComponent<ProductDetails>();
    Touchable(cup, {34 / kCupScale, 48 / kCupScale});
    auto& pour = Child(stand, "Stream", {0, Px(22), -0.04f}).AddComponent<platform::ParticleSystem>();
    pour.node().SetActive(false);
    auto& steam = Child(stand, "Cup Steam", {0, Px(30), -0.1f}).AddComponent<platform::ParticleSystem>();
    steam.node().SetActive(false);
    machine.colaDispencer.emplace_back(cup.GetComponent<BeverageDispenser>());
    machine.productDetails.emplace_back(&record);
    machine.spriteRanderer.emplace_back(&picture);
    machine.colaDrop.emplace_back(&pour);
    machine.steamParticle.emplace_back(&steam);
    machine.pos.push_back(cup.Position());
    stand.SetActive(false);
  }
}

void Donuts(Parts& parts) {
  platform::Node& marks = Child(parts.kitchen, "Donut Marks", At(kStandX, kStandY, -0.9f));
  platform::Node& stand = Child(parts.kitchen, "Donut Parent", At(kStandX, kStandY, -1.0f));
  Picture(stand, parts.Sprite("donutStand"), kFurniture + 1);
  Touchable(stand, {170, 80});
  parts.manager.donutTray = platform::Ref(&stand);
  auto& donuts = stand.AddComponent<SpecialItem2>();
  donuts.rules = &BakeryDonuts();
  for (int level = 0; level < 4; ++level) {
    // The donut's top level is 2; the stand keeps that look above it.
    auto sprite = parts.Sprite("donut_" + std::to_string(std::min(level, 2)));
    donuts.specialItem2UpgradeSprites.push_back({std::vector(kDonutPlaces, sprite)});
  }
  for (int place = 0; place < kDonutPlaces; ++place) {
    const glm::vec3 local{Px(kDonutXs[place % 4]), place < 4 ? Px(12) : -Px(8), -0.01f * static_cast<float>(place + 1)};
    platform::Node& piece = Child(stand, "Donut" + std::to_string(place), local);
    // The stand takes its pieces' look from the player's donut level when the level is built.
    const int grade = std::min(parts.manager.EffectiveLevel(ProductRow(BakeryKitchenManager::donutRow)), 2);
    auto& look = Picture(piece, parts.Sprite("donut_" + std::to_string(grade)), kCake + place / 4);
    donuts.specialItem2SpriteRenderer.emplace_back(&look);
    piece.AddComponent<ProductDetails>();
    piece.SetLocalScale(glm::vec3(0.75f));
    piece.SetActive(false);
    platform::Node& mark = Child(marks, "Donut Mark" + std::to_string(place), local);
    Picture(mark, parts.Sprite("donutMark"), kFurniture + 2);
    mark.SetActive(false);
    donuts.shadowObj.emplace_back(&mark);
  }
}

void Bin(Parts& parts) {
  platform::Node& bin = Child(parts.kitchen, "DustBin", At(kBinX, kBinY));
  Picture(bin, parts.Sprite("dustbin"), kTray);
  Touchable(bin, {96, 110});
  for (const char* lid : {"open", "close"}) {
    platform::Node& part = Child(bin, lid, {0, Px(44), -0.05f});
    Picture(part, parts.Sprite(std::string("binLid_") + lid), kTray + 1);
    part.SetActive(lid == std::string("close"));
  }
  parts.manager.dustbin = platform::Ref(&bin);
}

}  // namespace

void BuildStations(Parts& parts) {
  Cocoa(parts);
  Donuts(parts);
  Bin(parts);
  BuildWaffleIron(parts);
}

}  // namespace kalvette::bakery_scene
