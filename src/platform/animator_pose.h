#pragma once
// Puts a node tree in the pose a clip has at a given time. Colour, alpha and
// sprite tracks reach the first component of the target node that shows a
// picture: sprite renderers out of the box; the interface kit registers its
// images with AddAnimationBinding.

#include <memory>

#include "platform/animator_clip.h"

namespace platform {

class Node;

struct AnimationBinding {
  Color* (*color)(Node& node) = nullptr;                     // the colour field, or null if the node has none
  std::shared_ptr<Sprite>* (*sprite)(Node& node) = nullptr;  // the sprite field, or null
};
void AddAnimationBinding(const AnimationBinding& binding);

// Samples every track at `time` seconds (clamped to the clip) and applies it under root.
void ApplyPose(Node& root, const AnimationClip& clip, float time);

}  // namespace platform
