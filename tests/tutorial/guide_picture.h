#pragma once
// What picture a step's panel shows beside its words.

#include <cstddef>
#include <string>

#include "platform/node.h"
#include "platform/ui_image.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

// The sprite of the picture beside the words of a step's panel; empty when it shows none.
inline std::string GuidePicture(int id) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || id < 0 || id >= static_cast<int>(guide->inGameOnBoardingObjs.size())) return {};
  platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get();
  platform::Node* picture = panel ? panel->FindDeep("Picture") : nullptr;
  auto* image = picture && picture->ActiveInHierarchy() ? picture->GetComponent<platform::UiImage>() : nullptr;
  return image && image->sprite ? image->sprite->name : std::string{};
}

}  // namespace kalvette::testing
