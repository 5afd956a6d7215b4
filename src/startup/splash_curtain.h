#pragma once
// The cloud curtain of the splash scene: shown, it closes over the screen;
// once closed it takes a player armed for the demo level to its street, and
// otherwise stays closed while the menu scene loads behind it.

#include <vector>
#include "platform/component.h"

#include "platform/ui_image.h"

namespace kalvette {

class SplashCurtain : public platform::Component {
 public:
  static constexpr float kCloseSeconds = 0.6f;
  static constexpr const char* kDemoScene = "City1";
  // The demo level's street and its lesson are in: a fresh player is sent to it.
  static inline bool demoLevelReady = true;

  std::vector<platform::Ref<platform::UiImage>> images;  // faded in together
  bool closed = false;

  void OnEnable() override;
  void Update() override;

 private:
  void SetAlpha(float a);
  double shownAt_ = 0;
};

}  // namespace kalvette
