#pragma once
// Buttons: green to go and buy, teal for everything else, red to close, grey
// while something is not available yet (a grey button still answers a tap, so
// the screen can say why). The face sinks while pressed, text and icon with it.
// A button with text is a wide pill; one with only an icon is round.

#include <glm/glm.hpp>

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

enum class ButtonKind { kGo, kOther, kClose, kUnavailable };

struct ButtonSpec {
  ButtonKind kind = ButtonKind::kGo;
  std::string text;   // empty: a round button showing only its icon
  std::string icon;   // a glyph or icon picture; empty: none
  glm::vec2 size{0};  // 0: the art's own size; never lower than a finger needs
};

struct Button {
  platform::Node& node;
  platform::UiButton& button;
  platform::UiImage& face;
  platform::UiLabel* label;  // null on a round button
  platform::UiImage* icon;   // null without an icon
};

// The face's top edge lies this far below the frame's: what stands in that strip stays in view.
inline constexpr float kButtonFaceInset = 6;

Button AddButton(platform::Node& parent, std::string name, const ButtonSpec& spec, glm::vec2 anchor,
                 glm::vec2 position);
// The red round button in a popup's corner.
Button AddCloseButton(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position);

// Keeps a button's face on the picture of its kind, pressed or not.
class ButtonFace : public platform::Component {
 public:
  ButtonKind kind = ButtonKind::kGo;
  bool round = false;
  platform::Ref<platform::UiButton> button;
  platform::Ref<platform::UiImage> face;

  void SetKind(ButtonKind k);
  void LateUpdate() override { Show(); }

 private:
  void Show();
  std::string shown_;
};

void SetButtonKind(const Button& b, ButtonKind kind);

// A screen that can open under a busy finger: every button and toggle below
// `root` (those made later too, when called again) takes presses only once it
// has been in view for this long, so taps meant for the last screen do nothing here.
inline constexpr float kScreenSettleSeconds = 0.4f;
void SettleButtons(platform::Node& root, float seconds = kScreenSettleSeconds);
// The same for a screen that opens over play: a press while waiting starts the
// wait again, so the buttons take a tap only once the finger has paused this long,
// or once they have been in view for atMost seconds, whatever the finger does.
void SettleButtonsUntilStill(platform::Node& root, float seconds, float atMost);

}  // namespace kalvette::kit
