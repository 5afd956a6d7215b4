#pragma once
// What buttons and toggles share: they can be made unavailable (greyed), and
// while pressed with the finger still over them their graphic darkens and
// their content sinks a few pixels. They act only when released over
// themselves, on a press that began on them while they were in view, and
// (when asked to) only once they have been in view long enough to be seen.

#include "platform/color.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui_graphic.h"
#include "platform/ui_pointer_events.h"

namespace platform {

class UiSelectable : public Component, public UiPressHandler {
 public:
  bool interactable = true;
  Ref<UiGraphic> targetGraphic;  // the one that darkens; empty: the first graphic of this node
  float sinkDepth = 4;           // canvas units the content moves down while pressed
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  Color unavailableTint{0.62f, 0.62f, 0.62f, 1};
  // Real seconds after coming into view before a press counts: a screen that
  // appears under a busy finger must not take the taps meant for the last one.
  float settleSeconds = 0;
  // A press refused while settling starts the wait again, up to this many real
  // seconds after coming into view (0: never): a finger still tapping away is
  // busy with what was there and has not looked yet, but one tapping on and on
  // at the button itself gets through in the end.
  float settleWhileTappedUpTo = 0;

  // In view long enough for a press to count.
  bool Settled() const;

  // Showing pressed: held down and still over it.
  bool Pressed() const { return held_ && over_ && interactable; }

  void OnPointerDown(const UiPointerEvent& e) override;
  void OnPointerMove(const UiPointerEvent& e) override;
  void OnPointerUp(const UiPointerEvent& e) override;
  void OnPointerClick(const UiPointerEvent& e) override;
  void OnPointerCancel() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { ShowState(); }

 protected:
  virtual void Clicked() = 0;
  void ShowState();

 private:
  bool held_ = false;
  bool over_ = false;
  bool armed_ = false;  // the press began here, settled and in view; a release over it clicks
  double shownAt_ = 0;
  double enabledAt_ = 0;
};

}  // namespace platform
