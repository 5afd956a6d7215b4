#pragma once
// An interface picture: a sprite (or, with none, a solid colour, as popups
// use to dim what is behind them), drawn whole, nine-sliced from the
// sprite's border, or partly filled for bars and timers.

#include <memory>

#include "platform/sprite.h"
#include "platform/ui_graphic.h"
#include "platform/ui_image_mesh.h"

namespace platform {

enum class UiImageType { kSimple, kSliced, kFilled };

class UiImage : public UiGraphic {
 public:
  std::shared_ptr<Sprite> sprite;
  UiImageType type = UiImageType::kSimple;
  UiFillMethod fillMethod = UiFillMethod::kHorizontal;
  UiFillOrigin fillOrigin = UiFillOrigin::kLeft;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // With preserveAspect: fits what the sprite draws, without the empty margin its frame keeps
  // around it, so a small picture on a large canvas still fills the rect.
  bool fitDrawnPart = false;

  // The triangles it draws in its rect's local space.
  std::vector<UiVertex> Mesh(const UiBox& box) const;
  void DrawUi(UiDraw& draw) override;
  // Sets the rect to the sprite's own size.
  void SetNativeSize();
};

}  // namespace platform
