/*
 * Builds a row of tabs and keeps their look in step with the chosen one. AddTabs makes a button, a
 * face and a label for each title and stores them at the same index in the TabGroup. A click calls
 * Select with that index, which redraws every tab and then tells onSelect.
 */
#include "shell/widgets/tabs.h"

#include "platform/ui_layout.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

constexpr float kSpacing = 6;
constexpr Insets kLabelInsets{18, 6, 18, 16};
// On the cream, the tabs not chosen stand back: their tan face shaded, their words faded.
constexpr platform::Color kBehindShade = platform::Color::Hex(0xd8c4ae);
constexpr float kBehindInk = 0.6f;

// How tab k is drawn while chosen is the chosen one.
void DrawTab(TabGroup& group, int k, bool chosen) {
  const bool onPanel = group.seat == TabSeat::kOnPanel;
  if (platform::UiImage* face = group.faces[static_cast<std::size_t>(k)].Get()) {
    SetSprite(*face, !chosen ? "TabUnselected" : onPanel ? "TabChosen" : "TabSelected");
    // SetSprite also writes the image's colour, so the shade has to come after it.
    if (onPanel) face->color = chosen ? platform::Color::White() : kBehindShade;
  }
  // On a header the labels keep their full ink; the size check allows a group with fewer labels
  // than faces.
  if (!onPanel || k >= static_cast<int>(group.labels.size())) return;
  if (platform::UiLabel* label = group.labels[static_cast<std::size_t>(k)].Get()) {
    label->style.color.a = chosen ? 1.0f : kBehindInk;
  }
}

}  // namespace

void TabGroup::Select(int i, bool notify) {
  // An index outside the row changes nothing, so an empty group keeps selected_ at -1. Choosing
  // the current tab again still redraws and notifies.
  if (i < 0 || i >= static_cast<int>(faces.size())) return;
  selected_ = i;
  for (int k = 0; k < static_cast<int>(faces.size()); ++k) DrawTab(*this, k, k == i);
  // Raised last, so a listener that calls Selected() already gets the new tab.
  if (notify) onSelect.Raise(i);
}

Tabs AddTabs(platform::Node& parent, std::string name, const std::vector<std::string>& titles, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 tabSize, TabSeat seat) {
  auto n = static_cast<float>(titles.size());
  // Gaps lie only between tabs: three tabs 200 wide make 3 * 200 + 2 * 6 = 612.
  glm::vec2 rowSize{n * tabSize.x + (n - 1) * kSpacing, tabSize.y};
  platform::UiRect& row = AddRect(parent, std::move(name), anchor, position, rowSize);
  auto& layout = row.node().AddComponent<platform::UiLayout>();
  layout.kind = platform::UiLayoutKind::kHorizontal;
  layout.spacing = kSpacing;
  layout.childAlignment = platform::UiAlign::kBottomLeft;
  auto& group = row.node().AddComponent<TabGroup>();
  group.seat = seat;

  Tabs tabs{row.node(), group, {}};
  for (std::size_t i = 0; i < titles.size(); ++i) {
    platform::UiRect& tab = AddRect(row.node(), "Tab" + std::to_string(i), at::kBottomLeft, {0, 0}, tabSize);
    platform::UiImage& face = AddImage(tab.node(), "TabUnselected", true);
    auto& button = tab.node().AddComponent<platform::UiButton>();
    button.sinkDepth = 2;
    // Dark ink reads on both the cream and the tan face.
    platform::UiLabel& label = AddLabel(tab.node(), "Label", titles[i], TextRole::kHeading, kLabelInsets);
    label.style.size = 26;
    label.style.wrap = false;
    group.tabs.emplace_back(&button);
    group.faces.emplace_back(&face);
    group.labels.emplace_back(&label);
    tabs.labels.push_back(&label);
    TabGroup* owner = &group;
    // Captured by value, so each button keeps its own number after the loop moves on.
    int index = static_cast<int>(i);
    button.onClick.Add(group, [owner, index] { owner->Select(index); });
  }
  // Has to follow the loop, as Select ignores an index that has no face yet.
  group.Select(0, false);
  return tabs;
}

}  // namespace kalvette::kit
