#pragma once
// The taco stand's kitchen, built under the kitchen node of the "City17" scene.

namespace platform {
class Scene;
class Node;
}  // namespace platform

namespace kalvette {

void BuildTacoKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
