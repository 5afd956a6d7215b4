#pragma once
// What the scene builders of the plate-group streets share: a street's
// pictures found by name, the four looks of a station by upgrade level, a
// dish's hidden layers, the dish's product manager and the serving places the
// kitchen plates on. A street keeps its own art source, layout and tables.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "kitchen/kitchen_counter.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/kitchen_scene_kit.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class Kitchen;
class PlateGroupKitchen;
class ProductManager;
class BeverageManager;
class SpecialItem2;
struct DessertRules;

namespace group_scene {

// The depths and drawing orders the plate-group kitchens lay their stations out by.
inline constexpr float kStationZ = -1.0f, kCatchAllZ = -0.1f;
enum Order : int { kBack = 0, kFurniture = 2, kStation = 4, kFood = 6, kLayer = 7, kLock = 12, kCoin = 6 };

// A point of the reference layout, at the stations' depth unless told.
inline glm::vec3 At(float x, float y, float z = kStationZ) { return scene_kit::At(x, y, z); }

// What a street's builders hand on: the scene, the kitchen's node and its controller.
template <typename Manager>
struct KitchenParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  Manager& manager;
};

// The kitchen node's controller; null, with the reason logged, when it has none.
template <typename Manager>
Manager* Controller(platform::Node& kitchen, std::string_view street) {
  auto* manager = kitchen.GetComponent<Manager>();
  if (!manager) platform::LogError("The {} kitchen was built on {} without its controller", street, kitchen.name);
  return manager;
}

// A picture's name for a level: the stem followed by the level's digit.
std::string Level(std::string_view stem, int level);

// A box the player can touch, sized in reference pixels.
void Touchable(platform::Node& node, glm::vec2 pixels);

// Where a dish's part lies, as the counter and the order bubble both draw it:
// offset in reference pixels (y up) and its sorting order.
struct LayerSpot {
  const char* name;  // the layer's object name
  int id;            // the ingredient it shows
  std::string_view sprite;
  glm::vec2 at;
  int order;
};

// The dessert stand's look: eight pieces in two rows of four, each with a
// mark where it stands. The marks are "<name> Marks" and "<name> Mark N", the
// pieces "<piece> N"; the dessert's picture is its stem by level, 0 to 2.
struct DessertStandLook {
  std::string_view name;
  std::string_view piece;
  std::string_view stand;  // the stand's picture
  glm::vec2 touch;         // in reference pixels
  std::string_view dessert;
  std::string_view mark;
  float left, step;   // the first piece's x and the space between two, in reference pixels
  float top, bottom;  // the two rows' y, in reference pixels (y up)
};

// A spout of a drinks machine: the cup that stands under it, empty, and the
// pour above it, both hidden until the machine shows them.
struct SpoutLook {
  const char* cup;  // the cup's object name
  std::string_view empty;
  glm::vec2 touch;  // in reference pixels
  float pour;       // the pour's height above the cup, in reference pixels
  float rate;       // drops a second
  platform::ColorRange colour = {};
  std::optional<int> ingredient = {};  // what the cup records as an ingredient, if anything
};

// A street's art: finds its pictures by name, null while the art has not
// arrived (the kitchen then stands without pictures but plays all the same).
struct Art {
  using Finder = std::shared_ptr<platform::Sprite> (*)(std::string_view name);
  Finder find;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return find(name); }
  // A picture on the node; an empty name leaves it blank.
  platform::SpriteRenderer& Picture(platform::Node& node, std::string_view sprite, int order) const;
  // A station's looks, one per upgrade level (four unless told).
  SpriteList Levels(std::string_view stem, int count = 4) const;
  // One picture for every level.
  SpriteList Same(std::string_view name, int count = 4) const {
    return SpriteList(static_cast<std::size_t>(count), Sprite(name));
  }
  // A layer of a dish: hidden until its ingredient is put on.
  void Layer(platform::Node& dish, const LayerSpot& spot) const;
  void Layer(platform::Node& dish, const char* name, int id, std::string_view sprite, glm::vec2 at, int order) const {
    Layer(dish, LayerSpot{name, id, sprite, at, order});
  }
  // A picture whose look follows the row's level: the stem's level-0 picture now.
  platform::SpriteRenderer& LevelPicture(PlateGroupKitchen& manager, platform::Node& node, std::string_view stem,
                                         int order, Row row) const;
  // A serving place on `parent` the kitchen plates on: empty, unlocked, on the
  // slab, showing `picture` (none when empty) at `order`; with `byLevel` the
  // picture is a stem whose look follows that row's level.
  platform::Node& Place(PlateGroupKitchen& manager, platform::Node& parent, const std::string& name, glm::vec3 at,
                        int id, std::string_view picture, int order, std::optional<Row> byLevel = {}) const;
  // One tub of an ingredient for each level, hidden but for the kitchen's
  // choice: named and drawn by the level, a touch copies a portion.
  void Tubs(platform::Node& kitchen, NodeList& tubs, std::string_view name, int id, std::string_view stem, glm::vec3 at,
            glm::vec2 touch, int order) const;
  // The dessert stand at (x, y) of the reference layout, its marks just in front.
  SpecialItem2& DessertStand(platform::Node& kitchen, float x, float y, const DessertRules& rules,
                             const DessertStandLook& look, int standOrder, int foodOrder) const;
  // A spout on `stand` with its cup and pour, handed to the machine; the stand waits hidden.
  void Spout(BeverageManager& machine, platform::Node& stand, int id, const SpoutLook& look, int order) const;
  // The counter and its order bubbles: the coin pile's picture, and one product
  // template per recipe, ids from `firstProduct`, each dressed by `dress`.
  void Counter(platform::Node& kitchen, Kitchen& manager, std::string_view coinPile, int coinOrder, int firstProduct,
               const std::vector<std::vector<int>>& recipes, const DressProduct& dress) const;
  // The dust bin, shut; its open look shows while an item is over it.
  platform::Node& Bin(platform::Node& kitchen, glm::vec3 at, glm::vec2 touch, std::string_view shut,
                      std::string_view open, int order) const;
};

// The product manager of a dish, judged by the street's plate rules.
ProductManager& Dish(const Kitchen& manager, platform::Node& dish);

}  // namespace group_scene
}  // namespace kalvette
