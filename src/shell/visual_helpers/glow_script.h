#pragma once
// A glowing pulse: the sprite's transparency rises to full and falls to half,
// by speed × 0.1 each frame (whatever the frame's length).

#include "platform/color.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class GlowScript : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> sr;
  float lowLimit = 0.5f;
  float upLimit = 1;
  bool goingup = false;
  float speed = 0;
  platform::Color col;

  void Start() override;
  void Update() override;
};

}  // namespace kalvette
