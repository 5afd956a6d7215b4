#pragma once
// Builds the waffle kitchen's stations under its controller's node.

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace kalvette {

// The bundle the kitchen, its backdrop and its cards draw from.
inline constexpr const char* kWaffleArt = "waffle";

void BuildWaffleKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
