/*
 * Builds a button from a frame picture, an optional icon and, when there is text, a label, and
 * keeps the frame's picture in step with kind and press. AddButton picks shape and size, then
 * wires a ButtonFace to the button and its image. From there LateUpdate compares the wanted sprite
 * with the shown one, and SetButtonKind takes the same path at once. The settle functions walk a
 * subtree and set waiting times on the selectables they find at that moment.
 */
#include "shell/widgets/button.h"

#include <algorithm>
#include <array>

#include "platform/node.h"
#include "platform/ui_selectable.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

// The art's frames: the face sits 6 px below the top and the rim and shadow take 22 px below it.
constexpr glm::vec2 kWideSize{240, 88};
constexpr glm::vec2 kRoundSize{80, 88};
constexpr float kRimAndShadow = 28;  // frame height beyond the face
// In an 88 px frame the face runs from 6 to 66 px below the top, so its middle lies at 36.
constexpr float kFaceCentreFromTop = 36.f / 88.f;
constexpr float kIconSide = 48;

constexpr std::array<std::string_view, 4> kColours = {"Green", "Teal", "Red", "Grey"};  // by ButtonKind

std::string FaceSprite(ButtonKind kind, bool round, bool pressed) {
  std::string name = round ? "RoundButton" : "Button";
  name += kColours[static_cast<std::size_t>(kind)];
  if (pressed) name += "Pressed";
  return name;
}

glm::vec2 FrameSize(const ButtonSpec& spec, bool round) {
  // Both components must be 0 to get the art's size; {300, 0} keeps its width and is only raised
  // to the least height.
  glm::vec2 size = spec.size == glm::vec2(0) ? (round ? kRoundSize : kWideSize) : spec.size;
  size.y = std::max(size.y, kMinButtonHeight + kRimAndShadow);
  return size;
}

// The icon hangs from its top edge, so half its side is added back to put its middle on the
// face's: an 80 x 88 round frame has side 48 and centre 36, which gives y = -12.
platform::UiImage& AddIcon(platform::Node& button, const std::string& sprite, glm::vec2 frame, bool round) {
  float side = round ? frame.x * 0.6f : kIconSide;
  float centre = frame.y * kFaceCentreFromTop;
  glm::vec2 anchor = round ? at::kTop : at::kTopLeft;
  glm::vec2 position = round ? glm::vec2(0, side / 2 - centre) : glm::vec2(20, side / 2 - centre);
  platform::UiRect& rect = AddRect(button, "Icon", anchor, position, {side, side});
  return AddImage(rect.node(), sprite);
}

}  // namespace

void ButtonFace::SetKind(ButtonKind k) {
  kind = k;
  Show();
}

void ButtonFace::Show() {
  if (!face) return;
  bool pressed = button && button->Pressed();
  std::string wanted = FaceSprite(kind, round, pressed);
  // Show runs every frame, so the sprite is set again only when its name changes.
  if (wanted == shown_) return;
  shown_ = wanted;
  SetSprite(*face, wanted);
}

Button AddButton(platform::Node& parent, std::string name, const ButtonSpec& spec, glm::vec2 anchor,
                 glm::vec2 position) {
  bool round = spec.text.empty();
  glm::vec2 frame = FrameSize(spec, round);
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, frame);
  platform::Node& node = rect.node();
  platform::UiImage& face = AddImage(node, FaceSprite(spec.kind, round, false), true);
  auto& button = node.AddComponent<platform::UiButton>();
  button.targetGraphic = platform::Ref<platform::UiGraphic>(&face);
  button.pressedTint = platform::Color::White();  // the art draws its own pressed face
  auto& look = node.AddComponent<ButtonFace>();
  look.kind = spec.kind;
  look.round = round;
  look.button = platform::Ref<platform::UiButton>(&button);
  look.face = platform::Ref<platform::UiImage>(&face);
  look.SetKind(spec.kind);

  platform::UiImage* icon = spec.icon.empty() ? nullptr : &AddIcon(node, spec.icon, frame, round);
  platform::UiLabel* label = nullptr;
  if (!round) {
    // Text starts at 72 beside an icon and at 24 without one.
    float left = icon ? 20 + kIconSide + 4 : 24;
    label = &AddLabel(node, "Label", spec.text, TextRole::kButton, {left, kRimAndShadow - 2, 24, 10});
  }
  return {node, button, face, label, icon};
}

void SettleButtons(platform::Node& root, float seconds) {
  for (platform::UiSelectable* button : root.GetComponentsInChildren<platform::UiSelectable>(true)) {
    button->settleSeconds = seconds;
  }
}

void SettleButtonsUntilStill(platform::Node& root, float seconds, float atMost) {
  SettleButtons(root, seconds);
  for (platform::UiSelectable* button : root.GetComponentsInChildren<platform::UiSelectable>(true)) {
    // A plain SettleButtons leaves this limit as it was.
    button->settleWhileTappedUpTo = atMost;
  }
}

Button AddCloseButton(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position) {
  return AddButton(parent, std::move(name), {.kind = ButtonKind::kClose, .icon = "GlyphClose"}, anchor, position);
}

void SetButtonKind(const Button& b, ButtonKind kind) {
  if (auto* look = b.node.GetComponent<ButtonFace>()) look->SetKind(kind);
}

}  // namespace kalvette::kit
