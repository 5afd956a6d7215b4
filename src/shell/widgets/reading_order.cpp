/*
 * Flips a row or a page to read from the right while the chosen text language is Arabic. Each
 * LateUpdate compares the language with mirrored_ and calls Mirror only when the two disagree.
 * Mirror is its own inverse, so the same call also turns the layout back.
 */
#include "shell/widgets/reading_order.h"

#include <vector>

#include "platform/node.h"
#include "platform/ui_label.h"
#include "platform/ui_layout.h"
#include "platform/ui_rect.h"
#include "shell/text_language_store.h"

namespace kalvette::kit {
namespace {

platform::UiAlign Mirrored(platform::UiAlign a) {
  // Indexed by the enum's value, so the entries must keep UiAlign's order.
  static constexpr platform::UiAlign kMirror[] = {
      platform::UiAlign::kTopRight,    platform::UiAlign::kTop,    platform::UiAlign::kTopLeft,
      platform::UiAlign::kRight,       platform::UiAlign::kCenter, platform::UiAlign::kLeft,
      platform::UiAlign::kBottomRight, platform::UiAlign::kBottom, platform::UiAlign::kBottomLeft,
  };
  return kMirror[static_cast<int>(a)];
}

}  // namespace

void ReadingOrderRow::LateUpdate() {
  if ((TextLanguageStore::Chosen() == "Arabic") != mirrored_) Mirror();
}

void ReadingOrderRow::Mirror() {
  mirrored_ = !mirrored_;
  // Copied first, since moving siblings reorders the list being walked.
  std::vector<platform::Node*> children;
  for (const auto& child : node().Children()) children.push_back(child.get());
  // The last child goes to place 0, the one before it to 1: A B C becomes C A B, then C B A.
  for (std::size_t i = 0; i < children.size(); ++i)
    children[children.size() - 1 - i]->SetSiblingIndex(static_cast<int>(i));
  if (auto* layout = node().GetComponent<platform::UiLayout>())
    layout->childAlignment = Mirrored(layout->childAlignment);
  // The texts turn too, so an amount keeps to the side of its own icon.
  for (platform::UiLabel* label : node().GetComponentsInChildren<platform::UiLabel>(true))
    label->style.alignment = Mirrored(label->style.alignment);
}

void ReadingOrderPage::LateUpdate() {
  if ((TextLanguageStore::Chosen() == "Arabic") != mirrored_) Mirror();
}

void ReadingOrderPage::Mirror() {
  mirrored_ = !mirrored_;
  for (const auto& child : node().Children()) {
    auto* rect = child->GetComponent<platform::UiRect>();
    if (!rect) continue;
    const float min = rect->anchorMin.x;
    // Anchors 0 to 0.3 become 0.7 to 1; the old minimum was saved because this line overwrites it.
    rect->anchorMin.x = 1 - rect->anchorMax.x;
    rect->anchorMax.x = 1 - min;
    rect->pivot.x = 1 - rect->pivot.x;
    rect->anchoredPosition.x = -rect->anchoredPosition.x;
  }
}

}  // namespace kalvette::kit
