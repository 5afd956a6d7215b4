#pragma once
// Draws a sprite at its node, with colour, sorting layer and order. A
// negative x scale mirrors it. Being enabled and having a sprite are separate
// switches: the game keeps state in both.

#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/drawable.h"
#include "platform/sprite.h"
#include "platform/turned_frames.h"

namespace platform {

class SpriteRenderer : public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  bool opaque = false;  // a backdrop with no transparent pixels: drawn without blending
  // Sliced sprites are stretched to this world size (0: the sprite's own).
  glm::vec2 drawSize{0};
  // Drawn only inside this world rectangle (min x, min y, max x, max y); all zero: everywhere.
  glm::vec4 clipWorld{0};
  // The sprite turned ahead (made from it): while the node is only turned and
  // evenly scaled, and nothing flips it, it is drawn upright from the frame
  // nearest its turn instead of turned exactly.
  std::shared_ptr<const TurnedFrames> turnedAhead;

  void Draw(DrawContext& ctx) override;
  bool ScreenRect(const Camera& camera, glm::vec4& rect) const override;
  // The four world corners of the drawn picture (trimmed), bottom-left first, counter-clockwise.
  bool WorldCorners(glm::vec3 out[4]) const;
  // The world-space bounds of the whole sprite (untrimmed), for colliders fitted to it.
  glm::vec2 LocalSize() const;

 private:
  struct Quad;
  bool ExactQuad(const Camera& camera, Quad& q) const;
  bool TurnedAheadQuad(const Camera& camera, Quad& q) const;
};

}  // namespace platform
