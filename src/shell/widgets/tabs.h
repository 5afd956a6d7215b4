#pragma once
// A row of tabs. Standing on a panel's wooden header, the chosen tab is wood
// and joins the header; standing on the panel's cream, the chosen one is cream
// with a gold rim and joins the panel, and the others step back, dimmer and
// lower. Choosing one tells onSelect.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"

namespace kalvette::kit {

// Where the row stands: on a panel's wooden header, or on its cream below the header.
enum class TabSeat { kOnHeader, kOnPanel };

class TabGroup : public platform::Component {
 public:
  std::vector<platform::Ref<platform::UiButton>> tabs;
  std::vector<platform::Ref<platform::UiImage>> faces;
  std::vector<platform::Ref<platform::UiLabel>> labels;
  TabSeat seat = TabSeat::kOnHeader;
  platform::Event<int> onSelect;

  int Selected() const { return selected_; }
  // Makes tab i the chosen one; notify false changes it quietly.
  void Select(int i, bool notify = true);

 private:
  int selected_ = -1;
};

struct Tabs {
  platform::Node& node;
  TabGroup& group;
  std::vector<platform::UiLabel*> labels;
};

// Tabs of tabSize each, side by side, their bottom edge at position.
Tabs AddTabs(platform::Node& parent, std::string name, const std::vector<std::string>& titles, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 tabSize = {200, 72}, TabSeat seat = TabSeat::kOnHeader);

}  // namespace kalvette::kit
