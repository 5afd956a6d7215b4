/*
 * Answers where a node is on screen and what it shows. Inspect starts from an empty view, lets
 * WorldProvider add colliders and drawables, then runs the registered providers in order over the
 * same view, so a later one sees what earlier ones wrote. VisibleNodes keeps the nodes that turn
 * out to be visible, touchable or to have text.
 */
#include "platform/inspect.h"

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/scene.h"

namespace platform::inspect {
namespace {

std::vector<Provider>& Providers() {
  // Built on first use, so a module can register even during static start-up.
  static std::vector<Provider> providers;
  return providers;
}

std::vector<std::string>& Problems() {
  static std::vector<std::string> problems;
  return problems;
}

// While both flags are off the rectangle counts as empty and r replaces it, so set a flag only
// after this call. Joining {0,0,10,10} with {5,5,10,10} gives {0,0,15,15}.
void Grow(NodeView& v, glm::vec4 r) {
  if (!v.visible && !v.touchable) {
    v.rect = r;
    return;
  }
  glm::vec2 lo = glm::min(glm::vec2(v.rect), glm::vec2(r));
  glm::vec2 hi = glm::max(glm::vec2(v.rect) + glm::vec2(v.rect.z, v.rect.w), glm::vec2(r) + glm::vec2(r.z, r.w));
  v.rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// World pieces: colliders and drawables seen through the main camera.
bool WorldProvider(const Node& n, NodeView& v) {
  Camera* cam = Camera::Main();
  if (!cam) return false;
  bool any = false;
  for (Collider* c : n.GetComponents<Collider>()) {
    if (!c->IsActiveAndEnabled()) continue;
    glm::vec3 q[4];
    c->WorldCorners(q);
    // The bounds start inside out, so the first corner sets both.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (auto& p : q) {
      glm::vec2 s = cam->WorldToScreenPoint(p);
      lo = glm::min(lo, s);
      hi = glm::max(hi, s);
    }
    Grow(v, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    v.touchable = true;
    any = true;
  }
  for (Drawable* d : n.GetComponents<Drawable>()) {
    glm::vec4 r;
    if (d->IsActiveAndEnabled() && d->ScreenRect(*cam, r)) {
      bool wasTouchable = v.touchable;
      Grow(v, r);
      v.visible = true;
      v.touchable = wasTouchable;
      any = true;
    }
  }
  return any;
}

}  // namespace

void AddProvider(Provider provider) { Providers().push_back(std::move(provider)); }

NodeView Inspect(const Node& node) {
  NodeView v;
  if (!node.ActiveInHierarchy()) return v;
  WorldProvider(node, v);
  for (auto& p : Providers()) p(node, v);
  return v;
}

std::vector<std::pair<const Node*, NodeView>> VisibleNodes() {
  std::vector<std::pair<const Node*, NodeView>> out;
  ForEachNode(
      [&](Node& n) {
        NodeView v = Inspect(n);
        if (v.visible || v.touchable || !v.text.empty()) out.emplace_back(&n, std::move(v));
        return true;
      },
      false);
  return out;
}

void ReportProblem(std::string problem) { Problems().push_back(std::move(problem)); }

std::vector<std::string> TakeProblems() {
  std::vector<std::string> p;
  // The swap empties the shared list, so each report is handed out once.
  p.swap(Problems());
  return p;
}

}  // namespace platform::inspect
