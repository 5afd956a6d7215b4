/*
 * Answers the test driver's questions about interface nodes. InstallUiInspection registers
 * Provide, which finds the node's visible rect and then goes through its enabled graphics to fill
 * in the view. It returns false for a node without a rect, an active root canvas or an enabled
 * graphic.
 */
#include "platform/ui_inspect.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/inspect.h"
#include "platform/node.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_input_field.h"
#include "platform/ui_label.h"

namespace platform {
namespace {

// The node's screen rect cut by every clipping rect above it; width or height 0 when cut away.
glm::vec4 VisibleRect(const Node& n, const UiRect& rect) {
  glm::vec4 r = rect.ScreenRect();
  for (const Node* p = n.Parent(); p; p = p->Parent()) {
    const UiRect* clip = p->GetComponent<UiRect>();
    if (!clip || !clip->clipsChildren) continue;
    glm::vec4 c = clip->ScreenRect();
    float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
    float x1 = std::min(r.x + r.z, c.x + c.z), y1 = std::min(r.y + r.w, c.y + c.w);
    // The overlap of the two rects, as position and size. Rects that do not meet would give a
    // negative size, so it is held at 0: x from 0 to 50 against 80 to 120 gives -30, stored as 0.
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  return r;
}

bool Shows(UiGraphic& g) {
  // A label without text draws nothing, whatever its colour.
  if (auto* label = dynamic_cast<UiLabel*>(&g)) return !label->text.empty() && g.DrawColor().a > 0;
  return g.DrawColor().a > 0;
}

void ReportLabel(UiLabel& label, inspect::NodeView& v) {
  v.text = label.text;
  if (label.text.empty()) return;
  if (label.Clipped()) v.problems.push_back(fmt::format("text does not fit its box: \"{}\"", label.text));
  if (int missing = label.MissingGlyphs()) v.problems.push_back(fmt::format("{} characters no font can show", missing));
}

bool Provide(const Node& n, inspect::NodeView& v) {
  const UiRect* rect = n.GetComponent<UiRect>();
  UiCanvas* canvas = RootCanvasOf(n);
  if (!rect || !canvas || !canvas->IsActiveAndEnabled()) return false;
  glm::vec4 r = VisibleRect(n, *rect);
  bool onScreen = r.z > 0 && r.w > 0;
  bool any = false;
  for (UiGraphic* g : n.GetComponents<UiGraphic>()) {
    if (!g->Enabled()) continue;
    any = true;
    if (onScreen && Shows(*g)) v.visible = true;
    if (onScreen && g->raycastTarget) v.touchable = true;
    if (auto* label = dynamic_cast<UiLabel*>(g)) ReportLabel(*label, v);
    // An image without a sprite is a plain colour block and is not reported; a sprite without a
    // texture is.
    if (auto* image = dynamic_cast<UiImage*>(g); image && image->sprite && !image->sprite->texture) {
      v.problems.push_back(fmt::format("sprite {} has no picture", image->sprite->name));
    }
  }
  // Comes after the loop so that the field's own text replaces what a label on the same node
  // reported.
  if (auto* field = n.GetComponent<UiInputField>()) v.text = field->Text();
  if (any) v.rect = r;
  return any;
}

}  // namespace

void InstallUiInspection() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  inspect::AddProvider(Provide);
}

}  // namespace platform
