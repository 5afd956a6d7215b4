#pragma once
// The guide's animations: which one a step plays, and the small frame player
// on her picture. Idle loops; the others play once and keep their last frame.

#include <array>
#include <memory>

#include "platform/component.h"
#include "platform/sprite.h"

namespace kalvette {

enum class GirlAnimation { idle, foldHands, disappointed, celebrate, moveBothHands };

// The animation a step asks for. Steps 16 and 17 ask for the disappointed one
// only the first time (the caller keeps that flag).
GirlAnimation AnimationForStep(int id);
bool DisappointedOnlyOnce(int id);

// Steps that play their animation again 0.2 s of game time after they show;
// some of them at once while the game stands still.
bool ReplaysFigureLater(int id);
bool ReplaysAtOnceWhenStopped(int id);
constexpr double kFigureReplaySeconds = 0.2;

class GuideAnimator : public platform::Component {
 public:
  static constexpr int kMaxFrames = 4;

  void Awake() override;
  void Update() override;

  // Starts the animation from its first frame.
  void Play(GirlAnimation animation);
  GirlAnimation Playing() const { return playing_; }
  // The frame shown now, counted from the animation's start.
  int Frame() const { return frame_; }

 private:
  void Show(int frame);
  // Every frame's picture, looked up once, so that playing allocates nothing.
  std::array<std::array<std::shared_ptr<platform::Sprite>, kMaxFrames>, 5> sprites_{};
  GirlAnimation playing_ = GirlAnimation::idle;
  double elapsed_ = 0;
  int frame_ = 0;
};

}  // namespace kalvette
