/*
 * Start copies the sprite's colour, and Update shifts that copy's alpha, writes it back and
 * reverses direction at either end.
 */
#include "shell/visual_helpers/glow_script.h"

#include "platform/node.h"

namespace kalvette {

void GlowScript::Start() {
  sr = node().GetComponent<platform::SpriteRenderer>();
  if (sr) col = sr->color;
}

void GlowScript::Update() {
  if (!sr) return;
  const float step = speed * 0.1f;
  col.a += goingup ? step : -step;
  sr->color = col;
  if (goingup && col.a >= 1)
    goingup = false;
  else if (!goingup && col.a <= 0.5f)
    goingup = true;
}

}  // namespace kalvette
