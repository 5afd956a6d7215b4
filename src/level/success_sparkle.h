#pragma once
// The sparkle over a won level's result panel: a ring of little stars that
// twinkle in turn, in real time, until an exit stops it. It lives on the
// result canvas, above the panel, where a world particle effect could not show.

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui_image.h"

namespace kalvette {

class SuccessSparkle : public platform::Component {
 public:
  static constexpr float kPeriod = 0.9f;  // seconds of one star's twinkle

  std::vector<platform::Ref<platform::UiImage>> stars;

  // Both show or hide the sparkle with the holder it stands in.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }

  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace kalvette
