// The automatic cooker that stands on the pans' place once the player owns
// it: three belts, one pan each, from the entry on the left through the hood
// to the pick-up place on the right, one belt per main from the back.

#include <string>

#include "appliances/auto_cooker_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"
#include "platform/collider.h"
#include "platform/particle_system.h"

namespace kalvette::pan_plate_scene {

using namespace scene_kit;

namespace {

constexpr int kBodyOrder = 1, kPanOrder = 2, kFoodOrder = 4, kLampOrder = 5;
constexpr float kLampRight = 62, kLampUp = 30;  // reference pixels from the middle of a belt's hood


CookerLine BuildLane(PanPlateKitchen& m, platform::Node& cooker, const Art& art, const Cooker& layout, int k) {
  const PanPlateMain& main = m.roles().mains[static_cast<std::size_t>(k)];
  const float y = layout.laneYs[static_cast<std::size_t>(k)];
  CookerLine line;
  const char* placeNames[3] = {" Entry", " Inside", " Pick-up"};
  for (std::size_t i = 0; i < 3; ++i) {
    line.places[i] = Child(cooker, main.name + placeNames[i], Under(cooker, {layout.placeXs[i], y}, -0.1f));
  }
  platform::Node& pan = Child(cooker, main.name + " Belt Pan", Under(cooker, {layout.placeXs[0], y}, -0.1f));
  pan.SetLocalScale(glm::vec3(layout.panScale));
  Picture(pan, art.Level(layout.panStems[static_cast<std::size_t>(k)], rows::Stored(rows::Appliance(main.panRow))),
          kPanOrder);
  pan.AddComponent<AutoCookerPanHome>();
  // The item comes first: the kitchen and the cooker find it at index 0.
  platform::Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, kFoodOrder);
  item.AddComponent<IngredientDetails>().ID = -1;
  Touchable(item, {2.3f, 1.7f}).SetEnabled(false);
  item.SetActive(false);
  auto& sizzle = Effect(pan, "Sizzle", {0, 0, -0.1f}, kFoodOrder + 1);
  if (layout.sizzle) layout.sizzle(sizzle);
  auto& steam = Effect(pan, "Steam", {0, 0.5f, -0.1f}, 20);
  if (layout.steamLook) layout.steamLook(steam, art.Sprite(layout.steam));
  if (layout.effectsHidden) {
    sizzle.node().SetActive(false);
    steam.node().SetActive(false);
  }
  line.frying = platform::Ref(&sizzle);
  line.ready = platform::Ref(&steam);
  line.pan = platform::Ref(&pan);
  platform::Node& idle =
      Child(cooker, main.name + " Ready Lamp", Under(cooker, {layout.at.x + kLampRight, y - kLampUp}, -0.3f));
  Picture(idle, art.Sprite(layout.lampReady), kLampOrder);
  platform::Node& busy = Child(cooker, main.name + " Busy Lamp", idle.LocalPosition());
  Picture(busy, art.Sprite(layout.lampBusy), kLampOrder);
  busy.SetActive(false);
  line.idle = platform::Ref(&idle);
  line.cooking = platform::Ref(&busy);
  pan.SetActive(false);  // out only while the cooker is in use
  return line;
}

}  // namespace

void BuildCooker(PanPlateKitchen& m, platform::Node& parent, platform::Node& standsOn, const Art& art,
                 const Cooker& layout) {
  // The kitchen and the cooker's pans know the cooker by this name.
  platform::Node& cooker = Child(parent, "AutoCooker", At(layout.at.x, layout.at.y, -0.8f));
  cooker.SetActive(false);  // shown by the kitchen in place of the pans
  Picture(cooker, art.Sprite(layout.body), kBodyOrder);
  auto& manager = cooker.AddComponent<AutoCookerManager>();
  manager.menu = layout.menu;
  manager.standsOn = platform::Ref(&standsOn);
  for (int k = 0; k < 3; ++k) manager.lines.push_back(BuildLane(m, cooker, art, layout, k));
  m.autoCooker = platform::Ref(&cooker);
}

}  // namespace kalvette::pan_plate_scene
