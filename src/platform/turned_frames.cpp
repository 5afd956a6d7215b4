#include "platform/turned_frames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <thread>

#include "platform/pixel_shrink.h"
#include "platform/raster_threads.h"

namespace platform {
namespace {

// Each frame texel is the mean of this many by this many bilinear samples of
// the source, itself first shrunk by area to the frames' density as the page
// would be on its way to the device: a sample a texel would alias a sharp rim.
constexpr int kSamples = 2;

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// The sprite's trimmed picture, read as premultiplied colour, transparent
// outside it.
class Source {
 public:
  Source(std::unique_ptr<std::uint8_t[]> pixels, glm::ivec2 size) : pixels_(std::move(pixels)), size_(size) {}

  glm::ivec2 Size() const { return size_; }
  // Texel (x, y) of the trimmed picture.
  Rgba At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return {};
    const std::uint8_t* p = pixels_.get() + (static_cast<std::size_t>(y) * size_.x + x) * 4;
    float a = p[3] / 255.f;
    return {p[0] / 255.f * a, p[1] / 255.f * a, p[2] / 255.f * a, a};
  }
  // Bilinear at `at`, in texels of the trimmed picture (texel centres at +0.5).
  Rgba Sample(glm::vec2 at) const {
    glm::vec2 f = at - 0.5f;
    glm::vec2 base = glm::floor(f);
    glm::vec2 t = f - base;
    int x = static_cast<int>(base.x), y = static_cast<int>(base.y);
    Rgba c00 = At(x, y), c10 = At(x + 1, y), c01 = At(x, y + 1), c11 = At(x + 1, y + 1);
    auto mix = [&](float Rgba::* channel) {
      float top = c00.*channel + (c10.*channel - c00.*channel) * t.x;
      float bottom = c01.*channel + (c11.*channel - c01.*channel) * t.x;
      return top + (bottom - top) * t.y;
    };
    return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
  }

 private:
  std::unique_ptr<std::uint8_t[]> pixels_;
  glm::ivec2 size_;
};

// The sprite's trimmed picture, shrunk by area when the frames are coarser
// than it; empty when it has no pixels.
std::optional<Source> ReadSource(const Sprite& sprite, float frameDensity) {
  const std::uint8_t* page = sprite.texture->Pixels();
  if (!page) return std::nullopt;
  const glm::ivec2 origin = glm::round(sprite.texturePosition), size = glm::round(sprite.textureSize);
  if (origin.x < 0 || origin.y < 0 || size.x <= 0 || size.y <= 0 || origin.x + size.x > sprite.texture->Width() ||
      origin.y + size.y > sprite.texture->Height()) {
    return std::nullopt;
  }
  auto trimmed = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(size.x) * size.y * 4);
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* row = page + (static_cast<std::size_t>(origin.y + y) * sprite.texture->Width() + origin.x) * 4;
    std::copy_n(row, static_cast<std::size_t>(size.x) * 4, trimmed.get() + static_cast<std::size_t>(y) * size.x * 4);
  }
  const glm::ivec2 shrunk = glm::clamp(glm::ivec2(glm::round(sprite.trimSize * frameDensity)), glm::ivec2(1), size);
  if (shrunk == size) return Source(std::move(trimmed), size);
  return Source(ShrinkPixels(trimmed.get(), size.x, size.y, shrunk.x, shrunk.y), shrunk);
}

// Where the turn happens and how far the picture reaches from it.
struct Geometry {
  glm::vec2 pivot;         // in texels of the trimmed picture
  glm::vec2 texelsPerRef;  // the source's texels a reference pixel
  float frameDensity;      // the frames' texels a reference pixel
  int half;                // half a frame's side, in frame texels
};

Geometry Measure(const Sprite& sprite, const Source& source, float frameDensity) {
  Geometry g;
  g.texelsPerRef = glm::vec2(source.Size()) / sprite.trimSize;
  glm::vec2 pivotRef{sprite.pivot.x * sprite.size.x, (1 - sprite.pivot.y) * sprite.size.y};
  g.pivot = (pivotRef - sprite.trimOffset) * g.texelsPerRef;
  g.frameDensity = frameDensity;
  // The farthest centre of any texel that shows, in reference pixels: the
  // frame holds half a texel round it, as the picture's own quad would.
  float reach = 0;
  for (int y = 0; y < source.Size().y; ++y) {
    for (int x = 0; x < source.Size().x; ++x) {
      if (source.At(x, y).a <= 0) continue;
      reach = std::max(reach, glm::length((glm::vec2(x, y) + 0.5f - g.pivot) / g.texelsPerRef));
    }
  }
  g.half = std::max(1, static_cast<int>(std::ceil(reach * frameDensity + 0.5f - 1e-3f)));
  return g;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v * 255.f + 0.5f, 0.f, 255.f)); }

