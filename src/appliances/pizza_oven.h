#pragma once
// One oven of the pizza or bakery counter. It takes one assembled item (a
// raw pizza or an unbaked cake), bakes it for its preparation time, keeps it
// baked while it waits to be taken, and burns it when it waits too long. It
// counts whole seconds of game time, one step a frame at most, each step
// restarting from the current time. While the player holds its baked item
// nothing counts, so a held item never burns.
//
// One state machine, two modes: the pizza street's and the bakery's. They
// differ in the burn sound, in the event mode that also bakes in the short
// chef time (the bakery's recipe-book event) and in that the bakery hears
// every baking step (its lamps follow the whole row of ovens). What the item
// looks like at each state is the kitchen's business: it hears the changes
// through an OvenWatcher component on its own node.
//
// Scene shape: the oven's node carries this component and a box collider
// (the slot a dragged item is dropped on); its first child is the item
// holder, named "Item", with a ProductManager, a picture and a box collider of
// its own. The doors, the lamp and the effects are optional references.
//
// The kitchen drives it: StartNow when a dragged item is dropped on a free,
// open oven; PickUp when the baked item is taken in the hand; Returned or
// ResetAfterPuttingInWrongPlace when it comes back unused;
// ResetAfterPuttingInRightPlace once it was served, moved or thrown away.

#include <memory>
#include <string>

#include "appliances/still_cooking.h"
#include "kitchen/held_item.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class PizzaOven;
class ProductManager;

enum class OvenMode { pizza, bakery };
enum class OvenState { empty, baking, baked, burnt };

// The kitchen's side of its ovens: it changes lamps and looks.
class OvenWatcher {
 public:
  virtual ~OvenWatcher() = default;
  virtual void BakingStarted(PizzaOven& oven) {}  // the lamp shows red
  virtual void Baked(PizzaOven& oven) {}          // the lamp shows green, the item its baked look
  virtual void Burnt(PizzaOven& oven) {}          // the item shows its burnt look
  virtual void BakingStep(PizzaOven& oven) {}     // bakery mode only: every counted second while baking
  virtual void Emptied(PizzaOven& oven) {}        // its item left for good: served, moved or thrown away
};

class PizzaOven : public platform::Component, public HoldHome, public CooksUntilReady {
 public:
  // --- set in the scene or by the kitchen ---
  OvenMode mode = OvenMode::pizza;
  int ID = 0;                               // the oven's place in its kitchen's list
  bool isUnlocked = false;                  // opened by the kitchen for the level
  int preparationSeconds = 0;               // the oven row's time at its level; the chef time replaces it
  platform::Ref<platform::Node> light;      // the lamp whose picture the kitchen sets
  platform::Ref<platform::Node> closeDoor;  // shown while baking
  platform::Ref<platform::Node> openDoor;   // shown otherwise
  platform::Ref<platform::ParticleSystem> bakingParticle;    // heat while baking
  platform::Ref<platform::ParticleSystem> burntParticle;     // smoke over a burnt item
  platform::Ref<platform::ParticleSystem> doorOpenParticle;  // the puff as the door opens on a baked item
  platform::Ref<platform::SpriteRenderer> glowRender;        // pulses behind the door while baking
  platform::Ref<platform::Component> watcher;                // an OvenWatcher, the kitchen

  // --- state, read by the kitchens ---
  OvenState State() const { return state_; }
  bool isEmpty() const { return state_ == OvenState::empty; }
  bool isBaking() const { return state_ == OvenState::baking; }
  bool IsBaked() const { return state_ == OvenState::baked; }
  bool IsBurnt() const { return state_ == OvenState::burnt; }
  bool isInHand = false;  // the baked item is in the player's hand
  int counter = 0;        // whole seconds counted in the current state
  // The dish key of the item inside, as the kitchen gave it.
  std::string spriteKeyForBackedPizza;

  platform::Node& Item() const;
  ProductManager* Dish() const;
  // True when the oven is open, free and may take an item now.
  bool Takes() const { return isUnlocked && isEmpty(); }

  bool StillCooking() const override { return isBaking(); }
  // The lamp where the kitchen gave one, else the oven.
  platform::Node& CookingSign() override { return light ? *light : node(); }

  // Starts baking: shows the item with the picture, keeps the key, closes
  // the door, starts the heat and the count, and switches the slot's
  // collider off so that only the item takes touches. False, with nothing
  // changed, when the oven is closed or already holds something.
  bool StartNow(std::shared_ptr<platform::Sprite> picture, const std::string& key);
  // The baked item is in the hand; the burn count waits.
  void PickUp() { isInHand = true; }
  void ResetAfterPuttingInRightPlace();
  void ResetAfterPuttingInWrongPlace();

  // --- the kitchen's hold of the oven's item ---
  void Lent() override { PickUp(); }
  void Returned() override { ResetAfterPuttingInWrongPlace(); }
  void Taken() override { ResetAfterPuttingInRightPlace(); }

  // Called by the level's per-frame event while enabled.
  void PizzaOvenUpdate();
  // Seconds a bake takes now.
  int BakeSeconds() const;

  void OnEnable() override;
  void OnDisable() override;

  // How bright the glow swings while baking, and how much each tenth of a second moves it.
  static constexpr float kGlowLow = 0.3f, kGlowHigh = 0.8f, kGlowStart = 0.2f, kGlowStep = 0.1f;
  static constexpr double kGlowTick = 0.1, kDoorPuffSeconds = 1.0;

 private:
  OvenState state_ = OvenState::empty;
  double startTime_ = 0;

  OvenWatcher* Watcher() const;
  bool StepDue() const;
  bool BurnCounts() const;
  void MarkBaked();
  void MarkBurnt();
  void Doors(bool closed);
  void SetItemColliders(bool itemTouchable);
  // The smoke waits while its item is in the hand and comes back with it.
  void HoldSmoke();
  platform::Routine PizzaBakingGlowEffect();
  void StopDoorOpenParticle();
  bool resumeBakingParticle_ = false, resumeBurntParticle_ = false;
};

// The oven's door puff and baking glow, added to an oven node built by a
// street's scene at its door's place; the glow takes the picture given.
void AddOvenEffects(PizzaOven& oven, std::shared_ptr<platform::Sprite> glow, glm::vec3 door, int order);

}  // namespace kalvette
