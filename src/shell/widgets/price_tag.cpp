/*
 * Builds a price tag under a parent node: a background picture, the currency's icon and the amount
 * as text. SetPrice later changes the icon and the number through the references AddPriceTag hands
 * back, so the nodes are built once and reused.
 */
#include "shell/widgets/price_tag.h"

#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

// The tag's hole sits at its left; icon and number go right of it.
constexpr float kIconLeft = 40;
constexpr float kIconSide = 38;
// The text starts 4 past the icon, at 40 + 38 + 4 = 82 from the left.
constexpr Insets kAmount{kIconLeft + kIconSide + 4, 12, 12, 7};

Icon IconOf(Currency c) { return c == Currency::kCoins ? Icon::kCoin : Icon::kGem; }

}  // namespace

PriceTag AddPriceTag(platform::Node& parent, std::string name, Currency currency, int amount, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, size);
  platform::Node& node = rect.node();
  AddImage(node, "PriceTag");
  platform::UiImage& icon = AddIcon(node, "Icon", IconOf(currency), kIconSide, at::kLeft, {kIconLeft, 3});
  platform::UiLabel& label = AddLabel(node, "Amount", std::to_string(amount), TextRole::kCounter, kAmount);
  label.style.color = ink::kOutline;  // dark on the yellow tag reads best
  // The counter role's own style is white, outlined and centred, so all three are overridden here.
  label.style.outlineWidth = 0;
  label.style.alignment = platform::UiAlign::kLeft;
  return {node, icon, label};
}

void SetPrice(const PriceTag& tag, Currency currency, int amount) {
  SetSprite(tag.icon, IconSprite(IconOf(currency)));
  tag.amount.text = std::to_string(amount);
}

}  // namespace kalvette::kit
