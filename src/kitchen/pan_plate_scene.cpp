// The pictures by level a pan-and-plate controller hands out, and the art
// bundle they come from.

#include "kitchen/pan_plate_scene.h"

#include "appliances/pan_plate_cooking.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"

namespace kalvette::pan_plate_scene {

// A bundle without a sheet answers null for every name, so the builders still make their nodes and
// only the pictures are absent.
std::shared_ptr<platform::Sprite> Art::Sprite(std::string_view name) const {
  return sheet ? sheet->Find(name) : nullptr;
}

std::shared_ptr<platform::Sprite> Art::Level(std::string_view stem, int level) const {
  return Sprite(std::string(stem) + std::to_string(level));
}

// The entry's index is its level: a count of 3 on "cake_" gives "cake_0", "cake_1" and "cake_2",
// in that order.
SpriteList Art::Levels(std::string_view stem, int count) const {
  SpriteList list;
  for (int level = 0; level < count; ++level) list.push_back(Level(stem, level));
  return list;
}

// Only the parent's own local offset is taken away. Its scale is not undone, so under a scaled
// parent the caller has to divide x and y by that scale. The depth z is passed through as given,
// already relative to the parent.
glm::vec3 Under(const platform::Node& parent, RefPoint at, float z) {
  const glm::vec3 world = scene_kit::At(at.x, at.y, 0) - parent.LocalPosition();
  return {world.x, world.y, z};
}

// Has to run before BuildPans, because each pan copies the raw pointer of the cooking that is set
// here.
void FillPictures(PanPlateKitchen& m, const Art& art, const Pictures& p, std::shared_ptr<PanPlateCooking> cooking) {
  for (int role = 0; role < 6; ++role)
    m.layerSprites[static_cast<std::size_t>(role)] = art.Levels(p.layers[static_cast<std::size_t>(role)]);
  m.plateSprites = art.Levels(p.plate);
  m.panSprites = art.Levels(p.pan);
  m.foodWarmerSprites = art.Levels(p.warmer);
  m.drinkDeliverySprite = art.Levels(p.drinkDelivery);
  m.dessertDeliverySprite = art.Levels(p.dessertDelivery, p.dessertLevels);
  for (int k = 0; k < 3; ++k) {
    const std::string& stem = p.platesByPlace[static_cast<std::size_t>(k)];
    // An empty stem gives an empty list, not four lookups of the bare names "0" to "3".
    m.platesByPlace[static_cast<std::size_t>(k)] = stem.empty() ? SpriteList{} : art.Levels(stem);
  }
  m.cooking = cooking ? std::move(cooking) : std::make_shared<PanPlateCooking>(m.roles());
  for (int k = 0; k < 3; ++k) {
    auto& looks = m.cooking->looks[static_cast<std::size_t>(k)];
    const std::string& stem = p.mains[static_cast<std::size_t>(k)];
    for (int level = 0; level < kLevels; ++level) {
      looks.raw[static_cast<std::size_t>(level)] = art.Level(stem + "Raw_", level);
      looks.cooked[static_cast<std::size_t>(level)] = art.Level(stem + "Cooked_", level);
      looks.burnt[static_cast<std::size_t>(level)] = art.Level(stem + "Burnt_", level);
    }
  }
}

}  // namespace kalvette::pan_plate_scene
