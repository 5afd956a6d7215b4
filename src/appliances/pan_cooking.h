#pragma once
// What a street's pans cook. The pan runs the same timeline everywhere (raw,
// cooked after the preparation time, burnt after the burn time, with the
// held item paused); a street says how long its food takes, how it recognises
// and renames it at each stage, when waiting may count, and what follows.
// Each street's pans are given their street's rules when its scene is built.

#include <optional>

#include "shell/sound_state.h"

namespace kalvette {

class FryingPanDetails;

class PanCooking {
 public:
  virtual ~PanCooking() = default;

  // Whole seconds the raw item in this pan takes.
  virtual int PreparationSeconds(const FryingPanDetails& pan) const = 0;
  // Turns the raw item into the product (picture, name, id, price); false when
  // it is none of the street's, and the pan keeps cooking and asks again.
  virtual bool Cook(FryingPanDetails& pan) const = 0;
  // After the pan's own cooked steps: the street's lessons and records.
  virtual void AfterCooked(FryingPanDetails& pan) const { (void)pan; }

  // Whether a waiting step may happen now, besides the time, the held item,
  // the held timers and the level screen, which the pan tests itself.
  virtual bool WaitingMayStep(const FryingPanDetails& pan) const = 0;
  // Whether a waiting step counts towards burning (boosters, modes).
  virtual bool WaitingCounts() const = 0;
  // Turns the cooked item burnt; false when it is not recognised.
  virtual bool Burn(FryingPanDetails& pan) const = 0;
  // After the shared burn bookkeeping: the street's counters, missions, prompts.
  virtual void AfterBurnt(FryingPanDetails& pan) const { (void)pan; }

  // Clears the street's own parts of the item object when the pan is emptied.
  virtual void ClearItem(FryingPanDetails& pan) const { (void)pan; }
  // Whether the pan's own picture hides while its item is held.
  virtual bool HidesPanWhileHeld() const { return false; }
  // What the pan sounds like as it starts: a pot's boil unless the street's food sizzles or grills.
  virtual std::optional<SoundState> StartSound() const { return SoundState::SFX_BOILING; }
  // What the pan plays on the level screen as its item is cooked.
  virtual SoundState CookedSound() const { return SoundState::SFX_ITEM_PREPARED; }
  // What the pan sounds like as its item burns.
  virtual SoundState BurntSound() const { return SoundState::SFX_BURNT; }
  // Whether a burnt item left on the pan counts towards the burnt-meal minute.
  virtual bool CountsBurntMinute() const { return true; }
};

}  // namespace kalvette
