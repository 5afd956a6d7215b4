#pragma once
// The candy-floss maker: a tap starts a batch, which spins for the machine's
// time and then sets fresh cones in its empty places, up to its capacity;
// places still holding a cone are left as they are. The automatic maker
// spins three seconds for three cones, whatever the machine's level.
//
// Scene shape: the places (in filling order, each with an IngredientDetails,
// a picture and a first child whose collider a touch hits), the spinning
// effect and the busy and idle lamps.

#include <memory>
#include <vector>

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/sprite.h"

namespace kalvette {

class CandyFlossMaker : public platform::Component, public CooksUntilReady {
 public:
  static constexpr double kReadyPause = 0.35;
  static constexpr int kAutoCones = 3;
  static constexpr double kAutoSeconds = 3;

  std::vector<platform::Ref<platform::Node>> candyFlossCone;
  platform::Ref<platform::Node> spinning;  // shown while a batch spins
  platform::Ref<platform::Node> candyFlossRedLight, candyFlossGreenLight;
  std::shared_ptr<platform::Sprite> coneSprite, flossOnConeSprite;
  bool canStartCandyFloss = true;
  // A start was asked for (a tap, a cone used up under the automatic maker) and not yet taken.
  static inline bool startCandyFlossMaker = false;

  static CandyFlossMaker* instance();
  void Awake() override;
  void Start() override;

  void StartNow();
  void SetFryerOnOffLight();

  bool StillCooking() const override { return !canStartCandyFloss; }
  // A cone of the last batch is ready, whatever the machine does.
  bool StillCookingUnder(const platform::Node& touched) const override;
  platform::Node& CookingSign() override { return candyFlossRedLight ? *candyFlossRedLight : node(); }
  // How many cones a batch adds and how long it spins.
  static int Capacity();
  static double Seconds();

 private:
  platform::Routine PrepareCandyFloss();
  void Fill(int cones);
};

}  // namespace kalvette
