/*
 * Keeps a label's text as a rendered picture and draws it as one quad. Prepare decides whether the
 * picture at hand will do, comparing the current inputs with key_, and Render replaces key, layout
 * and texture together. Questions about the layout go through Current first, which renders again
 * on any difference. DrawUi uses what was last rendered, so Prepare has to come before it.
 */
#include "platform/ui_label.h"

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"

namespace platform {

void UiLabel::Prepare(const UiBox& box, float pixelScale) {
  // Called before the early return so that the scale history moves on even in frames where nothing
  // is rendered.
  const bool scaling = ScaleMoving(pixelScale);
  Key key{text, style, box.size, pixelScale};
  if (key_ && *key_ == key) return;
  // While only the scale moves (a popup growing in), the picture made at the
  // last scale is stretched; it is made again once the scale holds, or when
  // it has moved so far that the stretched picture would look soft.
  if (scaling && texture_ && key_->text == text && key_->style == style && key_->box == box.size) {
    const float ratio = pixelScale / key_->pixelScale;
    // A picture made at scale 2 is stretched while the scale stays between 1.6 and 2.2, both ends
    // excluded.
    if (ratio < kStretchUpTo && ratio > 1 / kShrinkUpTo) return;
  }
  Render(key);
}

bool UiLabel::ScaleMoving(float pixelScale) {
  const std::uint64_t frame = Time::frameCount();
  if (frame != seenFrame_) {
    // Shifted once a frame, so a second call in the same frame still compares with the frame
    // before.
    lastFrameScale_ = seenScale_;
    seenFrame_ = frame;
  }
  seenScale_ = pixelScale;
  return pixelScale != lastFrameScale_;
}

void UiLabel::Render(const Key& key) {
  key_ = key;
  ++renders_;
  layout_ = UiRenderText(key.text, key.style, key.box, key.pixelScale);
  // The pixels are moved out, so the layout kept with the label does not hold a second copy of the
  // picture.
  std::vector<std::uint8_t> pixels = std::move(layout_.rgba);
  layout_.rgba.clear();
  if (layout_.width <= 0 || layout_.height <= 0) {
    texture_.reset();
  } else if (texture_ && texture_->Width() == layout_.width && texture_->Height() == layout_.height) {
    // A picture of unchanged size reuses its texture; another size needs a new one.
    texture_->Update(pixels);
  } else {
    texture_ = Texture::FromPixels(layout_.width, layout_.height, pixels, "text:" + NodeName());
  }
  if (layout_.clipped) LogWarning("text does not fit {}: \"{}\"", node().Path(), text);
  if (layout_.missingGlyphs > 0)
    LogWarning("{} characters cannot be shown in {}", layout_.missingGlyphs, node().Path());
}

void UiLabel::Current() {
  UiFrame frame = FrameOf(node());
  UiCanvas* canvas = RootCanvasOf(node());
  // Asked, the text is laid out exactly at its scale of now.
  Key key{text, style, frame.box.size,
          PixelScaleOf((canvas ? canvas->CanvasToScreen() : glm::mat4(1)) * frame.toCanvas)};
  if (!key_ || !(*key_ == key)) Render(key);
}

void UiLabel::LayOutAhead() const {
  // Uses the text, style and rect size but no pixel scale, and leaves key_ alone, so the first
  // Prepare still renders.
  if (!text.empty()) UiLayOutText(text, style, FrameOf(node()).box.size);
}

void LayOutLabelsAhead(const Node& root) {
  for (const UiLabel* label : root.GetComponentsInChildren<UiLabel>(true)) label->LayOutAhead();
}

bool UiLabel::Clipped() {
  Current();
  return layout_.clipped;
}

int UiLabel::MissingGlyphs() {
  Current();
  return layout_.missingGlyphs;
}

float UiLabel::UsedSize() {
  Current();
  return layout_.usedSize;
}

glm::vec2 UiLabel::TextSize() {
  Current();
  return layout_.textSize;
}

void UiLabel::DrawUi(UiDraw& draw) {
  if (!texture_) return;
  float left = draw.box.min.x + layout_.offset.x;
  float top = draw.box.max().y - layout_.offset.y;
  std::vector<UiVertex> quad = {
      {{left, top}, {0, 0}},
      {{left + layout_.logicalSize.x, top}, {1, 0}},
      {{left + layout_.logicalSize.x, top - layout_.logicalSize.y}, {1, 1}},
      {{left, top - layout_.logicalSize.y}, {0, 1}},
  };
  draw.Triangles(texture_.get(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]}, DrawColor());
}

}  // namespace platform
