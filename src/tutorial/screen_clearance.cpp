#include "tutorial/screen_clearance.h"

#include <array>
#include <string_view>

#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"

namespace kalvette {

namespace {

// The level's counters, under the HUD's gameplay part.
constexpr std::array<std::string_view, 4> kCounters = {"Clock", "CoinBar", "CoinIcon", "TicketHUD"};

bool OfGuide(const platform::Node& node, const platform::Node& guideRoot) {
  return &node == &guideRoot || node.IsChildOf(guideRoot);
}

// What a touch at the point reaches, passing through the guide's own canvas.
const platform::Node* HitBelowGuide(glm::vec2 point, const platform::Node& guideRoot) {
  for (platform::ScreenLayer* layer : platform::ScreenLayer::ByHitOrder()) {
    if (auto* canvas = dynamic_cast<platform::UiCanvas*>(layer); canvas && OfGuide(canvas->node(), guideRoot)) continue;
    if (platform::Node* hit = layer->HitTest(point)) return hit;
  }
  return nullptr;
}

glm::vec4 RectOf(const platform::Node& node) { return platform::inspect::Inspect(node).rect; }

glm::vec2 Centre(glm::vec4 r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

bool Within(const platform::Node* hit, const platform::Node& node) {
  return hit && (hit == &node || hit->IsChildOf(node));
}

int SortOrderOf(const platform::Node& node) {
  const auto* canvas = node.GetComponentInParent<platform::UiCanvas>();
  return canvas ? canvas->SortOrder() : 0;
}

}  // namespace

std::vector<glm::vec4> StillWantedOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> wanted;
  for (platform::UiButton* button : platform::FindObjectsOfType<platform::UiButton>()) {
    const platform::Node& node = button->node();
    if (!button->interactable || OfGuide(node, guideRoot)) continue;
    const glm::vec4 r = RectOf(node);
    if (r.z > 0 && r.w > 0 && Within(HitBelowGuide(Centre(r), guideRoot), node)) wanted.push_back(r);
  }
  // What the kitchen lets the player touch: plates, pans, trays, guests.
  for (platform::Collider* collider : platform::FindObjectsOfType<platform::Collider>()) {
    if (!collider->Enabled()) continue;
    const glm::vec4 r = RectOf(collider->node());
    const platform::Node* hit = r.z > 0 ? HitBelowGuide(Centre(r), guideRoot) : nullptr;
    if (r.z > 0 && r.w > 0 && !hit) wanted.push_back(r);
  }
  // A counter is wanted while nothing that takes touches lies over it.
  if (const platform::Node* hud = platform::FindNode("GameplayHUD")) {
    const int hudOrder = SortOrderOf(*hud);
    for (std::string_view name : kCounters) {
      const platform::Node* counter = hud->Find(name);
      if (!counter || !counter->ActiveInHierarchy()) continue;
      const glm::vec4 r = RectOf(*counter);
      const platform::Node* hit = r.z > 0 ? HitBelowGuide(Centre(r), guideRoot) : nullptr;
      if (r.z > 0 && r.w > 0 && (!hit || hit->IsChildOf(*hud) || SortOrderOf(*hit) < hudOrder)) wanted.push_back(r);
    }
  }
  return wanted;
}

}  // namespace kalvette
