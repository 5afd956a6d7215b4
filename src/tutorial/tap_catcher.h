#pragma once
// The clear sheet over the screen while a guide step waits for a tap
// anywhere: it takes every touch but those on what the step leaves to the
// screen below (a popup's own buttons), so that a tap on those does what the
// button says instead of only moving the words on.

#include <vector>

#include "platform/ui_image.h"
#include "tutorial/step_table.h"

namespace kalvette {

class TapCatcher : public platform::UiImage {
 public:
  std::vector<NodeFinder> holes;  // what takes its own touches through the sheet

  bool HitsLocalPoint(glm::vec2 local, const platform::UiBox& box) const override;
};

}  // namespace kalvette
