/*
 * Turns an image's settings and rect into triangles. DrawUi sends what Mesh returns on with the
 * sprite's texture, or with none for a solid colour; Mesh settles where the picture lies and which
 * shape the type calls for.
 */
#include "platform/ui_image.h"

#include "platform/node.h"

namespace platform {

std::vector<UiVertex> UiImage::Mesh(const UiBox& box) const {
  const Sprite* s = sprite.get();
  switch (type) {
    case UiImageType::kSliced:
      if (s && s->Sliced()) return SlicedMesh(*s, box);
      return QuadMesh(SpriteQuad(s, box, false));
    case UiImageType::kFilled:
      return FilledMesh(SpriteQuad(s, box, preserveAspect), fillMethod, fillOrigin, fillAmount, fillClockwise);
    case UiImageType::kSimple:
      break;
  }
  if (preserveAspect && fitDrawnPart) return QuadMesh(DrawnPartQuad(s, box));
  return QuadMesh(SpriteQuad(s, box, preserveAspect));
}

void UiImage::DrawUi(UiDraw& draw) {
  Texture* texture = sprite ? sprite->texture.get() : nullptr;
  // A sprite whose picture is missing draws nothing rather than a solid block.
  if (sprite && !texture) return;
  draw.Triangles(texture, Mesh(draw.box), DrawColor());
}

void UiImage::SetNativeSize() {
  UiRect* r = node().GetComponent<UiRect>();
  if (!r || !sprite) return;
  // With both anchors at one point the parent's size adds nothing, so sizeDelta alone gives the
  // rect's size.
  r->anchorMax = r->anchorMin;
  r->sizeDelta = sprite->size;
}

}  // namespace platform
