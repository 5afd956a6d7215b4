// The time booster's popup: one boost now, or a pack for later.

#include "level/boost_ui_handler.h"
#include "level/in_game_state_view.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/widgets/kit.h"

namespace kalvette {

namespace {

using TitleLinks::LocalizeLabel;

// Lower than kRewardIconsSortOrder (80), so the gems that FlyGems sends pass in front of this
// popup.
constexpr int kBoosterSortOrder = 40;
constexpr glm::vec2 kButtonSize{264, 80};

// A gem price on a tag over a button's top edge.
platform::UiLabel& GemPrice(platform::Node& button, platform::Node*& badge) {
  // The amount starts at 0 and UpdateBoostUI writes the price later. The whole tag is handed back
  // through badge so that it can be hidden together with its amount.
  kit::PriceTag tag = kit::AddPriceTag(button, "Cost", kit::Currency::kGems, 0, kit::at::kTop, {0, 30}, {130, 50});
  badge = &tag.node;
  return tag.amount;
}

}  // namespace

// Touches reach the handler through references, so a popup outliving it does nothing.
void BuildTimeBooster(platform::Scene& scene, BoostUIHandler& booster) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_TimeBooster", kBoosterSortOrder);
  if (MenuSystem* menu = MenuSystem::instance()) menu->canvasScalerArray.emplace_back(&canvas);
  kit::Popup popup = kit::AddPopup(canvas.node(), "BoostPopUp", {.title = "", .size = {620, 480}});
  LocalizeLabel(popup.title, "boosterTitle");
  platform::Ref<BoostUIHandler> owner = &booster;
  if (popup.close) {
    // The close button is a decline: it leads to the level's result, not back into play.
    popup.close->onClick.Add(booster, [owner] {
      if (owner) owner->DisableBoostPopUp();
    });
  }
  platform::Node& page = popup.content;

  platform::UiRect& more = kit::AddRect(page, "MoreTime", kit::at::kTop, {0, -16}, {300, 64});
  kit::AddIcon(more.node(), "Clock", kit::Icon::kClock, 56, kit::at::kLeft, {0, 0});
  LocalizeLabel(kit::AddLabel(more.node(), "Text", "", kit::TextRole::kHeading, {64, 0, 0, 0}), "boosterMoreTime");

  kit::Button info = kit::AddButton(page, "BoostInfoButton", {.kind = kit::ButtonKind::kOther, .icon = "GlyphInfo"},
                                    kit::at::kTopRight, {-12, -12});
  info.button.onClick.Add(booster, [owner] {
    if (owner) owner->OnClickInfoText();
  });
  platform::UiRect& bubble = kit::AddRect(page, "BoostInfoText", kit::at::kTop, {0, -86}, {520, 92});
  kit::AddImage(bubble.node(), "Toast");
  LocalizeLabel(kit::AddLabel(bubble.node(), "Text", "", kit::TextRole::kSmall, {20, 8, 20, 8}, true), "boosterInfo");
  // Starts hidden; EnableBoostPopUp opens it the first time, and OnClickInfoText flips it from
  // then on.
  bubble.node().SetActive(false);

  platform::UiRect& held = kit::AddRect(page, "Held", kit::at::kTop, {0, -184}, {400, 40});
  platform::UiLabel& count = kit::AddLabel(held.node(), "Count", "", kit::TextRole::kBody);

  // Neither this button nor the pack's gets a tap action here. PopupShown and UpdateBoostUI add
  // the actions at each showing and PopupHidden removes them, since this button's action depends
  // on the stock.
  kit::Button one =
      kit::AddButton(page, "BoostOBuyButton", {.kind = kit::ButtonKind::kGo, .text = " ", .size = kButtonSize},
                     kit::at::kBottom, {-140, 24});
  platform::Node* oneCost = nullptr;
  platform::UiLabel& onePrice = GemPrice(one.node, oneCost);
  // The two buttons stand 280 units apart and are 264 wide, which leaves a gap of 16 between them.
  kit::Button pack =
      kit::AddButton(page, "BoostCBuyButton", {.kind = kit::ButtonKind::kOther, .text = " ", .size = kButtonSize},
                     kit::at::kBottom, {140, 24});
  platform::Node* packCost = nullptr;
  platform::UiLabel& packPrice = GemPrice(pack.node, packCost);
  // Long languages shrink the captions rather than clip them.
  for (platform::UiLabel* caption : {one.label, pack.label}) caption->style.shrinkToFit = true;

  // The handler works through these references and does not search for nodes by name, so they have
  // to be set before the popup is first shown.
  booster.BoostPopUp = &popup.node;
  booster.BoostInfoText = &bubble.node();
  booster.BoostOBuyButton = &one.button;
  booster.BoostOBuyButtonTxt = one.label;
  booster.BoostOCost = oneCost;
  booster.boostPriceText = &onePrice;
  booster.BoostOCountTxt = &count;
  booster.BoostCBuyButton = &pack.button;
  booster.comboPriceText = &packPrice;
  // The pack button's own caption carries the count: UpdateBoostUI writes the "getBoosts" text
  // there with the number filled in.
  booster.BoostCCountTxt = pack.label;
  // These two nodes are the ends FlyGems aims at, one for each kind of purchase.
  booster.useButton = &one.node;
  booster.getButton = &pack.node;
}

}  // namespace kalvette
