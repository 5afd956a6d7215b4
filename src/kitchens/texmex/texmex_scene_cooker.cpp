// The automatic cooker that stands in place of the griddle once the player
// owns it: three belts, one pan each, from the entry on the left through the
// hood in the middle to the pick-up place on the right. Quesadillas ride the
// back belt, chicken steak the middle one, chimichangas the front one.

#include <string>

#include "appliances/auto_cooker_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_cooker.h"
#include "kitchens/texmex/texmex_scene.h"
#include "platform/collider.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr float kCookerX = 215, kCookerY = 500;
constexpr float kLaneYs[3] = {428, 500, 572};
constexpr float kPlaceXs[3] = {72, 215, 358};  // entry, inside, pick-up
constexpr float kLampX = kCookerX + 62;
constexpr float kPanScale = 0.62f;
constexpr int kBodyOrder = 1, kPanOrder = 2, kFoodOrder = 4, kLampOrder = 5;

platform::ParticleSystem& Sizzle(platform::Node& pan) {
  auto& fx = Effect(pan, "Sizzle", {0, 0, -0.1f}, kFoodOrder + 1);
  TexMexSizzle(fx);
  fx.node().SetActive(false);
  return fx;
}

platform::ParticleSystem& Steam(platform::Node& pan, std::shared_ptr<platform::Sprite> wisp) {
  auto& fx = Effect(pan, "Steam", {0, 0.5f, -0.1f}, 20);
  TexMexSteam(fx, std::move(wisp));
  fx.node().SetActive(false);
  return fx;
}

CookerLine BuildLane(TexMexSceneParts& parts, platform::Node& cooker, int k) {
  const PanPlateMain& main = MaxiconKitchenManager::Roles().mains[static_cast<std::size_t>(k)];
  const float y = kLaneYs[k];
  CookerLine line;
  const char* placeNames[3] = {" Entry", " Inside", " Pick-up"};
  for (int i = 0; i < 3; ++i) {
    line.places[static_cast<std::size_t>(i)] =
        Child(cooker, main.name + placeNames[i], TexMexUnder(cooker, kPlaceXs[i], y, -0.1f));
  }
  platform::Node& pan = Child(cooker, main.name + " Belt Pan", TexMexUnder(cooker, kPlaceXs[0], y, -0.1f));
  pan.SetLocalScale(glm::vec3(kPanScale));
  Picture(pan, parts.Level("pan_", rows::Stored(rows::Appliance(main.panRow))), kPanOrder);
  pan.AddComponent<AutoCookerPanHome>();
  // The item comes first: the kitchen and the cooker find it at index 0.
  platform::Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, kFoodOrder);
  item.AddComponent<IngredientDetails>().ID = -1;
  Touchable(item, {2.3f, 1.7f}).SetEnabled(false);
  item.SetActive(false);
  line.frying = platform::Ref(&Sizzle(pan));
  line.ready = platform::Ref(&Steam(pan, parts.Sprite("steam")));
  line.pan = platform::Ref(&pan);
  platform::Node& idle = Child(cooker, main.name + " Ready Lamp", TexMexUnder(cooker, kLampX, y - 30, -0.3f));
  Picture(idle, parts.Sprite("lampGreen"), kLampOrder);
  platform::Node& busy = Child(cooker, main.name + " Busy Lamp", idle.LocalPosition());
  Picture(busy, parts.Sprite("lampRed"), kLampOrder);
  busy.SetActive(false);
  line.idle = platform::Ref(&idle);
  line.cooking = platform::Ref(&busy);
  pan.SetActive(false);  // out only while the cooker is in use
  return line;
}

}  // namespace

void BuildTexMexCooker(TexMexSceneParts& parts, platform::Node& griddle) {
  // The kitchen and the cooker's pans know the cooker by this name.
  platform::Node& cooker = Child(parts.kitchen, "AutoCooker", At(kCookerX, kCookerY, -0.8f));
  cooker.SetActive(false);  // shown by the kitchen in place of the griddle
  Picture(cooker, parts.Sprite("autoCookerTexMex"), kBodyOrder);
  auto& manager = cooker.AddComponent<AutoCookerManager>();
  manager.menu = &TexMexCookerMenu();
  manager.standsOn = platform::Ref(&griddle);
  for (int k = 0; k < 3; ++k) manager.lines.push_back(BuildLane(parts, cooker, k));
  parts.manager.autoCooker = platform::Ref(&cooker);
}

}  // namespace kalvette
