#include "tutorial/screen_clearance.h"

#include <array>
#include <string_view>

#include "kitchen/kitchen.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_align.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/menu_system.h"

namespace kalvette {

namespace {

// The counters the player reads at a glance: the level's, under the HUD's
// gameplay part (the clock, the customers served, coins and stars), and the
// menu HUD's over the maps (level, experience, the next level's reward, coins
// and gems).
struct CounterRow {
  std::string_view hud;
  std::array<std::string_view, 5> counters;
};
constexpr std::array<CounterRow, 2> kCounterRows = {{
    {"GameplayHUD", {"Clock", "Customers", "CoinBar", "CoinIcon", "TicketHUD"}},
    {"Canvas_MenuHUD", {"PlayerXp", "NextReward", "Treasury/Coins", "Treasury/Gems"}},
}};
// What a screen keeps in view whatever its lesson speaks of: the tickets the
// events' level-start popups spend on the level picked. The player weighs
// every choice on such a popup against them, so a panel covers them no
// sooner than what the step itself keeps in view.
constexpr std::array<CounterRow, 2> kAlwaysInViewRows = {{
    {"SuperChefLevelStartPopUp", {"Window/Content/Tickets"}},
    {"CelebChefLevelStartPopUp", {"Window/Content/Tickets"}},
}};

constexpr std::string_view kLessonCanvas = "Canvas_OnBoarding";
constexpr float kMostOfTheScreen = 0.5f;  // a touch area this big is a catch-all, not a thing
// The level map's heading names the street the player is on.
constexpr std::string_view kMapHeading = "Canvas_LevelSelect/LevelSelectScreen/Heading";

bool OfGuide(const platform::Node& node, const platform::Node& guideRoot) {
  return &node == &guideRoot || node.IsChildOf(guideRoot);
}

// What a touch at the point reaches, passing through the guide's own canvas.
const platform::Node* HitBelowGuide(glm::vec2 point, const platform::Node& guideRoot) {
  for (platform::ScreenLayer* layer : platform::ScreenLayer::ByHitOrder()) {
    // The lessons' own panels never hide what the player faces.
    auto* canvas = dynamic_cast<platform::UiCanvas*>(layer);
    if (canvas && (OfGuide(canvas->node(), guideRoot) || canvas->node().name == kLessonCanvas)) continue;
    if (platform::Node* hit = layer->HitTest(point)) return hit;
  }
  return nullptr;
}

// A picture's own rect; a bare container's the rect it lays out.
glm::vec4 RectOf(const platform::Node& node) {
  const auto* rect = node.GetComponent<platform::UiRect>();
  if (rect && !node.GetComponent<platform::UiGraphic>()) return rect->ScreenRect();
  return platform::inspect::Inspect(node).rect;
}

glm::vec2 Centre(glm::vec4 r) { return {r.x + r.z / 2, r.y + r.w / 2}; }

bool Within(const platform::Node* hit, const platform::Node& node) {
  return hit && (hit == &node || hit->IsChildOf(node));
}

int SortOrderOf(const platform::Node& node) {
  const auto* canvas = node.GetComponentInParent<platform::UiCanvas>();
  return canvas ? canvas->SortOrder() : 0;
}

// The popups the player faces: a frame whose title a touch would reach the popup at. A side panel
// whose tabs stand in its title's band (the goals beside the level map) is faced by its header.
std::vector<const platform::Node*> FacedPopups(const platform::Node& guideRoot) {
  std::vector<const platform::Node*> windows;
  for (platform::UiLabel* label : platform::FindObjectsOfType<platform::UiLabel>(true)) {
    const platform::Node* header = label->node().Parent();
    const platform::Node* window = header ? header->Parent() : nullptr;
    if (label->node().name != "Title" || !window || header->name != "Header" || !window->Find("Content")) continue;
    if (!header->ActiveInHierarchy()) continue;
    const glm::vec4 r = RectOf(label->node().ActiveSelf() ? label->node() : *header);
    const platform::Node* popup = window->Parent();  // its dimmer takes the touches round the frame
    if (r.z > 0 && r.w > 0 && popup && Within(HitBelowGuide(Centre(r), guideRoot), *popup)) windows.push_back(window);
  }
  return windows;
}

bool Shown(glm::vec4 r) { return r.z > 0 && r.w > 0; }

// What a faced popup's page shows: its words and pictures, not the page itself.
void AddPopupContent(const platform::Node& window, std::vector<glm::vec4>& wanted) {
  const glm::vec4 whole = RectOf(window);
  const platform::Node* content = window.Find("Content");
  for (platform::UiGraphic* g : content->GetComponentsInChildren<platform::UiGraphic>()) {
    if (const auto* label = dynamic_cast<platform::UiLabel*>(g); label && label->text.empty()) continue;
    const glm::vec4 r = RectOf(g->node());
    if (Shown(r) && r.z * r.w < whole.z * whole.w / 4) wanted.push_back(r);
  }
}

}  // namespace

namespace {

// A title's words as they are drawn in its box: the ends of the title's band beyond them name nothing, and a
// panel may stand over them where the rest of a popup fills the screen.
glm::vec4 WordsOf(const platform::Node& title, const platform::UiLabel& label) {
  const glm::vec4 r = RectOf(title);
  const auto* rect = title.GetComponent<platform::UiRect>();
  const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
  if (!canvas) return r;
  // Laying the words out only reads the label.
  const glm::vec2 ink =
      glm::min(const_cast<platform::UiLabel&>(label).TextSize() * canvas->Scale(), glm::vec2{r.z, r.w});
  const glm::vec2 at = platform::AlignFactor(label.style.alignment);
  return {r.x + (r.z - ink.x) * at.x, r.y + (r.w - ink.y) * at.y, ink.x, ink.y};
}

}  // namespace

std::vector<glm::vec4> KeptInViewOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> kept;
  for (const platform::Node* window : FacedPopups(guideRoot)) {
    const platform::Node* title = window->Find("Header/Title");
    const auto* label = title ? title->GetComponent<platform::UiLabel>() : nullptr;
    if (label && !label->text.empty() && title->ActiveInHierarchy()) kept.push_back(WordsOf(*title, *label));
    const platform::Node* stars = window->Find("Content/Stars");
    if (stars && stars->ActiveInHierarchy()) kept.push_back(RectOf(*stars));
  }
  // The heading counts while the map is what the player faces, not under a popup's dimmer.
  if (const platform::Node* heading = platform::FindNode(kMapHeading); heading && heading->ActiveInHierarchy()) {
    const glm::vec4 r = RectOf(*heading);
    if (Shown(r) && Within(HitBelowGuide(Centre(r), guideRoot), *heading->Parent())) kept.push_back(r);
  }
  std::erase_if(kept, [](glm::vec4 r) { return !Shown(r); });
  return kept;
}

