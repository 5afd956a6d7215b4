// Drawing a particle system: one quad per particle, facing the camera.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/texture.h"

namespace platform {

namespace {

// White, fading from the middle to the rim; made once and shared.
const std::shared_ptr<Sprite>& SoftDisc() {
  // Built on the first call and kept from then on, so every system without a textured sprite draws
  // from one texture.
  static const std::shared_ptr<Sprite> disc = [] {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Pixel centres mapped to -1..1: x = 0 gives 0.5 / 64 * 2 - 1, about -0.984.
        float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
        // The corners lie further than 1 from the middle, where the clamp keeps the fade from
        // going below 0.
        float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
        rgba[static_cast<std::size_t>(y * kSide + x) * 4 + 3] = static_cast<std::uint8_t>(fade * fade * 255);
      }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "particle-disc";
    sprite->texture = Texture::FromPixels(kSide, kSide, rgba, "particle-disc");
    sprite->textureSize = {kSide, kSide};
    sprite->trimSize = sprite->size = {kSide, kSide};
    return sprite;
  }();
  return disc;
}

template <typename T>
T Blend(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
// For Color this overload wins over the template, so colours blend through Lerp.
Color Blend(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }

// Keys must be in ascending order; outside them the end values hold. With keys (0, 1), (0.5, 2),
// (1, 0), a life of 0.75 lies halfway through the last pair and gives 1. Two keys at one point
// make a sharp step.
template <typename T>
T AtLife(const OverLife<T>& keys, float life, T none) {
  if (keys.empty()) return none;
  if (life <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (life <= keys[i].first) {
      float span = keys[i].first - keys[i - 1].first;
      float t = span > 0 ? (life - keys[i - 1].first) / span : 1;
      return Blend(keys[i - 1].second, keys[i].second, t);
    }
  }
  return keys.back().second;
}

}  // namespace

void ParticleSystem::Draw(DrawContext& ctx) {
  const auto& particles = Particles();
  if (particles.empty()) return;
  const Sprite& s = sprite && sprite->texture ? *sprite : *SoftDisc();
  glm::vec2 page{static_cast<float>(s.texture->Width()), static_cast<float>(s.texture->Height())};
  glm::vec2 uv0 = s.texturePosition / page, uv1 = (s.texturePosition + s.textureSize) / page;
  // Same corner order as `corners` below; the two must change together.
  glm::vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  glm::vec4 view = ctx.camera.PixelRect();
  // With view.w at 1080 and orthographicSize at 5, one world unit is 108 pixels.
  float pixelsPerUnit = view.w / (2 * ctx.camera.orthographicSize);
  const glm::mat4& toWorld = node().LocalToWorld();
  // World-space particles ignore the node's scale. The absolute value keeps a mirrored node's
  // particles from getting a negative size and being skipped below.
  float scale = worldSpace ? 1.f : std::fabs(node().LossyScale().x);
  // One key for the whole system: depth comes from the node, not from each particle.
  SortKey key{0, SortingLayers::Order(sortingLayer), sortingOrder, node().Position().z};
  for (const Particle& p : particles) {
    float life = p.age / p.lifetime;
    Color color = p.color * AtLife(colorOverLifetime, life, Color::White());
    // Half the side in pixels: size 1, a size key of 0.5 and 108 pixels per unit give 27.
    float half = p.size * AtLife(sizeOverLifetime, life, 1.f) * scale * pixelsPerUnit / 2;
    if (color.a <= 0 || half <= 0) continue;
    glm::vec3 world = worldSpace ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1));
    glm::vec2 c = ctx.camera.WorldToScreenPoint(world);
    glm::vec2 corners[4] = {
        {c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
    ctx.list.AddQuad(key, s.texture.get(), corners, uv, color);
  }
}

}  // namespace platform
