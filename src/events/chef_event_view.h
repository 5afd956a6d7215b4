#pragma once
// The pieces both chef events' screens are made of: an icon with a text
// beside it, a picture of the event sheet, the ticket count, and the way a
// label or popup is set.

#include <string>
#include <string_view>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/widgets/kit.h"

namespace kalvette::chef_view {

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text);
void ShowPopup(const platform::Ref<platform::Node>& popup, bool shown);
void Tap();

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// A row of an icon from the event's sheet and a text beside it.
platform::UiLabel& IconRow(platform::Node& parent, std::string name, std::string_view sprite, std::string key,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, kit::TextRole role);
platform::UiImage& Picture(platform::Node& parent, std::string name, std::string_view sprite, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size);
// The event's ticket with the player's count beside it.
platform::UiLabel& TicketCount(platform::Node& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace kalvette::chef_view
