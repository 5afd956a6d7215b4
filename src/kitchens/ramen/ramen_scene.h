#pragma once
// The ramen bar's kitchen, built under the kitchen node of the "City16" scene.

namespace platform {
class Scene;
class Node;
}  // namespace platform

namespace kalvette {

void BuildRamenKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
