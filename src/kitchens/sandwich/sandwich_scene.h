#pragma once
// The sandwich deli's kitchen, built under the kitchen node of the "City5" scene.

namespace platform {
class Scene;
class Node;
}  // namespace platform

namespace kalvette {

void BuildSandwichKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
