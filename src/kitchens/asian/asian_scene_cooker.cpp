// The automatic cooker that stands on the range's place once the player owns
// it: three belts, one wok each, from the entry on the left through the hood
// to the pick-up place on the right. Tofu rides the back belt, fish the
// middle one, steak the front one; each belt has its own lamp.

#include <string>

#include "appliances/auto_cooker_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_cooker.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"
#include "platform/collider.h"

namespace kalvette {

using namespace scene_kit;
namespace art = asian_art;

namespace {

constexpr float kCookerX = 900, kCookerY = 497;
constexpr float kLaneYs[3] = {427, 497, 571};
constexpr float kPlaceXs[3] = {780, 900, 1020};  // entry, inside, pick-up
constexpr float kLampX = kCookerX + 62;
constexpr float kPanScale = 0.5f;
constexpr int kBodyOrder = 1, kPanOrder = 2, kFoodOrder = 4, kLampOrder = 5;
constexpr std::string_view kPanStems[3] = {art::kTofuPan, art::kFishPan, art::kSteakPan};

CookerLine BuildLane(AsianSceneParts& parts, platform::Node& cooker, int k) {
  const PanPlateMain& main = AsianKitchenManager::Roles().mains[static_cast<std::size_t>(k)];
  const float y = kLaneYs[k];
  CookerLine line;
  const char* placeNames[3] = {" Entry", " Inside", " Pick-up"};
  for (int i = 0; i < 3; ++i) {
    line.places[static_cast<std::size_t>(i)] =
        Child(cooker, main.name + placeNames[i], pan_plate_scene::Under(cooker, {kPlaceXs[i], y}, -0.1f));
  }
  platform::Node& pan = Child(cooker, main.name + " Belt Pan", pan_plate_scene::Under(cooker, {kPlaceXs[0], y}, -0.1f));
  pan.SetLocalScale(glm::vec3(kPanScale));
  Picture(pan, parts.Level(kPanStems[k], rows::Stored(rows::Appliance(main.panRow))), kPanOrder);
  pan.AddComponent<AutoCookerPanHome>();
  // The item comes first: the kitchen and the cooker find it at index 0.
  platform::Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, kFoodOrder);
  item.AddComponent<IngredientDetails>().ID = -1;
  Touchable(item, {2.3f, 1.7f}).SetEnabled(false);
  item.SetActive(false);
  auto& sizzle = Effect(pan, "Sizzle", {0, 0, -0.1f}, kFoodOrder + 1);
  AsianSizzle(sizzle);
  auto& steam = Effect(pan, "Steam", {0, 0.5f, -0.1f}, 20);
  AsianSteam(steam, parts.Sprite(art::kSteam));
  line.frying = platform::Ref(&sizzle);
  line.ready = platform::Ref(&steam);
  line.pan = platform::Ref(&pan);
  platform::Node& idle =
      Child(cooker, main.name + " Ready Lamp", pan_plate_scene::Under(cooker, {kLampX, y - 30}, -0.3f));
  Picture(idle, parts.Sprite(art::kLampGreen), kLampOrder);
  platform::Node& busy = Child(cooker, main.name + " Busy Lamp", idle.LocalPosition());
  Picture(busy, parts.Sprite(art::kLampRed), kLampOrder);
  busy.SetActive(false);
  line.idle = platform::Ref(&idle);
  line.cooking = platform::Ref(&busy);
  pan.SetActive(false);  // out only while the cooker is in use
  return line;
}

}  // namespace

void BuildAsianCooker(AsianSceneParts& parts, platform::Node& range) {
  // The kitchen and the cooker's pans know the cooker by this name.
  platform::Node& cooker = Child(parts.kitchen, "AutoCooker", At(kCookerX, kCookerY, -0.8f));
  cooker.SetActive(false);  // shown by the kitchen in place of the range
  Picture(cooker, parts.Sprite(art::kAutoCooker), kBodyOrder);
  auto& manager = cooker.AddComponent<AutoCookerManager>();
  manager.menu = &AsianCookerMenu();
  manager.standsOn = platform::Ref(&range);
  for (int k = 0; k < 3; ++k) manager.lines.push_back(BuildLane(parts, cooker, k));
  parts.manager.autoCooker = platform::Ref(&cooker);
}

}  // namespace kalvette