// One frame, the picture turned by `radians` counter-clockwise in the world,
// written straight-alpha into `out` (side x side, rows `stride` bytes apart).
void TurnFrame(const Source& source, const Geometry& g, float radians, std::uint8_t* out, std::size_t stride) {
  const int side = 2 * g.half;
  const float c = std::cos(radians), s = std::sin(radians);
  const float weight = 1.f / (kSamples * kSamples);
  // Past the reach of the picture the frame stays transparent, as the page starts.
  const float outside = (g.half + 1.f) * (g.half + 1.f);
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      glm::vec2 fromCentre = glm::vec2(i, j) + 0.5f - float(g.half);
      if (glm::dot(fromCentre, fromCentre) > outside) continue;
      Rgba sum;
      for (int sj = 0; sj < kSamples; ++sj) {
        for (int si = 0; si < kSamples; ++si) {
          // Offset from the pivot in reference pixels, y down on the page and up in the world.
          glm::vec2 d =
              (glm::vec2(i + (si + 0.5f) / kSamples, j + (sj + 0.5f) / kSamples) - float(g.half)) / g.frameDensity;
          glm::vec2 world{d.x, -d.y};
          glm::vec2 local{c * world.x + s * world.y, -s * world.x + c * world.y};  // turned back
          Rgba t = source.Sample(g.pivot + glm::vec2(local.x, -local.y) * g.texelsPerRef);
          sum.r += t.r;
          sum.g += t.g;
          sum.b += t.b;
          sum.a += t.a;
        }
      }
      std::uint8_t* p = out + static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i) * 4;
      float a = sum.a * weight;
      float unmultiply = sum.a > 0 ? 1.f / sum.a : 0.f;
      p[0] = Byte(sum.r * unmultiply);
      p[1] = Byte(sum.g * unmultiply);
      p[2] = Byte(sum.b * unmultiply);
      p[3] = Byte(a);
    }
  }
}

// The frame a quarter turn on from `from`: the same texels moved round the
// frame's centre, so only a quarter of the frames are sampled.
void QuarterTurn(const std::uint8_t* from, std::uint8_t* to, int side, std::size_t stride) {
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const std::uint8_t* p = from + static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(side - 1 - j) * 4;
      std::copy_n(p, 4, to + static_cast<std::size_t>(j) * stride + static_cast<std::size_t>(i) * 4);
    }
  }
}

// Where each step's frame lies on the page: a grid of squares, row by row.
struct Layout {
  int steps;
  int side;  // a frame's side, in texels
  int columns;
  int width, height;
  std::size_t Stride() const { return static_cast<std::size_t>(width) * 4; }
  std::size_t Cell(int k) const {
    return static_cast<std::size_t>(k / columns) * side * Stride() + static_cast<std::size_t>(k % columns) * side * 4;
  }
};

Layout Lay(int steps, int side) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(steps))));
  const int rows = (steps + columns - 1) / columns;
  return {steps, side, columns, columns * side, rows * side};
}

// The page's pixels: a quarter of the frames sampled, on every core the game
// may use (the page is made while a scene is built, before its first frame),
// and the rest the same texels moved round.
std::vector<std::uint8_t> DrawPage(const Source& source, const Geometry& g, const Layout& l) {
  std::vector<std::uint8_t> page(l.Stride() * l.height, 0);
  const int quarter = l.steps / 4;
  const int workers = std::clamp(CoresWeMayUse(), 1, quarter);
  auto turn = [&](int first) {
    for (int k = first; k < quarter; k += workers) {
      TurnFrame(source, g, 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(l.steps),
                page.data() + l.Cell(k), l.Stride());
    }
  };
  {
    std::vector<std::jthread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(turn, w);
    turn(0);
  }
  for (int k = quarter; k < l.steps; ++k)
    QuarterTurn(page.data() + l.Cell(k - quarter), page.data() + l.Cell(k), l.side, l.Stride());
  return page;
}

}  // namespace

std::shared_ptr<TurnedFrames> TurnedFrames::Make(const Sprite& sprite, int steps) {
  if (steps < 4 || steps % 4 != 0 || !sprite.texture || sprite.trimSize.x <= 0 || sprite.trimSize.y <= 0) {
    return nullptr;
  }
  const float frameDensity = sprite.density * Texture::PageScale();
  std::optional<Source> read = ReadSource(sprite, frameDensity);
  if (!read) return nullptr;
  auto source = std::make_shared<const Source>(std::move(*read));
  const Geometry g = Measure(sprite, *source, frameDensity);
  const Layout l = Lay(steps, 2 * g.half);

  auto frames = std::make_shared<TurnedFrames>();
  // The page's pixels go once it is on the device (with software GL they would
  // be held twice); the shrunk source, a few kilobytes, makes them again.
  frames->page_ = Texture::FromPixels(l.width, l.height, DrawPage(*source, g, l), sprite.name + " turned",
                                      [source, g, l] { return DrawPage(*source, g, l); });
  if (!frames->page_) return nullptr;
  frames->side_ = static_cast<float>(l.side) / g.frameDensity;
  const glm::vec2 pageSize(l.width, l.height);
  for (int k = 0; k < steps; ++k) {
    glm::vec2 at{(k % l.columns) * l.side, (k / l.columns) * l.side};
    frames->frames_.push_back({at / pageSize, (at + static_cast<float>(l.side)) / pageSize});
  }
  return frames;
}

const TurnedFrames::Frame& TurnedFrames::Nearest(float degrees) const {
  const int steps = Steps();
  long k = std::lround(degrees * static_cast<float>(steps) / 360.f) % steps;
  return frames_[static_cast<std::size_t>(k < 0 ? k + steps : k)];
}

}  // namespace platform