std::vector<glm::vec4> ReadOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> read;
  for (const platform::Node* window : FacedPopups(guideRoot)) AddPopupContent(*window, read);
  return read;
}

std::vector<glm::vec4> KitchenPiecesOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> pieces;
  // Only while the level is played: behind the level map and the upgrade screens the kitchen waits unseen.
  const MenuSystem* menu = MenuSystem::instance();
  const Kitchen* kitchen = Kitchen::Current();
  if (!kitchen || !menu || menu->CurrentStateID() != StateID::InGameState) return pieces;
  const glm::vec2 screen = platform::Camera::ScreenSize();
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (!view.visible || !node->IsChildOf(kitchen->node()) || !Shown(view.rect)) continue;
    if (view.rect.z * view.rect.w >= kMostOfTheScreen * screen.x * screen.y) continue;
    if (!HitBelowGuide(Centre(view.rect), guideRoot)) pieces.push_back(view.rect);
  }
  return pieces;
}

std::vector<glm::vec4> TouchableOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> wanted;
  for (platform::UiButton* button : platform::FindObjectsOfType<platform::UiButton>()) {
    const platform::Node& node = button->node();
    if (!button->interactable || OfGuide(node, guideRoot)) continue;
    const glm::vec4 r = RectOf(node);
    if (r.z > 0 && r.w > 0 && Within(HitBelowGuide(Centre(r), guideRoot), node)) wanted.push_back(r);
  }
  // What the kitchen lets the player touch: plates, pans, trays, guests. The kitchen's catch for stray
  // touches lies under all of it, wider than the screen: no thing to keep in view, and counted as one it
  // drove the panels off the kitchen onto the level's counters.
  const glm::vec2 screen = platform::Camera::ScreenSize();
  // The bin counts while a lesson holds it shut (so that the lesson's dish is not thrown away): it is a station
  // of every level, not a free place for a panel.
  const Kitchen* kitchen = Kitchen::Current();
  const platform::Node* bin = kitchen ? kitchen->dustbin.Get() : nullptr;
  for (platform::Collider* collider : platform::FindObjectsOfType<platform::Collider>()) {
    const bool heldShut = bin && &collider->node() == bin && collider->node().ActiveInHierarchy();
    if (!collider->Enabled() && !heldShut) continue;
    const glm::vec4 r = RectOf(collider->node());
    if (r.z * r.w >= kMostOfTheScreen * screen.x * screen.y) continue;
    const platform::Node* hit = r.z > 0 ? HitBelowGuide(Centre(r), guideRoot) : nullptr;
    if (r.z > 0 && r.w > 0 && !hit) wanted.push_back(r);
  }
  return wanted;
}

namespace {

// A counter is wanted while nothing that takes touches lies over it.
template <std::size_t N>
std::vector<glm::vec4> CountersShown(const std::array<CounterRow, N>& rows, const platform::Node& guideRoot) {
  std::vector<glm::vec4> wanted;
  for (const CounterRow& row : rows) {
    const platform::Node* hud = platform::FindNode(row.hud);
    if (!hud) continue;
    const int hudOrder = SortOrderOf(*hud);
    for (std::string_view name : row.counters) {
      if (name.empty()) continue;
      const platform::Node* counter = hud->Find(name);
      if (!counter || !counter->ActiveInHierarchy()) continue;
      const glm::vec4 r = RectOf(*counter);
      const platform::Node* hit = r.z > 0 ? HitBelowGuide(Centre(r), guideRoot) : nullptr;
      if (r.z > 0 && r.w > 0 && (!hit || hit->IsChildOf(*hud) || SortOrderOf(*hit) < hudOrder)) wanted.push_back(r);
    }
  }
  return wanted;
}

}  // namespace

std::vector<glm::vec4> CountersOnScreen(const platform::Node& guideRoot) {
  return CountersShown(kCounterRows, guideRoot);
}

std::vector<glm::vec4> AlwaysInViewOnScreen(const platform::Node& guideRoot) {
  return CountersShown(kAlwaysInViewRows, guideRoot);
}

std::vector<glm::vec4> StillWantedOnScreen(const platform::Node& guideRoot) {
  std::vector<glm::vec4> wanted = TouchableOnScreen(guideRoot);
  for (const std::vector<glm::vec4>& more : {CountersOnScreen(guideRoot), AlwaysInViewOnScreen(guideRoot)})
    wanted.insert(wanted.end(), more.begin(), more.end());
  return wanted;
}

}  // namespace kalvette
