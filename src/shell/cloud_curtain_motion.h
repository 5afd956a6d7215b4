#pragma once
// How the curtain's clouds move. The curtain's animator keeps the time and
// calls the named events of its clips; at the start of each clip this
// component slides the two cloud banks together or apart, or blows them up
// and fades them for the zoom that opens a level. It runs in real time, so the
// curtain moves even while the game's time stands still.

#include <memory>

#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/tween_ease.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace kalvette {

class CloudCurtainMotion : public platform::Component {
 public:
  static constexpr float kSlideSeconds = 0.8f;
  static constexpr float kZoomSeconds = 1.0f;
  static constexpr float kClosedX = 390;    // a closed mass's centre from the middle of the screen
  static constexpr float kHalfWidth = 450;  // half a mass's width

  platform::Ref<platform::UiRect> leftBank;
  platform::Ref<platform::UiRect> rightBank;
  // The closed picture, shown only for the zoom: grown to cover the window, it blows up and fades alone,
  // the masses put aside.
  platform::Ref<platform::UiRect> middle;

  void Awake() override;
  void Bind(platform::Animator& animator);

  void SlideClose();
  void SlideOpen();
  void ZoomOpen();
  // The closed curtain stands as its closed picture alone.
  void LeaveToTheStill();
  // Where the banks stand: closed over the screen, or open beside it.
  void PlaceClosed();
  void PlaceOpen();

 private:
  float OpenX() const;
  bool MiddleSpansTheWindow() const;
  void Slide(platform::UiRect& bank, float sign, float from, float to, platform::Ease ease);
  void Reset(platform::UiRect& bank);
};

// The curtain's animation: states "Idle", "CloudClose", "Closed", "CloudOpen", "CloudZoomOpen" and "Open",
// entered by the triggers of the same names. The closing clip ends with StartStateTransition; the opening
// ones clear the back lock before they end with DisableCloudObject; EnableLoading and DisableLoading frame
// the time the curtain is closed.
std::shared_ptr<const platform::AnimatorController> CloudCurtainController();

}  // namespace kalvette
