#include "platform/ui_label.h"

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui_canvas.h"

namespace platform {

void UiLabel::Prepare(const UiBox& box, float pixelScale) {
  Key key{text, style, box.size, pixelScale};
  if (key_ && *key_ == key) return;
  key_ = key;
  ++renders_;
  layout_ = UiRenderText(text, style, box.size, pixelScale);
  std::vector<std::uint8_t> pixels = std::move(layout_.rgba);
  layout_.rgba.clear();
  if (layout_.width <= 0 || layout_.height <= 0) {
    texture_.reset();
  } else if (texture_ && texture_->Width() == layout_.width && texture_->Height() == layout_.height) {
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
  Prepare(frame.box, PixelScaleOf((canvas ? canvas->CanvasToScreen() : glm::mat4(1)) * frame.toCanvas));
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
