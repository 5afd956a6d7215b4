/*
 * Builds named parts under a parent node and returns the label, button or popup that the caller
 * goes on to fill or wire. Labels given a text key start blank and are handed to
 * TitleLinks::LocalizeLabel for their wording. The amount builders stack: CentredAmount wraps
 * Amount, which wraps Text, and then adds a component that keeps moving the row as its number
 * changes width.
 */
#include "map/map_view_kit.h"

#include "map/city_map_slots.h"
#include "shell/main_menu_links.h"

namespace kalvette::mapview {

// The label sits in a "Text" child of the named box, so the box is the returned label's parent.
// CentredAmount counts on that depth.
platform::UiLabel& Text(platform::Node& parent, std::string name, std::string key, kit::TextRole role, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, bool overPicture) {
  platform::UiRect& rect = kit::AddRect(parent, std::move(name), anchor, position, size);
  platform::UiLabel& label = kit::AddLabel(rect.node(), "Text", "", role, {}, overPicture);
  label.style.shrinkToFit = true;
  // Without a key the label stays empty for the caller to write, as Amount needs for its number.
  if (!key.empty()) TitleLinks::LocalizeLabel(label, std::move(key));
  return label;
}

platform::UiLabel& Caption(platform::Node& button, std::string key) {
  platform::UiRect& rect = kit::AddRect(button, "Caption", kit::at::kBottom, {0, -mapslots::kCaptionBelow},
                                        {mapslots::kRoundSize + 2, mapslots::kCaptionHeight});
  platform::UiLabel& label = kit::AddLabel(rect.node(), "Text", "", kit::TextRole::kSmall, {}, true);
  label.style.alignment = platform::UiAlign::kCenter;
  label.style.size = 15;
  label.style.lineSpacing = 0.85f;
  label.style.wrap = true;
  label.style.shrinkToFit = true;
  label.style.minSize = 10;
  TitleLinks::LocalizeLabel(label, std::move(key));
  return label;
}

kit::Button Go(platform::Node& parent, std::string name, std::string key, glm::vec2 anchor, glm::vec2 position,
               kit::ButtonKind kind, glm::vec2 size) {
  // The lines below dereference b.label, so the button must be built with a label.
  kit::Button b = kit::AddButton(parent, std::move(name), {.kind = kind, .text = " ", .size = size}, anchor, position);
  b.label->style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(*b.label, std::move(key));
  return b;
}

kit::Popup PopupOn(platform::Scene& scene, std::string name, std::string titleKey, glm::vec2 size, int sortOrder,
                   bool closeButton) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_" + name, sortOrder);
  kit::Popup popup =
      kit::AddPopup(canvas.node(), std::move(name), {.title = " ", .size = size, .closeButton = closeButton});
  if (!titleKey.empty()) TitleLinks::LocalizeLabel(popup.title, std::move(titleKey));
  // The canvas is switched off, not the popup, so activating the popup's own node would still show
  // nothing.
  canvas.node().SetActive(false);
  return popup;
}

namespace {

constexpr float kAmountRow = 180, kAmountIcon = 44, kAmountTextAt = 50;

// Moves the row so the icon and the text it shows, not the row's fixed box, are centred.
class AmountCentring : public platform::Component {
 public:
  platform::UiLabel* label = nullptr;
  float centre = 0;
  void LateUpdate() override {
    auto* row = node().GetComponent<platform::UiRect>();
    // The label is assigned only after the component is added, so it can still be null here.
    if (!row || !label) return;
    const float width = kAmountTextAt + label->TextSize().x;
    // With 40 pixels of digits, width is 50 + 40 = 90 and the row's middle goes to centre + 90 -
    // 45 = centre + 45. Its left edge is then at centre - 45 and the digits end at centre + 45.
    row->anchoredPosition.x = centre + kAmountRow / 2 - width / 2;
  }
};

}  // namespace

platform::UiLabel& CentredAmount(platform::Node& parent, std::string name, kit::Icon icon, glm::vec2 anchor,
                                 glm::vec2 position) {
  platform::UiLabel& label = Amount(parent, std::move(name), icon, anchor, position);
  // The centring sum takes the digits to start at kAmountTextAt; Amount's centred alignment would
  // break it.
  label.style.alignment = platform::UiAlign::kLeft;
  // Up from the label to its "Amount" box, then to the row.
  platform::Node& row = *label.node().Parent()->Parent();
  auto& centring = row.AddComponent<AmountCentring>();
  centring.label = &label;
  centring.centre = position.x;
  return label;
}

platform::UiLabel& Amount(platform::Node& parent, std::string name, kit::Icon icon, glm::vec2 anchor,
                          glm::vec2 position) {
  platform::UiRect& row = kit::AddRect(parent, std::move(name), anchor, position, {kAmountRow, 52});
  kit::AddIcon(row.node(), "Icon", icon, kAmountIcon, kit::at::kLeft, {0, 0});
  platform::UiLabel& label = Text(row.node(), "Amount", "", kit::TextRole::kCounter, kit::at::kLeft, {kAmountTextAt, 0},
                                  {kAmountRow - kAmountTextAt, 48});
  // Centred beside the icon: a number reads the same way in every language.
  label.style.alignment = platform::UiAlign::kCenter;
  return label;
}

platform::Ref<platform::Node> AddUpgradeMark(platform::Node& button) {
  // A pill like the goals button's count, with a mark in place of a number.
  kit::Badge mark = kit::AddBadge(button, "UpgradeIndicator", 1, kit::at::kTopRight, {-8, -8});
  mark.count.text = "!";
  mark.node.SetActive(false);
  return RefTo(mark.node);
}

}  // namespace kalvette::mapview
