// The automatic cooker of the pasta kitchen.

#include "kitchens/pasta/pasta_scene.h"

namespace kalvette {

// TODO(appliances): the cooker's body, pans and lights.
void BuildPastaAutoCooker(PastaSceneParts&, glm::vec3) {}

}  // namespace kalvette
