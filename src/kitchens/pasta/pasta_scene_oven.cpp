// The garlic bread oven of the pasta kitchen.

#include "kitchens/pasta/pasta_scene.h"

namespace kalvette {

// TODO(appliances): the oven, its slots and its door.
void BuildPastaGarlicOven(PastaSceneParts&, glm::vec3) {}

}  // namespace kalvette
