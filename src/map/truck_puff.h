#pragma once
// A puff of cloud on the level map: a few round clouds that swell outward
// and fade, once (the truck's vanishing and arrival) or over and over (the
// truck's exhaust). It plays for a set time on the game's clock, drawn on
// the board's canvas with the road and the stops.

#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_image.h"

namespace kalvette {

class TruckPuff : public platform::Component {
 public:
  float duration = 0.6f;  // seconds of one puff
  bool looping = false;
  float reach = 60;       // how far the clouds drift from the middle, in board pixels
  glm::vec2 drift{0, 0};  // a steady push of the whole puff, as exhaust rising

  // The clouds; each starts at the middle and swells along its own direction.
  std::vector<platform::Ref<platform::UiImage>> clouds;
  std::vector<glm::vec2> directions;

  // Starts over from the beginning.
  void Play();
  // Ends the puff at once, clouds gone.
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Elapsed() const { return elapsed_; }

  void Update() override;

 private:
  void Pose(float t);
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace kalvette
