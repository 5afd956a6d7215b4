// The sponge trays, the cream tubs and the fruit bowls along the front of the
// kitchen, one of each at every upgrade level; the level's set-up shows the
// one the player owns. A tub or bowl keeps a hidden portion that a touch copies.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kTrayY = 668;
constexpr int kLevels = 4;

struct TrayKind {
  int row;
  NodeList BakeryKitchenManager::* list;
  const char* name;     // the tray's name before its level
  const char* picture;  // the tray's picture before its level
  const char* portion;  // the held scoop or piece; none for a sponge tray
  float x;
};

const TrayKind kTrays[] = {
    {0, &BakeryKitchenManager::squareCakeBase, "Ingredient_CakeBaseSquare_", "traySquare_", nullptr, 250},
    {1, &BakeryKitchenManager::roundCakeBase, "Ingredient_CakeBaseRound_", "trayRound_", nullptr, 360},
    {2, &BakeryKitchenManager::butterCream, "ButterCream_", "tubCream_", "scoopCream", 470},
    {3, &BakeryKitchenManager::glaze, "Glaze_", "tubGlaze_", "scoopGlaze", 565},
    {4, &BakeryKitchenManager::strawberry, "Raspberry_", "bowlRaspberry_", "raspberries", 660},
    {5, &BakeryKitchenManager::pineapple, "Orange_", "bowlOrange_", "orangeSlices", 750},
    {6, &BakeryKitchenManager::cherry, "Cherry_", "bowlCherry_", "cherries", 840},
    {7, &BakeryKitchenManager::kiwi, "Gems_", "bowlGems_", "sugarGems", 930},
};

}  // namespace

void BuildTrays(Parts& parts) {
  platform::Node& shelf = Child(parts.kitchen, "Tray Shelf", At(590, kTrayY, -0.9f));
  Picture(shelf, parts.Sprite("trayShelf"), kFurniture);
  for (const TrayKind& kind : kTrays) {
    NodeList& list = parts.manager.*kind.list;
    const int id = kSquareBase + kind.row;
    for (int level = 0; level < kLevels; ++level) {
      const std::string lv = std::to_string(level);
      platform::Node& tray = Child(parts.kitchen, kind.name + lv, At(kind.x, kTrayY));
      Picture(tray, parts.Sprite(kind.picture + lv), kTray);
      Touchable(tray, {88, 70});
      tray.AddComponent<IngredientDetails>().ID = id;
      if (kind.portion) {
        platform::Node& portion = Child(tray, "Portion", {0, 0, -0.05f});
        Picture(portion, parts.Sprite(kind.portion), kTray + 20);
        portion.AddComponent<IngredientDetails>().ID = id;
        portion.SetActive(false);
      }
      // A cream tub's spatula, when the art draws it apart from the tub, leaves it with each scoop.
      if (kind.row == BakeryKitchenManager::butterCreamRow || kind.row == BakeryKitchenManager::glazeRow) {
        if (auto spatula = parts.Sprite("spatula")) {
          Picture(Child(tray, "Spatula", {0, 0, -0.04f}), std::move(spatula), kTray + 1);
        }
      }
      tray.SetActive(false);
      list.emplace_back(&tray);
    }
  }
}

}  // namespace kalvette::bakery_scene
