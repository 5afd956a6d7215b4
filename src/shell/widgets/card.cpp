/*
 * Lays out a card as one framed node with three parts stacked inside it: a title strip, a picture
 * area and a footer left empty for the caller. Strip and footer have fixed heights, so a taller
 * card gives its extra height to the picture.
 */
#include "shell/widgets/card.h"

#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

// The art's face runs 14 px in from the sides and the top, 26 px up from the bottom.
constexpr float kSide = 20;
constexpr float kTitleTop = 18;
constexpr float kTitleHeight = 40;
constexpr float kFooterHeight = 56;
constexpr float kBottom = 30;

}  // namespace

Card AddCard(platform::Node& parent, std::string name, std::string title, glm::vec2 anchor, glm::vec2 position,
             glm::vec2 size) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, size);
  platform::Node& node = rect.node();
  platform::UiImage& frame = AddImage(node, "Card", true);
  platform::UiRect& head = AddRect(node, "Header", at::kTop, {0, -kTitleTop}, {size.x - 2 * kSide, kTitleHeight});
  platform::UiLabel& label = AddLabel(head.node(), "Title", std::move(title), TextRole::kHeading);
  label.style.size = 24;
  label.style.wrap = false;
  // The insets clear the footer (30 + 56 + 4 = 90) and the title (18 + 40 + 4 = 62), so a 188 x
  // 240 card leaves 148 x 88 for the picture.
  platform::UiRect& picture =
      AddFill(node, "Picture", {kSide, kBottom + kFooterHeight + 4, kSide, kTitleTop + kTitleHeight + 4});
  platform::UiImage& image = picture.node().AddComponent<platform::UiImage>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  image.color = platform::Color::Clear();  // until a picture is given
  platform::UiRect& footer = AddRect(node, "Footer", at::kBottom, {0, kBottom}, {size.x - 2 * kSide, kFooterHeight});
  return {node, frame, label, image, footer.node()};
}

// Only the frame's sprite changes; layout and contents stay put.
void SetCardSelected(const Card& card, bool selected) { SetSprite(card.frame, selected ? "CardSelected" : "Card"); }

}  // namespace kalvette::kit
