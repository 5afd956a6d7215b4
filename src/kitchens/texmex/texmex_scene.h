#pragma once
// Building the Tex-Mex stall into its scene: the clay hearth with its twelve
// comales on the left, the five plates on the tiled serving bar, the aguas
// frescas jars and the elote cart on the right; in front, the churros dish,
// the plate stack, the side bowls, the raw crates, the food warmer and the dust
// bin; and the counter with its customers. Pictures come from the street's
// art bundle.

#include <memory>
#include <string_view>

#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class MaxiconKitchenManager;

struct TexMexSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  MaxiconKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
  std::shared_ptr<platform::Sprite> Level(std::string_view stem, int level) const;
};

// The street's art does not ship with the game: the city map downloads it and
// hands it in under this name, which the level's backdrop and the kitchen read.
inline constexpr std::string_view kTexMexArt = "texmex";
inline constexpr int kTexMexCity = 2;

void BuildTexMexKitchen(platform::Scene& scene, platform::Node& kitchen);

// The groups, each in its own file.
void BuildTexMexGriddle(TexMexSceneParts& parts);
void BuildTexMexCounterTop(TexMexSceneParts& parts);  // plates, stack, tubs and trays
void BuildTexMexStations(TexMexSceneParts& parts);    // drink jars, churros, warmer, bin
void BuildTexMexCounter(TexMexSceneParts& parts);     // places, customers and the menu's templates
void BuildTexMexCornPot(TexMexSceneParts& parts);     // the elote cart: the pot, its basket and the boards
// A point of the layout (reference pixels, y down) as a local position under `parent`, at local depth z.
glm::vec3 TexMexUnder(const platform::Node& parent, float x, float y, float z);

// The automatic cooker, standing on the griddle's place.
void BuildTexMexCooker(TexMexSceneParts& parts, platform::Node& griddle);  // three belts under a hood

}  // namespace kalvette
