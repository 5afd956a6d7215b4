#pragma once
// The pretzel oven of the bubble tea counter, its batch appliance. A tap while
// it is free bakes one batch: the door closes, raw pretzels show and a glow
// pulses for the oven row's time; then it rings and fills its empty slots,
// as many as the row's batch size, with pretzels ready to serve.

#include <array>
#include <memory>
#include <vector>

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite.h"

namespace kalvette {

class PretzelOvenMaker : public platform::Component, public CooksUntilReady {
 public:
  static constexpr int kPretzel = 528;   // the product the slots hold
  static constexpr int kOvenRow = 4;     // appliance row
  static constexpr int kPretzelRow = 3;  // product row
  static constexpr float kGlowLow = 0.3f, kGlowHigh = 0.8f;

  static PretzelOvenMaker* instance();

  // Oven looks: entry 0 for levels 0 and 1, then one a level; each look's
  // children named "Raw_Pretzel" show while it bakes.
  std::vector<platform::Ref<platform::Node>> pretzelOvenMakerUpgrade;
  platform::Ref<platform::Node> pretzelOvenOpen, pretzelOvenClose;
  platform::Ref<platform::Node> ovenGlow;
  // The output slots; child 0 of each is the pretzel picked up.
  std::vector<platform::Ref<platform::Node>> pretzel;
  std::array<std::shared_ptr<platform::Sprite>, 4> pretzelSprite;

  bool canStartpretzelOven = true;
  bool ismaking = false;
  bool fadeIn = false, fadeOut = false;

  void Start() override;
  void ChangeSpriteAccordingToUpgrade();
  // Bakes a batch when the oven is free; false when it was busy.
  bool StartingPretzelOven();
  // The look of the stored level with no raw pretzels showing.
  void ResetpretzelOven();
  void SetBlenderOffLight();  // the glow out
  // The level's reset: the batch in the oven is dropped and the slots emptied.
  void ClearOven();
  int ReadyPretzels() const;

  bool StillCooking() const override { return ismaking; }
  // Pretzels of the last batch lie ready in their slots.
  bool StillCookingUnder(const platform::Node& touched) const override;
  // It has no lamp: the oven itself answers.
  platform::Node& CookingSign() override { return node(); }

 private:
  platform::Node* Look() const;
  void RawPretzels(bool on) const;
  platform::Routine PreparePretzel();
  platform::Routine GlowPretzelOven();
  platform::RoutineId baking_{}, glowing_{};
};

}  // namespace kalvette
