#pragma once
// The coin, gem, star and experience icons (and the few others screens share),
// drawn from the kit's art at any size.

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/ui_image.h"

namespace kalvette::kit {

enum class Icon { kCoin, kGem, kStar, kStarUnlit, kXp, kClock, kLock, kCustomer };

std::string_view IconSprite(Icon icon);
platform::UiImage& AddIcon(platform::Node& parent, std::string name, Icon icon, float side, glm::vec2 anchor,
                           glm::vec2 position);

}  // namespace kalvette::kit
