#pragma once
// What of the screen a step's panel stands on.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/ui_align.h"
#include "platform/ui_canvas.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

// Of the nodes at `paths` under `root`, those that the shown panel of step `id` (its words or the guide
// standing at its end, when she shows) overlaps on screen; a node that is not shown is named with "(not shown)".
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
    if (overlaps(words) || (girl->ActiveInHierarchy() && overlaps(figure))) covered.push_back(path);
  }
  return covered;
}

// Whether the shown panel of step `id` (its words or the guide) stands over the words a label draws, as
// they sit in its box.
inline bool PanelOverWords(int id, const platform::Node& labelNode) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || id < 0 || id >= static_cast<int>(guide->inGameOnBoardingObjs.size())) return true;
  const platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get();
  const platform::Node* girl = panel ? panel->Find("Girl Object_Left") : nullptr;
  auto* label = const_cast<platform::Node&>(labelNode).GetComponent<platform::UiLabel>();
  const auto* rect = labelNode.GetComponent<platform::UiRect>();
  if (!panel || !girl || !label || !rect || !rect->Canvas()) return true;
  const glm::vec4 r = rect->ScreenRect();
  const glm::vec2 ink = glm::min(label->TextSize() * rect->Canvas()->Scale(), glm::vec2{r.z, r.w});
  const glm::vec2 at = platform::AlignFactor(label->style.alignment);
  const glm::vec4 words{r.x + (r.z - ink.x) * at.x, r.y + (r.w - ink.y) * at.y, ink.x, ink.y};
  const auto overlaps = [words](glm::vec4 a) {
    return a.x < words.x + words.z && words.x < a.x + a.z && a.y < words.y + words.w && words.y < a.y + a.w;
  };
  return overlaps(panel->GetComponent<platform::UiRect>()->ScreenRect()) ||
         (girl->ActiveInHierarchy() && overlaps(girl->GetComponent<platform::UiRect>()->ScreenRect()));
}

}  // namespace kalvette::testing
