#pragma once
// A card for a shop or album entry: a title at the top, a picture in the
// middle and a footer (a price tag or a button) along the bottom.

#include <glm/glm.hpp>

#include <string>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

struct Card {
  platform::Node& node;
  platform::UiImage& frame;
  platform::UiLabel& title;
  platform::UiImage& picture;
  platform::Node& footer;
};

Card AddCard(platform::Node& parent, std::string name, std::string title, glm::vec2 anchor, glm::vec2 position,
             glm::vec2 size = {188, 240});
// Shows the card as chosen (a gold rim) or not.
void SetCardSelected(const Card& card, bool selected);

}  // namespace kalvette::kit
