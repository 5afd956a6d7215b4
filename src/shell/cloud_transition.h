#pragma once
// Scene changes behind the cloud curtain. A screen that leaves its scene
// closes the curtain; the end of the closing clip starts the scene change,
// which loads the scene that the closing screen leads to; the next scene
// starts with the curtain closed and opens it once its first screen is in
// place. The curtain's operations are members of MenuSystem; this header holds
// what the change needs besides.

#include <functional>

#include "platform/routine.h"

namespace kalvette {

// The trigger names of the curtain's animation.
inline constexpr const char* kCloudClose = "CloudClose";
inline constexpr const char* kCloudOpen = "CloudOpen";
inline constexpr const char* kCloudZoomOpen = "CloudZoomOpen";
// The state the closing clip ends in, until the next scene or an opening.
inline constexpr const char* kCloudClosed = "Closed";

// Entering a level waits for the level map's music fade-out, but never longer than this (real seconds).
inline constexpr double kSilenceWaitLimit = 3;

// Waits until volume() reads 0 or less, or until limitSeconds of real time have passed.
platform::Routine WaitForSilence(std::function<float()> volume, double limitSeconds);

}  // namespace kalvette
