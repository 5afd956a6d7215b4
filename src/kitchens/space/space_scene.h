#pragma once
// Building the space street's galley into its scene on the shared
// pan-and-plate pieces: the neutron zing machine and the kabab grill down
// the left wall, the serving arc of five plates in the middle, the induction
// range of twelve pans on the right; in front, the plate stack, the three
// side pods, the churros stand, the food warmer, the raw trays by the range
// and the recycler; and the counter with its customers. This folder keeps
// only the galley's places and looks.

#include "kitchen/pan_plate_scene.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/scene.h"

namespace kalvette {

class SpaceStreetKitchenManager;

struct SpaceSceneParts {
  platform::Scene& scene;
  platform::Node& kitchen;
  SpaceStreetKitchenManager& manager;
  pan_plate_scene::Art art;
};

// The groups, each in its own file.
void BuildSpaceRange(SpaceSceneParts& parts);     // the twelve pans, and the cooker on their place
void BuildSpaceWorktop(SpaceSceneParts& parts);   // plates, stack, pods and raw trays
void BuildSpaceStations(SpaceSceneParts& parts);  // zing machine, kabab grill, churros, warmer, recycler
void BuildSpaceCounter(SpaceSceneParts& parts);   // places, customers and the menu's templates
void BuildSpaceCooker(SpaceSceneParts& parts, platform::Node& range);
// The cooker's effects: cool vapour off a cooked main, violet sparks while one cooks.
void SpaceSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp);
void SpaceSizzle(platform::ParticleSystem& fx);
// How a place not bought yet is drawn, on the node given: every locked place
// of the galley (a plate's place, a kabab rack) takes its cover from here.
void SpaceLockedLook(const pan_plate_scene::Art& art, platform::Node& lock);

}  // namespace kalvette
