#pragma once
// A line or block of interface text. It wraps and, when asked, shrinks
// between the style's size and its minimum to fit its rect. The text is
// rendered into a picture only when the text, the style, the rect's size or
// the pixel scale change; while the scale moves, the last picture is
// stretched. Clipped text and characters no font could show are reported, so
// that the test driver can fail on them in any language.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/texture.h"
#include "platform/ui_graphic.h"
#include "platform/ui_text_adapter.h"
#include "platform/ui_text_style.h"

namespace platform {

class UiLabel : public UiGraphic {
 public:
  UiLabel() { raycastTarget = false; }

  std::string text;
  UiTextStyle style;

  void Prepare(const UiBox& box, float pixelScale) override;
  void DrawUi(UiDraw& draw) override;

  // As last laid out in its rect (laid out now if anything changed since).
  bool Clipped();
  int MissingGlyphs();
  float UsedSize();
  glm::vec2 TextSize();  // reference pixels the text covers
  // How many times the text was rendered into a picture.
  int RenderCount() const { return renders_; }

  // Lays the text out in its rect without drawing it, so that the shaper has
  // already met the font sizes it takes when the label is first drawn. A size
  // the shaper has not seen costs a font search of a few milliseconds, more on
  // a busy machine; a label built hidden and shown in play (a result screen's)
  // would spend it in the frame it appears. Nothing of the label changes.
  void LayOutAhead() const;

 private:
  struct Key {
    std::string text;
    UiTextStyle style;
    glm::vec2 box;
    float pixelScale;
    friend bool operator==(const Key&, const Key&) = default;
  };
  void Current();
  void Render(const Key& key);
  // Whether the pixel scale differs from the one of the frame before.
  bool ScaleMoving(float pixelScale);
  static constexpr float kStretchUpTo = 1.1f;
  static constexpr float kShrinkUpTo = 1.25f;

  std::optional<Key> key_;
  UiTextImage layout_;  // without its pixels, which went to texture_
  std::shared_ptr<Texture> texture_;
  int renders_ = 0;
  std::uint64_t seenFrame_ = 0;
  float seenScale_ = 0, lastFrameScale_ = 0;  // this frame's and the one before's
};

// Every label under root, hidden ones too, laid out ahead (see LayOutAhead):
// for a screen built with its scene and shown later in play.
void LayOutLabelsAhead(const Node& root);

}  // namespace platform
