// The dessert stand's plus button and the refill offer it opens.

#include "appliances/dessert_stand.h"
#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "platform/camera.h"
#include "platform/ui_rect.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

using TitleLinks::LocalizeLabel;

constexpr int kRefillSortOrder = 35;
// Where the plus waits until a street's dessert stand is in sight: the first street's stand, at the kitchen's left.
constexpr glm::vec2 kPlusAt{150, 250};

// Keeps the plus over the street's dessert stand. The stands stand in different places on each street,
// and a plus left at the first street's spot covers other kitchens' stations (the bubble tea street's
// first jug), where it takes their touches.
class OnTheStand : public platform::Component {
 public:
  platform::Ref<platform::UiRect> rect;
  platform::Ref<platform::UiCanvas> canvas;

  // However the stand is filled again (a refill bought, a reward, a new level), the plus
  // goes at once: left over the pieces, it would take the drags meant for them.
  void OnEnable() override {
    SpecialItem2* stand = SpecialItem2::instance();
    if (!stand || stand == watched.Get()) return;
    watched = platform::Ref(stand);
    platform::Ref<platform::Node> plus(node());
    stand->filled.Add(*this, [plus] {
      if (plus) plus->SetActive(false);
    });
  }

  void LateUpdate() override {
    SpecialItem2* stand = SpecialItem2::instance();
    platform::UiRect* box = rect.Get();
    platform::UiCanvas* on = canvas.Get();
    platform::Camera* camera = platform::Camera::Main();
    if (!stand || !box || !on || !camera || on->Scale() <= 0) return;
    const glm::vec2 screen = camera->WorldToScreenPoint(stand->node().Position());
    // Screen pixels run down from the top; the canvas runs up from the bottom.
    const glm::vec2 centre{screen.x / on->Scale(), (platform::Camera::ScreenSize().y - screen.y) / on->Scale()};
    // On the empty stand itself, the one spot of every kitchen that nothing else needs while the
    // stand is empty: above it, the plus covered the next station (pasta's plates, bubble tea's jug).
    // A stand at the screen's foot (the ice cream street's, on a 4:3 screen) pushes it up just
    // enough to stay whole on the screen, still on the stand.
    const glm::vec2 room = glm::max(on->Size() - box->sizeDelta, glm::vec2{0});
    const glm::vec2 bottomLeft = glm::clamp(centre - box->sizeDelta / 2.0f, glm::vec2{0}, room);
    box->anchoredPosition = bottomLeft + box->pivot * box->sizeDelta;
  }

 private:
  platform::Ref<SpecialItem2> watched;  // the stand whose fills hide the plus
};

}  // namespace

void BuildDessertRefill(platform::Scene& scene, InGameState& screen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DessertRefill", kRefillSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = canvas.node();

  kit::Button plus =
      kit::AddButton(root, "RefillSpecialItem2", {.kind = kit::ButtonKind::kGo, .text = "+", .size = {84, 64}},
                     kit::at::kBottomLeft, kPlusAt);
  plus.node.SetActive(false);
  auto& follow = plus.node.AddComponent<OnTheStand>();
  follow.rect = platform::Ref(plus.node.GetComponent<platform::UiRect>());
  follow.canvas = platform::Ref(&canvas);
  platform::Ref<InGameState> owner = &screen;
  plus.button.onClick.Add(screen, [owner] {
    if (owner) owner->OpenRefillOffer();
  });

  kit::Popup popup = kit::AddPopup(root, "RefillPopup", {.title = "", .size = {560, 380}});
  LocalizeLabel(popup.title, "refillTitle");
  if (popup.close) {
    popup.close->onClick.Add(screen, [owner] {
      if (owner) owner->DisableRefillPopupNotPurchased();
    });
  }
  platform::UiRect& info = kit::AddRect(popup.content, "Info", kit::at::kTop, {0, -20}, {480, 120});
  LocalizeLabel(kit::AddLabel(info.node(), "Text", "", kit::TextRole::kBody), "refillInfo");
  kit::Button buy = kit::AddButton(popup.content, "RefillButton",
                                   {.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconGem", .size = {240, 80}},
                                   kit::at::kBottom, {0, 30});
  // The refill is bought as on the upgrade screen, which lives in every street scene.
  buy.button.onClick.Add(screen, [] {
    if (UpgradeMenuState* upgrades = UpgradeMenuState::instance()) upgrades->OnRefillDessert();
  });

  screen.refillSpecialItem2 = &plus.node;
  screen.refillPopup = &popup.node;
  screen.refillButton = &buy.node;
  screen.refillButtonGemCostText = buy.label;
  screen.refillPopupPos = &popup.window;
}

}  // namespace kalvette
