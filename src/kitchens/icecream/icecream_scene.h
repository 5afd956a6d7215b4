#pragma once
// Builds the ice cream parlour under the kitchen's node.

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace kalvette {

void BuildIcecreamKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
