/*
 * Small builders for the interface parts that screens are made of: canvases, rectangles, pictures,
 * labels and buttons. Each creates a node or adds to the one it is given, and returns a reference
 * to the new component so the caller can adjust it further. Pictures go through Sprite, which
 * reports missing art but lets building continue. Labels share one set of style rules, and
 * localized texts also carry a UiLocalize with their key.
 */
#include "shell/menu_system_view_parts.h"

#include "platform/inspect.h"
#include "shell/localization.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "shell/widgets/button.h"
#include "shell/widgets/sprites.h"

namespace kalvette::view {

namespace {

kit::ButtonKind KindOf(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::kGreen:
      return kit::ButtonKind::kGo;
    case ButtonColour::kTeal:
      return kit::ButtonKind::kOther;
    case ButtonColour::kRed:
      return kit::ButtonKind::kClose;
    case ButtonColour::kGrey:
      return kit::ButtonKind::kUnavailable;
  }
  // Reached only by a value outside the four enumerators, which then looks unavailable.
  return kit::ButtonKind::kUnavailable;
}

// The interface art is loaded once and kept for the run, with the other screens'.
std::shared_ptr<platform::SpriteSheet> Bundle(std::string_view name) { return kit::BundleSheet(name); }

platform::UiLabel& NewLabel(platform::Node& node, float size, platform::Color color, platform::UiAlign alignment) {
  auto& label = node.AddComponent<platform::UiLabel>();
  label.style.size = size;
  // Text may shrink to 18 but no further: size 30 can go down to 18, while size 10 has a minimum
  // of 10 and keeps its size unless the caller lowers minSize.
  label.style.minSize = std::min(size, 18.f);
  label.style.shrinkToFit = true;
  label.style.color = color;
  label.style.alignment = alignment;
  return label;
}

}  // namespace

std::shared_ptr<platform::Sprite> Sprite(std::string_view bundle, std::string_view name) {
  auto sheet = Bundle(bundle);
  // A missing sheet and a missing name end the same way, in a reported problem and a null result,
  // so callers must test the sprite.
  auto sprite = sheet ? sheet->Find(name) : nullptr;
  if (!sprite) {
    platform::inspect::ReportProblem("sprite \"" + std::string(name) + "\" is missing from the " + std::string(bundle) +
                                     " art");
  }
  return sprite;
}

platform::UiCanvas& Canvas(platform::Scene& scene, const std::string& name, int sortOrder) {
  auto& canvas = scene.CreateNode(name).AddComponent<platform::UiCanvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

platform::UiRect& Rect(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
  auto& rect = parent.GetScene()->CreateNode(name, &parent).AddComponent<platform::UiRect>();
  rect.Place(anchor, position, size);
  return rect;
}

platform::UiRect& Fill(platform::Node& parent, const std::string& name) {
  auto& rect = parent.GetScene()->CreateNode(name, &parent).AddComponent<platform::UiRect>();
  rect.Stretch();
  return rect;
}

platform::UiImage& Picture(platform::Node& node, platform::Color color) {
  auto& image = node.AddComponent<platform::UiImage>();
  image.color = color;
  return image;
}

platform::UiImage& Art(platform::Node& node, std::string_view bundle, std::string_view sprite,
                       platform::Color standIn) {
  platform::UiImage& image = Picture(node, standIn);
  image.sprite = Sprite(bundle, sprite);
  if (image.sprite) {
    image.color = platform::Color::White();
    if (image.sprite->Sliced()) image.type = platform::UiImageType::kSliced;
  }
  return image;
}

platform::UiImage& Dimmer(platform::Node& node) { return Art(node, "ui", "Dimmer", kDim); }

platform::UiImage& PopupFrame(platform::Node& node) { return Art(node, "ui", "PopupFrame", kCream); }

// For text that comes from the tables. The key is looked up first and moved into the UiLocalize
// last, since it can't be read after the move.
platform::UiLabel& Label(platform::Node& node, std::string key, float size, platform::Color color,
                         platform::UiAlign alignment) {
  platform::UiLabel& label = NewLabel(node, size, color, alignment);
  PresentText(label, Localization::Get(key));
  node.AddComponent<UiLocalize>().key = std::move(key);
  return label;
}

// For text that is already final or that the caller fills in later; with no UiLocalize attached,
// no key is stored for it.
platform::UiLabel& Text(platform::Node& node, const std::string& text, float size, platform::Color color,
                        platform::UiAlign alignment) {
  platform::UiLabel& label = NewLabel(node, size, color, alignment);
  PresentText(label, text);
  return label;
}

platform::UiButton& Button(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, ButtonColour colour, std::string key, std::function<void()> onClick) {
  // The single space is only a placeholder, replaced just below by the localized text when the
  // button has a label.
  kit::Button b = kit::AddButton(parent, name, {.kind = KindOf(colour), .text = " ", .size = size}, anchor, position);
  if (b.label) {
    PresentText(*b.label, Localization::Get(key));
    auto& localize = b.label->node().AddComponent<UiLocalize>();
    localize.key = std::move(key);
    // Set for button labels only; Label leaves this switch at its default.
    localize.LocalizeOnChangeLang = true;
  }
  // The button itself is passed along with the callback, not the screen that asked for it, so
  // whatever onClick captures by reference must stay alive as long as the button can be pressed.
  b.button.onClick.Add(b.button, std::move(onClick));
  return b.button;
}

platform::UiButton& CloseButton(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                std::function<void()> onClick) {
  kit::Button b = kit::AddCloseButton(parent, name, anchor, position);
  if (auto* rect = b.node.GetComponent<platform::UiRect>()) rect->pivot = {0.5f, 0.5f};  // placed by its centre
  b.button.onClick.Add(b.button, std::move(onClick));
  return b.button;
}

}  // namespace kalvette::view
