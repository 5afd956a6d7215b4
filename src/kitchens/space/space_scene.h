#pragma once
// Building the space street's galley into its scene: the neutron zing
// machine and the kabab grill down the left wall, the serving arc of five
// plates in the middle, the induction range of twelve pans on the right; in
// front, the plate stack, the three side pods, the churros stand, the food
// warmer, the raw trays by the range and the recycler; and the counter with
// its customers. Pictures come from the street's art bundle.

#include <memory>
#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class SpaceStreetKitchenManager;

struct SpaceSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  SpaceStreetKitchenManager& manager;
  std::shared_ptr<platform::SpriteSheet> art;

  std::shared_ptr<platform::Sprite> Sprite(std::string_view name) const { return art ? art->Find(name) : nullptr; }
  std::shared_ptr<platform::Sprite> Level(std::string_view stem, int level) const;
};

// The groups, each in its own file.
void BuildSpaceRange(SpaceSceneParts& parts);     // the twelve pans, and the cooker on their place
void BuildSpaceWorktop(SpaceSceneParts& parts);   // plates, stack, pods and raw trays
void BuildSpaceStations(SpaceSceneParts& parts);  // zing machine, churros, warmer, recycler
void BuildSpaceGrill(SpaceSceneParts& parts);     // the kabab grill and its places
void BuildSpaceCounter(SpaceSceneParts& parts);   // places, customers and the menu's templates
void BuildSpaceCooker(SpaceSceneParts& parts, platform::Node& range);
// The range's effects, which the cooker and the grill share.
void SpaceSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp);
void SpaceSizzle(platform::ParticleSystem& fx);
// How a place not bought yet is drawn: every locked place of the galley (a
// plate's place, a kabab rack) takes its cover from here, so one drawing serves them all.
platform::Node& SpaceLockedLook(SpaceSceneParts& parts, platform::Node& place, const std::string& name);
// A point of the layout (reference pixels, y down) as a local position under `parent`, at local depth z.
glm::vec3 SpaceUnder(const platform::Node& parent, float x, float y, float z);

}  // namespace kalvette
