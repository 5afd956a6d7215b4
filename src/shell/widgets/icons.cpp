/*
 * Maps each icon to its sprite name and places it as a square picture that takes no touches.
 */
#include "shell/widgets/icons.h"

#include <array>

#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// By Icon.
constexpr std::array<std::string_view, 8> kIconSprites = {"IconCoin", "IconGem",   "IconStarLit", "IconStarUnlit",
                                                          "IconXp",   "IconClock", "IconLock",    "IconCustomer"};

}  // namespace

// The enum value is the index, so a new icon needs its sprite at the same place in the table:
// kStar is 2 and gives "IconStarLit".
std::string_view IconSprite(Icon icon) { return kIconSprites[static_cast<std::size_t>(icon)]; }

platform::UiImage& AddIcon(platform::Node& parent, std::string name, Icon icon, float side, glm::vec2 anchor,
                           glm::vec2 position) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, {side, side});
  return AddImage(rect.node(), IconSprite(icon));
}

}  // namespace kalvette::kit
