#pragma once
// Builds the bubble tea shop's stations under its controller's node.

namespace platform {
class Node;
class Scene;
}  // namespace platform

namespace kalvette {

// The bundle the kitchen, its backdrop and its cards draw from.
inline constexpr const char* kBubbleTeaArt = "bubble_tea";

void BuildBubbleTeaKitchen(platform::Scene& scene, platform::Node& kitchen);

struct DessertRules;
// The fortune cookies: product 530 on their stand, one marker under the next piece.
const DessertRules& BubbleTeaFortuneCookies();

}  // namespace kalvette
