#pragma once
// The look of the device notices over the menus: the question before the
// phone's notification permission, and the rate-us popups.

namespace platform {
class Scene;
class Node;
}  // namespace platform

namespace kalvette {

// Adds both managers to `menuObject` and their popups to a canvas of their own, hidden.
void BuildNoticePopups(platform::Scene& scene, platform::Node& menuObject);

}  // namespace kalvette
