#pragma once
// One cooking slot of a kitchen: a pan, griddle or grill that takes one raw
// item, cooks it for its preparation time, keeps it cooked while it waits to be
// picked up, and burns it when it waits too long. It counts whole seconds of
// game time, one step a frame at most, each step restarting from the current
// time. While the player holds its item nothing counts and its steam and smoke
// pause. The slot's first child is its item object, whose name tells the
// kitchen what it holds; the street's rules (PanCooking) rename it.
//
// The kitchen drives it: StartPan (or, by hand, clear isEmpty, enable, startNow,
// then show, name and picture the item), PickUp when the item is taken,
// ResetAfterPuttingInRightPlace once it was served, plated or binned, and
// ResetAfterPuttingInWrongPlace when it comes back.

#include <string>

#include "appliances/still_cooking.h"
#include "kitchen/held_item.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class PanCooking;

class FryingPanDetails : public platform::Component, public HoldHome, public CooksUntilReady {
 public:
  int ID = 0;  // the slot's number in its kitchen; picks its appliance row
  int counter = 0;
  bool isEmpty = true;
  bool isUnlocked = false;
  bool isIngredientInHand = false;
  platform::Ref<platform::Animator> fryingAnimation;       // may be absent
  platform::Ref<platform::ParticleSystem> fryingParticle;  // while the raw item cooks
  platform::Ref<platform::ParticleSystem> friedParticle;   // steam while the cooked item waits
  platform::Ref<platform::ParticleSystem> burntParticle;   // smoke while the burnt item waits
  platform::Ref<platform::ParticleSystem> flameParticle;   // may be absent
  platform::Ref<platform::BoxCollider> panCollider;
  platform::Ref<platform::SpriteRenderer> fryingPanRenderer;
  double startTime = 0;
  bool init = false;
  bool updateNow = false;
  bool resumeFriedParticle = false;
  bool resumeBurntParticle = false;
  bool isItemBurnt = false;
  double burntTime = 0;
  int burntTimeCounterInSec = 0;

  // The street's rules; the pan does nothing each frame without them.
  const PanCooking* cooking = nullptr;

  // Burnt and not held for this many whole seconds earns the burnt-meal achievement.
  static constexpr int kBurntMealSeconds = 60;

  // Reads "BurnTime" element 0's "ingredient_burntime" (a whole number,
  // quoted or not) into Global::dishBurnTime. Throws when the section or the
  // value is missing or not a whole number, leaving the value as it was.
  static void ParseDishBurnTime(const std::string& jsonString);
  // The burn time of the mode about to be played; the level start stores it
  // in Global::dishBurnTime.
  static int LevelBurnTime();

  platform::Node& Item() const;

  // The kitchen's whole start: takes the slot, starts cooking and shows the
  // item under its raw name with its raw picture.
  void StartPan(const std::string& rawName);
  void startNow();
  void PickUp() { isIngredientInHand = true; }
  void ResetAfterPuttingInRightPlace();
  void ResetAfterPuttingInWrongPlace();

  // The kitchen's hold of the pan's own item.
  void Lent() override { PickUp(); }
  void Returned() override { ResetAfterPuttingInWrongPlace(); }
  void Taken() override { ResetAfterPuttingInRightPlace(); }

  // The raw item is still cooking; the pan's dial (or the item, without one) answers a touch.
  bool StillCooking() const override { return !isEmpty && init && !isIngredientInHand; }
  platform::Node& CookingSign() override;

  // Called by the level's per-frame event while enabled.
  void FryingPanDetailsUpdate();

  // --- used by the streets' rules ---
  void StopFromPlaying();
  void RestartParticlePlaying();
  void ResetParticles();
  // The shared steps once an item is cooked, and once it is burnt.
  void MarkCooked();
  void MarkBurnt();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CountBurntMinute();
  void StepTimeline();
  bool StepDue() const;
};

}  // namespace kalvette
