#pragma once
// A price: a coin or gem icon and the amount, on a punched tag.

#include <glm/glm.hpp>

#include <string>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

enum class Currency { kCoins, kGems };

struct PriceTag {
  platform::Node& node;
  platform::UiImage& icon;
  platform::UiLabel& amount;
};

PriceTag AddPriceTag(platform::Node& parent, std::string name, Currency currency, int amount, glm::vec2 anchor,
                     glm::vec2 position, glm::vec2 size = {160, 62});
void SetPrice(const PriceTag& tag, Currency currency, int amount);

}  // namespace kalvette::kit
