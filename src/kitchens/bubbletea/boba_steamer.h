#pragma once
// The boba steamer on the bubble tea counter: its body, the five lamps that
// light up while it steams, the switched-off cover shown while it rests, the
// steam and the three portions of boba it makes. The kitchen runs its timing;
// this component holds its parts and shows them.

#include <array>
#include <memory>
#include <string>

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

class BobaSteamer : public platform::Component, public CooksUntilReady {
 public:
  static constexpr int kPortions = 3;
  static constexpr int kLamps = 5;

  // The scene's steamer, looked up again once the one noted is gone.
  static BobaSteamer* instance();

  std::array<platform::Ref<platform::Node>, kPortions> boba;  // "Boba_1" to "Boba_3"
  platform::Ref<platform::Node> bobaSteamer;                  // the body, which takes the press
  std::array<platform::Ref<platform::Node>, kLamps> redLight, greenlight;
  platform::Ref<platform::Node> bobaSteamerSwitchOFF;
  platform::Ref<platform::Node> bobasteamparticle;
  std::array<std::shared_ptr<platform::Sprite>, 4> bobaSteamerSprite, bobaSteamerSwitchOFFSprite;
  std::shared_ptr<platform::Sprite> autoCookerbobaSteamerSprite;
  std::shared_ptr<platform::Sprite> bobaPicker;  // a portion while it is carried

  // The looks for the steamer row's stored level and the mode: with the
  // automatic steamer on the body cannot be pressed and shows no cover.
  void ChangeSpriteAccordingToUpgrade(bool automatic, int level);

  // The automatic steamer steams by itself and cannot be pressed, so a touch
  // on its body meanwhile is answered like one on food still cooking. The
  // hand steamer steams only under the finger that presses it.
  bool StillCooking() const override;
  bool StillCookingUnder(const platform::Node& touched) const override {
    return &touched == bobaSteamer.Get() && StillCooking();
  }
  platform::Node& CookingSign() override { return node(); }

  // --- its parts, as the kitchen's timing moves them ---
  bool PortionShown(int i) const;
  int PortionsShown() const;
  // Shows the first hidden portion; false when all three are out already.
  bool AddPortion();
  // A portion used (put in a glass or thrown away) is hidden, ready to be made again.
  void UsePortion(int i);
  void HidePortions();
  void Steam(bool on);
  void ShowCover(bool on);
  void LightGreen(int count);  // lamps 1 to count on; never switches one off
  void GreenOff();
  int GreenLit() const;

 private:
  bool automatic_ = false;
};

}  // namespace kalvette
