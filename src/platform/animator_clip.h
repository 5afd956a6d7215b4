#pragma once
// Animation clips as plain data, built in C++ by the scenes. A clip has a
// length, may loop, and holds keyframed tracks on the animated node or on a
// descendant named by path ("Cloud/Left"): local position, scale, z angle,
// colour and alpha, the sprite shown, and whether a child is active. Named
// events at fixed times call the handlers registered on the animator.
//
//   auto close = std::make_shared<AnimationClip>(AnimationClip{.name = "CloudClose", .length = 0.8f});
//   close->localPosition.push_back({"Left", {{0, {-12, 0, 0}}, {0.8f, {-4, 0, 0}}}});
//   close->events.push_back({0.8f, "StartStateTransition"});

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/sprite.h"

namespace platform {

template <typename T>
struct Keyframe {
  float time = 0;  // seconds from the clip's start
  T value{};
};

// Numbers, vectors and colours blend linearly between keys; sprites and the
// active switch hold each key until the next. Before the first key the first
// value holds, after the last the last.
template <typename T>
struct Track {
  std::string path;  // empty: the animator's own node
  std::vector<Keyframe<T>> keys;
};

struct ClipEvent {
  float time = 0;
  std::string name;  // the handler registered under this name on the animator
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<Track<glm::vec3>> localPosition;
  std::vector<Track<glm::vec3>> localScale;
  std::vector<Track<float>> rotationZ;  // degrees
  std::vector<Track<Color>> color;
  std::vector<Track<float>> alpha;
  std::vector<Track<std::shared_ptr<Sprite>>> sprite;
  std::vector<Track<bool>> active;
  std::vector<ClipEvent> events;
};

}  // namespace platform
