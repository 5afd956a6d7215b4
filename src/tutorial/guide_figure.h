#pragma once
// What the player sees of a guide step: the speech panel with the guide,
// placed so it never covers what the step is about, the hand that taps or
// drags on that thing, and a full-screen catcher for steps that wait for any
// tap. The hand follows its target every frame, as customers walk and plates
// slide.

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "tutorial/hand_pose.h"
#include "tutorial/panel_place.h"
#include "tutorial/step_table.h"

namespace kalvette {

class GuideAnimator;

// Where the hand points now, in screen pixels (y down), for whoever follows it.
struct HandPointer {
  HandKind kind = HandKind::none;
  glm::vec2 from{0};
  glm::vec2 to{0};
};

class GuideFigure : public platform::Component {
 public:
  static GuideFigure* Instance() { return platform::Instance<GuideFigure>::Get(); }

  platform::Ref<platform::UiCanvas> canvas;
  platform::Ref<platform::Node> hand;
  platform::Ref<platform::Node> ring;
  platform::Ref<platform::Node> catcher;     // takes a tap anywhere for the steps that wait for one
  static constexpr float kRingSize = 84;     // the ring round the finger, canvas units
  static constexpr float kButtonEdge = 10;   // how far inside a button's edge the finger stays
  static constexpr float kHandHeight = 120;  // the hand hangs this far below its fingertip
  static constexpr float kHandReach = kHandHeight * 0.97f;
  // The least share of the ring kept where a button's words leave the finger little room.
  static constexpr float kSmallestRing = 0.35f;
  int shownStep = 360;

  void Awake() override;
  void LateUpdate() override;

  // Builds the panel of a step that has none yet (rows a street added later).
  platform::Node* EnsurePanel(int id);
  // Dresses and places the step's panel, figure and hand.
  void Place(int id);
  void Hidden(int id);
  // The screen's shape or the camera changed: the shown step's panel finds a
  // place clear of its target again, and the hand goes where the target now is.
  void Refit();
  // The frame player on the guide of the shown step's panel, when it has one.
  GuideAnimator* Girl() const;

  // The hand of the current step, when one shows.
  std::optional<HandPointer> Pointer() const;
  // Where the dragging hand's finger ends its stroke, in screen pixels: in a kitchen a held item rides
  // above a finger, so the finger lets go that far below the target for the item to land on it.
  std::optional<glm::vec2> DragEnd() const;
  // Whether the current step waits for a tap anywhere.
  bool WantsAnyTap() const;
  // Where such a tap lands, in screen pixels: the middle of the screen.
  glm::vec2 AnyTapPoint() const;

 private:
  glm::vec2 ToCanvas(glm::vec2 screen) const;
  Box ToCanvasBox(glm::vec4 screen) const;
  std::optional<glm::vec2> ScreenCentre(platform::Node* node) const;
  glm::vec2 BesideLabel(platform::Node& target, glm::vec2 centre) const;
  float RingAround(platform::Node& target, glm::vec2 finger) const;
  void LayOut(platform::Node& panel, const StepRow& row);
  void AimHand(const StepRow& row);
  void MakeWayForNewButtons(const StepRow& row);
  std::vector<Box> WordsInView() const;
  std::vector<Box> OtherButtonsInView(const platform::Node* target) const;
  double handStart_ = 0;
  HandPose pose_;
  double poseCheckedAt_ = 0;
  // What the panel last made way for, and when that was last looked at.
  std::vector<glm::vec4> wantedSeen_;
  double wantedCheckedAt_ = 0;
};

// Adds the tutorial to a scene: the driver, the guide's canvas and a panel per step.
void BuildTutorialInto(platform::Scene& scene);

}  // namespace kalvette
