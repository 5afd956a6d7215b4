#pragma once
// The waffle maker: a tap closes its lid and it bakes one batch for its
// appliance row's time; then it lays a stack of waffles in its slots, bottom
// first. Only the top waffle can be taken; taking it makes the one below the
// top. A new batch may start while waffles remain: it lays every slot again.
//
// Scene shape: the maker's node carries a box collider and is named
// "WaffleMaker"; its slots are children named "Waffle_0" to "Waffle_2", each
// with a picture, a box collider and IngredientDetails.

#include <functional>
#include <memory>
#include <string>

#include "appliances/still_cooking.h"
#include "kitchen/kitchen_records.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"

namespace kalvette {

class WaffleMaker : public platform::Component, public CooksUntilReady {
 public:
  static WaffleMaker* instance();

  NodeList waffleStack;      // the slots, bottom first
  SpriteList waffleSprites;  // a waffle in the maker, by the waffle row's level
  platform::Ref<platform::Node> lidOpen, lidClosed;
  platform::Ref<platform::Node> redLight, greenLight;  // busy, ready
  platform::Ref<platform::ParticleSystem> fryerParticle;
  platform::Ref<platform::ParticleSystem> readyParticle;  // may be absent
  // Where the street keeps the maker and its waffles.
  int applianceRow = 1;
  int waffleRow = 0;

  // Seconds between the ready lamp and the waffles laid out.
  static constexpr double kReadyPause = 0.35;
  // Seconds the made-in-a-row window stays open.
  static constexpr double kMadeWindow = 3;

  // Set by a tap on the maker, consumed by StartNow.
  bool startGate = false;
  bool canStartWaffle = true;

  // Starts a batch when idle and the tap set the gate.
  void StartNow();
  // A waffle taken from the slot the held copy's name gives was placed or
  // thrown away: that slot empties and the one below it becomes the top.
  void Reset(const std::string& heldName);
  // Every slot empty and idle (a level left or retried).
  void Clear();
  // The number of waffles lying in the maker now.
  int Waffles() const;
  // Called each time a batch is laid out, with its size.
  std::function<void(int)> onBaked;

  void Awake() override;

  bool StillCooking() const override { return !canStartWaffle; }
  // Waffles of the last batch may still lie in it: those are ready.
  bool StillCookingUnder(const platform::Node& touched) const override;
  platform::Node& CookingSign() override { return redLight ? *redLight : node(); }

 private:
  platform::Routine PrepareWaffle();
  void Lamps(bool busy);
  void LayWaffle(platform::Node& slot, bool top);
  int Capacity() const;
  platform::RoutineId batch_{};
};

}  // namespace kalvette
