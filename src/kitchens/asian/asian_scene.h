#pragma once
// Building the noodle house into its scene: the tea pots at the left end of
// the counter with the warmer below them, the plates on the counter, the wok
// range of twelve pans right of them and the dumpling steamer at the right
// end; in front, the plate stack, the side tubs, the raw mains, the pudding
// stand and the bin; and the counter with its customers. Pictures come from
// the street's art bundle.

#include <memory>
#include <string_view>

#include "kitchen/pan_plate_scene.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class AsianKitchenManager;

struct AsianSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  AsianKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
  // A stem of the art names ("TofuPan_") at a level.
  std::shared_ptr<platform::Sprite> Level(std::string_view stem, int level) const;
  pan_plate_scene::Art Art() const { return {art}; }
};

void BuildAsianKitchen(platform::Scene& scene, platform::Node& kitchen);

// The groups, each in its own file.
void BuildAsianRange(AsianSceneParts& parts);       // the twelve woks and the cooker on their place
void BuildAsianCounterTop(AsianSceneParts& parts);  // plates, stack, side tubs and raw mains
void BuildAsianStations(AsianSceneParts& parts);    // tea pots, warmer, pudding stand, bin
void BuildAsianSteamer(AsianSceneParts& parts);     // the dumpling steamer and its baskets
void BuildAsianCounter(AsianSceneParts& parts);     // places, customers and the menu's templates
void BuildAsianCooker(AsianSceneParts& parts, platform::Node& range);

// A place that the player's levels do not open yet: every locked place of the
// kitchen is drawn by the shared locked-place drawing.
void DrawLockedPlace(AsianSceneParts& parts, platform::Node& place, int order);

}  // namespace kalvette
