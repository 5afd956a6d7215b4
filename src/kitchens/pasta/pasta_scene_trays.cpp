// The trays along the front of the pasta kitchen, left to right: red pasta,
// raw tomato sauce, cheese, olives, white pasta, raw cream sauce and basil.
// Each tray has one look per upgrade level, named for its ingredient and
// level, and only the look of the player's level is shown.

#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"

namespace kalvette::pasta_scene {
namespace {

constexpr float kTrayY = 652, kFirstTrayX = 290, kTraySpacing = 110;
constexpr float kTrayScale = 0.78f;
constexpr int kLevels = 4;

enum class TrayKind { base, sauce, topping };

struct TrayRow {
  int ingredient;
  TrayKind kind;
  const char* title;   // the group's name
  const char* sprite;  // the look per level ("ingredients0_"), or the heap on a topping tray
  const char* piece;   // a topping's pinch, copied when the tray is touched
  NodeList KitchenManager::* levels;
  NodeList KitchenManager::* pieces;
  std::vector<IngredientChunk> KitchenManager::* heaps;
};

const TrayRow kRows[] = {
    {0, TrayKind::base, "Red Pasta Tray", "ingredients0_", nullptr, &KitchenManager::ingredients0},
    {1, TrayKind::sauce, "Tomato Sauce Tray", "ingredients1_Raw_", nullptr, &KitchenManager::ingredients1_Raw},
    {2, TrayKind::topping, "Cheese Tray", "sandwichCheeseChunk_", "sandwichCheese_", nullptr,
     &KitchenManager::sandwichCheese, &KitchenManager::sandwichCheeseChunk},
    {3, TrayKind::topping, "Olive Tray", "sandwichLettuceChunk_", "sandwichLettuce_", nullptr,
     &KitchenManager::sandwichLettuce, &KitchenManager::sandwichLettuceChunk},
    {4, TrayKind::base, "White Pasta Tray", "ingredients4_", nullptr, &KitchenManager::ingredients4},
    {5, TrayKind::sauce, "Cream Sauce Tray", "ingredients5_Raw_", nullptr, &KitchenManager::ingredients5_Raw},
    {6, TrayKind::topping, "Basil Tray", "pastaBasilChunk_", "whitePastaBasil_", nullptr,
     &KitchenManager::whitePastaBasil, &KitchenManager::pastaBasilChunk},
};

// What the kitchen's touch rules look for: "Ingredient0_2", "Ingredient1_Raw2".
std::string TrayName(const TrayRow& row, int level) {
  const std::string stem = "Ingredient" + std::to_string(row.ingredient);
  return row.kind == TrayKind::sauce ? stem + "_Raw" + std::to_string(level) : stem + "_" + std::to_string(level);
}

platform::Node& Level(PastaSceneParts& parts, platform::Node& group, const TrayRow& row, int level) {
  platform::Node& tray = Child(group, TrayName(row, level), {0, 0, -0.05f});
  tray.SetLocalScale(glm::vec3(kTrayScale));
  Picture(tray, parts.Sprite(row.sprite + std::to_string(level)), row.kind == TrayKind::topping ? kHeap : kTray);
  Touchable(tray, {Px(130), Px(92)});
  tray.AddComponent<IngredientDetails>().ID = row.ingredient;
  tray.SetActive(false);  // the level set-up shows the look of the player's level
  return tray;
}

// The pinch a touch on a topping tray copies. It lies under its tray, out of
// sight, at the size it is carried, so the copy needs no resizing.
platform::Node& Piece(PastaSceneParts& parts, platform::Node& group, const TrayRow& row, int level) {
  platform::Node& piece = Child(group, TrayName(row, level), {0, 0, 0.05f});
  piece.SetLocalScale(glm::vec3(kTrayScale));
  Picture(piece, parts.Sprite(row.piece + std::to_string(level)), kHiddenPiece);
  piece.AddComponent<IngredientDetails>().ID = row.ingredient;
  return piece;
}

}  // namespace

void BuildPastaTrays(PastaSceneParts& parts) {
  KitchenManager& manager = parts.manager;
  float x = kFirstTrayX;
  for (const TrayRow& row : kRows) {
    platform::Node& group = Child(parts.kitchen, row.title, At(x, kTrayY, -1.0f));
    x += kTraySpacing;
    platform::Node& body = Child(group, "Tray");
    body.SetLocalScale(glm::vec3(kTrayScale));
    Picture(body, parts.Sprite("tray"), kTray - 1);
    if (row.kind == TrayKind::sauce) manager.ingredientSauce.emplace_back(&group);
    for (int level = 0; level < kLevels; ++level) {
      platform::Node& tray = Level(parts, group, row, level);
      if (row.levels) (manager.*row.levels).emplace_back(&tray);
      if (row.heaps) (manager.*row.heaps).push_back(IngredientChunk{{platform::Ref(&tray)}});
      if (row.pieces) (manager.*row.pieces).emplace_back(&Piece(parts, group, row, level));
    }
  }
}

}  // namespace kalvette::pasta_scene
