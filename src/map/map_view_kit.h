#pragma once
// Small builders the map screens' views share: a handle to a built part, a
// text box that follows a key, a button with a text key, a popup on a canvas
// of its own, a coin or gem amount and the mark of an upgrade button.

#include <string>

#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_label.h"
#include "shell/widgets/kit.h"

namespace kalvette::mapview {

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

// A button calls a member of the screen that owns it.
template <typename Screen>
void Bind(Screen& s, platform::UiButton& button, void (Screen::*handler)()) {
  Screen* owner = &s;
  button.onClick.Add(s, [owner, handler] { (owner->*handler)(); });
}

// A box of text that shrinks to fit; with a key, it follows the key's text.
// Over a picture, the text gets an outline.
platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, bool overPicture = false);

kit::Button Go(platform::Node& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
               kit::ButtonKind kind = kit::ButtonKind::kGo, glm::vec2 size = {240, 88});

// The store button of the shared shortage message, beside its OK and hidden, for
// the screen on `screenObject`; `button` keeps it. Null when the message is missing.
platform::UiButton* AddShortageStoreButton(platform::Node& screenObject, std::string name,
                                           platform::Ref<platform::Node>& button);

// A popup on a canvas of its own (a popup is shown and hidden with its canvas).
kit::Popup PopupOn(platform::Scene& scene, std::string name, std::string titleKey, glm::vec2 size, int sortOrder,
                   bool closeButton = true);

// An amount alone on a page: the icon and the digits stand together, the pair centred on position
// whatever the number's width.
platform::UiLabel& CentredAmount(platform::Node& parent, std::string name, kit::Icon icon, glm::vec2 anchor,
                                 glm::vec2 position);

// A coin or gem amount: the icon and the number beside it.
platform::UiLabel& Amount(platform::Node& parent, std::string name, kit::Icon icon, glm::vec2 anchor,
                          glm::vec2 position);

// What a round button of the city map opens, written under it in small letters: one line, or two
// for the longer names, shrunk to the button's slot.
platform::UiLabel& Caption(platform::Node& button, std::string key);

// The "!" on an upgrade button's corner when a level there is affordable, hidden at first.
platform::Ref<platform::Node> AddUpgradeMark(platform::Node& button);

}  // namespace kalvette::mapview
