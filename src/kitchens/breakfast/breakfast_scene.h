#pragma once
// Building the breakfast diner into its scene: the juice press at the left
// end of the chrome counter with the hot plate below it, the five plates on
// the counter, the steel range of twelve pans right of them and the pancake
// griddle at the right end; in front, the plate stack, the side trays, the
// raw mains, the danish pastry stand and the bin; and the counter with its
// customers. Pictures come from the street's art bundle.

#include <memory>
#include <string_view>

#include "kitchen/pan_plate_scene.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class BreakfastKitchenManager;

struct BreakfastSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  BreakfastKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
  // A stem of the art names ("eggPan_") at a level.
  std::shared_ptr<platform::Sprite> Level(std::string_view stem, int level) const;
  pan_plate_scene::Art Art() const { return {art}; }
};

void BuildBreakfastKitchen(platform::Scene& scene, platform::Node& kitchen);

// The groups, each in its own file.
void BuildBreakfastRange(BreakfastSceneParts& parts);       // the twelve pans and the cooker on their place
void BuildBreakfastCounterTop(BreakfastSceneParts& parts);  // plates, stack, side trays and raw mains
void BuildBreakfastStations(BreakfastSceneParts& parts);    // juice press, hot plate, pastry stand, bin
void BuildBreakfastGriddle(BreakfastSceneParts& parts);     // the pancake griddle and its plates
void BuildBreakfastCounter(BreakfastSceneParts& parts);     // places, customers and the menu's templates
void BuildBreakfastCooker(BreakfastSceneParts& parts, platform::Node& range);

// A place that the player's levels do not open yet. Every locked place of the
// diner is drawn by this one function.
void DrawLockedPlace(BreakfastSceneParts& parts, platform::Node& place, int order);

// The cooker's frying sparks (its steam is the pans').
void BreakfastSizzle(platform::ParticleSystem& fx);

}  // namespace kalvette
