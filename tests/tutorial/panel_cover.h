#pragma once
// What of the screen a step's panel stands on.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/ui_rect.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

// Of the nodes at `paths` under `root`, those that the shown panel of step `id` (its words or the guide
// standing at its end) overlaps on screen; a node that is not shown is named with "(not shown)".
inline std::vector<std::string> CoveredByPanel(int id, const platform::Node& root,
                                               std::initializer_list<const char*> paths) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || id < 0 || id >= static_cast<int>(guide->inGameOnBoardingObjs.size())) return {"(no guide)"};
  const platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get();
  const platform::Node* girl = panel ? panel->Find("Girl Object_Left") : nullptr;
  if (!panel || !panel->ActiveInHierarchy() || !girl) return {"(no panel)"};
  const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 figure = girl->GetComponent<platform::UiRect>()->ScreenRect();
  std::vector<std::string> covered;
  for (const char* path : paths) {
    const platform::Node* node = root.Find(path);
    const auto* rect = node ? node->GetComponent<platform::UiRect>() : nullptr;
    if (!rect || !node->ActiveInHierarchy()) {
      covered.push_back(std::string(path) + " (not shown)");
      continue;
    }
    const glm::vec4 r = rect->ScreenRect();
    const auto overlaps = [r](glm::vec4 a) {
      return a.x < r.x + r.z && r.x < a.x + a.z && a.y < r.y + r.w && r.y < a.y + a.w;
    };
    if (overlaps(words) || overlaps(figure)) covered.push_back(path);
  }
  return covered;
}

}  // namespace kalvette::testing
