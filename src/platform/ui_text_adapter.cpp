// Until the shaped-text renderer is in, text is laid out with fixed advances
// (half an em, a full em for wide scripts) and drawn as blocks, so layouts,
// shrinking and clipping already behave and can be tested.

#include "platform/ui_text_adapter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui_utf8.h"

namespace platform {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr int kMaxSide = 4096;

float Advance(char32_t cp) { return cp >= 0x2E80 ? 1.f : 0.55f; }

struct Line {
  std::vector<char32_t> glyphs;
  float width = 0;  // in ems
};

// Greedy wrapping at spaces; a word longer than the line stays whole (and overflows).
std::vector<Line> Wrap(const std::string& text, float wrapEms) {
  std::vector<Line> lines(1);
  std::vector<char32_t> word;
  float wordWidth = 0;
  auto flushWord = [&] {
    Line& line = lines.back();
    if (wrapEms > 0 && !line.glyphs.empty() && line.width + wordWidth > wrapEms + 1e-4f) {
      while (!line.glyphs.empty() && line.glyphs.back() == U' ') {
        line.width -= Advance(U' ');
        line.glyphs.pop_back();
      }
      lines.emplace_back();
    }
    lines.back().glyphs.insert(lines.back().glyphs.end(), word.begin(), word.end());
    lines.back().width += wordWidth;
    word.clear();
    wordWidth = 0;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = DecodeCharacter(text, pos);
    if (cp == U'\n') {
      flushWord();
      lines.emplace_back();
      continue;
    }
    word.push_back(cp);
    wordWidth += Advance(cp);
    if (cp == U' ') flushWord();
  }
  flushWord();
  return lines;
}

glm::vec2 Extent(const std::vector<Line>& lines, float size, float spacing) {
  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  return {widest * size, static_cast<float>(lines.size()) * size * kLineHeight * spacing};
}

bool Fits(glm::vec2 extent, glm::vec2 box) { return extent.x <= box.x + 0.01f && extent.y <= box.y + 0.01f; }

void Paint(UiTextImage& image, const std::vector<Line>& lines, const UiTextStyle& style, float scale) {
  auto put = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    p[0] = static_cast<std::uint8_t>(style.color.r * 255);
    p[1] = static_cast<std::uint8_t>(style.color.g * 255);
    p[2] = static_cast<std::uint8_t>(style.color.b * 255);
    p[3] = static_cast<std::uint8_t>(style.color.a * 255);
  };
  float em = image.usedSize * scale, lineHeight = em * kLineHeight * style.lineSpacing;
  float ax = AlignFactor(style.alignment).x;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = (image.logicalSize.x * scale - lines[i].width * em) * ax;
    float top = static_cast<float>(i) * lineHeight + em * 0.35f;
    for (char32_t cp : lines[i].glyphs) {
      float w = Advance(cp) * em;
      if (cp != U' ') {
        for (int py = static_cast<int>(top); py < static_cast<int>(top + em * 0.7f); ++py) {
          for (int px = static_cast<int>(x + w * 0.1f); px < static_cast<int>(x + w * 0.85f); ++px) put(px, py);
        }
      }
      x += w;
    }
  }
}

}  // namespace

glm::vec2 UiMeasureText(const std::string& text, const UiTextStyle& style, float size, float wrapWidth) {
  float wrapEms = wrapWidth > 0 && size > 0 ? wrapWidth / size : 0;
  return Extent(Wrap(text, wrapEms), size, style.lineSpacing);
}

UiTextImage UiRenderText(const std::string& text, const UiTextStyle& style, glm::vec2 box, float pixelScale) {
  UiTextImage image;
  float size = style.size;
  float smallest = style.shrinkToFit ? std::min(style.minSize, style.size) : style.size;
  auto layout = [&](float s) { return Wrap(text, style.wrap && s > 0 ? box.x / s : 0); };
  std::vector<Line> lines = layout(size);
  while (!Fits(Extent(lines, size, style.lineSpacing), box) && size > smallest) {
    size = std::max(smallest, size - 0.5f);
    lines = layout(size);
  }
  glm::vec2 extent = Extent(lines, size, style.lineSpacing);
  image.usedSize = size;
  image.clipped = !text.empty() && !Fits(extent, box);
  for (const Line& l : lines)
    image.missingGlyphs += static_cast<int>(std::count(l.glyphs.begin(), l.glyphs.end(), 0xFFFD));
  if (text.empty()) return image;
  image.logicalSize = glm::min(extent, box);
  image.offset = (box - image.logicalSize) * AlignFactor(style.alignment);
  image.width = std::clamp(static_cast<int>(std::ceil(image.logicalSize.x * pixelScale)), 1, kMaxSide);
  image.height = std::clamp(static_cast<int>(std::ceil(image.logicalSize.y * pixelScale)), 1, kMaxSide);
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
  Paint(image, lines, style, pixelScale);
  return image;
}

}  // namespace platform
