#pragma once
// The rice cooker: a tap on the open cooker closes its lid over the raw rice
// and cooks one batch for the cooker's time; then the lid swings open, fresh
// raw rice waits inside for the next batch, and every empty place on the
// shelf beside it, up to the cooker's capacity, holds a portion of cooked
// rice the player drags onto a taco plate. A place keeps its portion through
// the next batch. The cooker's lamps say busy while the lid is shut and
// ready while it is open; a tap on the shut cooker does nothing.
//
// A portion in the hand leaves its place showing nothing; it is used up when
// it lands on a plate and comes back when it does not.

#include "appliances/still_cooking.h"
#include "kitchen/kitchen_records.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace kalvette {

class MexicanRiceCooker : public platform::Component, public CooksUntilReady {
 public:
  // Per cooker level: its body (tapped to cook), its open and shut looks,
  // the raw rice in it and its lamps, open and shut.
  NodeList appliance_MexicanaRiceMaker;
  SpriteList openSprites, closeSprites;
  NodeList rawAppetizer;
  NodeList redLightForMexicanRiceOpen, greenLightForMexicanRiceOpen;
  NodeList redLightForMexicanRiceClose, greenLightForMexicanRiceClose;
  // The places on the shelf; each holds one portion, its first child.
  NodeList potatoWedges;
  SpriteList portionSprites;  // by the rice's level

  // The cooker's look while it waits: open, raw rice in, ready lamp.
  void ShowIdle();
  // A tap on the cooker: a batch starts unless one cooks.
  void StartNow();
  bool Busy() const { return busy_; }
  // The places a batch fills, from the cooker's capacity.
  int Capacity() const;
  // Seconds a batch cooks: a short one while the lesson waits on it.
  double Seconds() const;

  // A portion lifted from its place, used up on a plate, or back when it was not.
  bool Take(platform::Node& portion);
  void UseUp();
  void PutBack();
  // Every place empty and the cooker waiting, for a level left or retried.
  void EmptyAll();

  bool StillCooking() const override { return busy_; }
  // Only the cooker's body cooks; the shelf's portions are ready.
  bool StillCookingUnder(const platform::Node& touched) const override;
  // The shut cooker's busy lamp.
  platform::Node& CookingSign() override;
  bool TakesNoTapWhileCooking() const override { return true; }

 private:
  platform::Routine PrepareMexicanRice();
  int Level() const;
  void Lamps(bool shut, bool busy);
  void Look(bool shut);
  bool busy_ = false;
  platform::Ref<platform::Node> taken_;
};

}  // namespace kalvette
