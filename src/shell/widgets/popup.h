#pragma once
// A popup: a dimmer over the whole screen, which takes every touch so that
// nothing behind is pressed, and a wooden frame round a cream page, which eases
// in with a small scale-up each time the popup is shown. Most popups close
// with the red button in the frame's corner; the owner decides what closing
// does (CloseOnClick simply hides the popup).

#include <glm/glm.hpp>

#include <string>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

struct PopupSpec {
  std::string title;
  glm::vec2 size{560, 400};
  bool closeButton = true;
};

struct Popup {
  platform::Node& node;  // shown and hidden
  platform::UiImage& dim;
  platform::Node& window;  // the frame; scales in
  platform::UiImage& frame;
  platform::UiLabel& title;
  platform::Node& content;    // the cream page
  platform::UiButton* close;  // null without a close button
};

// The popup fills parent (give it a canvas of its own); it starts hidden.
Popup AddPopup(platform::Node& parent, std::string name, const PopupSpec& spec);
// The close button hides the popup.
void CloseOnClick(const Popup& popup);

// Eases the window in whenever the popup is shown, in unscaled time (popups
// also open over a paused level).
class PopupMotion : public platform::Component {
 public:
  static constexpr float kStartScale = 0.86f;
  static constexpr float kSeconds = 0.22f;

  platform::Ref<platform::Node> window;
  platform::Ref<platform::UiImage> dim;
  float dimAlpha = 0.6f;

  void OnEnable() override;
};

// Pops its node in (from nothing to full size, overshooting a little) each
// time it is shown, after a delay: a popup's star lands after the popup opens.
class PopIn : public platform::Component {
 public:
  float delay = 0.15f;
  float seconds = 0.35f;
  void OnEnable() override;
};

}  // namespace kalvette::kit
