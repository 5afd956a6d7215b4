#pragma once
// A row laid out by sibling order (a label, an icon, a number...) that reads
// from the right while Arabic is chosen: its children's order and its
// alignment and its texts' alignment mirror, and turn back when another
// language is chosen.

#include "platform/component.h"

namespace kalvette::kit {

class ReadingOrderRow : public platform::Component {
 public:
  void LateUpdate() override;

 private:
  void Mirror();
  bool mirrored_ = false;
};

// A page of rows and buttons placed by anchors that reads from the right while
// Arabic is chosen: each child's place mirrors across the page's middle (a
// caption on the left moves to the right, its switch to the left), and turns
// back when another language is chosen.
class ReadingOrderPage : public platform::Component {
 public:
  void LateUpdate() override;

 private:
  void Mirror();
  bool mirrored_ = false;
};

}  // namespace kalvette::kit
