// The dessert stand's plus button and the refill offer it opens.

#include "level/in_game_state.h"
#include "level/in_game_state_view.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

using TitleLinks::LocalizeLabel;

constexpr int kRefillSortOrder = 35;
// The plus sits on the dessert stand, at the kitchen's left.
constexpr glm::vec2 kPlusAt{150, 250};

}  // namespace

void BuildDessertRefill(platform::Scene& scene, InGameState& screen) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_DessertRefill", kRefillSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  platform::Node& root = canvas.node();

  kit::Button plus =
      kit::AddButton(root, "RefillSpecialItem2", {.kind = kit::ButtonKind::kGo, .text = "+", .size = {84, 64}},
                     kit::at::kBottomLeft, kPlusAt);
  plus.node.SetActive(false);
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
