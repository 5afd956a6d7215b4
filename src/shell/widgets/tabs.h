#pragma once
// A row of tabs standing on a panel's top edge. The chosen tab is cream and
// joins the panel; the others are tan. Choosing one tells onSelect.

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

class TabGroup : public platform::Component {
 public:
  std::vector<platform::Ref<platform::UiButton>> tabs;
  std::vector<platform::Ref<platform::UiImage>> faces;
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
             glm::vec2 position, glm::vec2 tabSize = {200, 72});

}  // namespace kalvette::kit
