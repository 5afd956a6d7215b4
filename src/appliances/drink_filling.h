#pragma once
// What a street's drink machine pours: how long a cup takes, which level's
// cups it shows, what the full cup is worth, and what follows once it is
// full. The machine (BeverageManager) runs the same cycle in every street.

#include <vector>

#include "shell/sound_state.h"

namespace kalvette {

class BeverageManager;

struct DrinkProduct {
  int id = -1;
  int price = 0;
  int xp = 0;
};

class DrinkFilling {
 public:
  virtual ~DrinkFilling() = default;
  // Whole seconds of game time a cup takes.
  virtual int FillSeconds() const = 0;
  // The upgrade level whose cup pictures show.
  virtual int DrinkLevel() const = 0;
  // The full cup's record.
  virtual DrinkProduct Ready() const = 0;
  // Seconds each drop of the pour stream lives; negative leaves the scene's.
  virtual float StreamLifetime() const { return -1; }
  // Which of the machine's stream spots (`colaDropPos`) the stream and a
  // teapot's steam take as a cup starts; negative leaves them where they are.
  virtual int StreamSpot() const { return -1; }
  // Played in order when a cup starts filling on the level screen.
  virtual std::vector<SoundState> StartSounds() const {
    return {SoundState::SFX_EXPRESSO_START, SoundState::SFX_CUP_FILLING};
  }
  // Played on the level screen once a cup is full.
  virtual SoundState ReadySound() const { return SoundState::SFX_ITEM_PREPARED; }
  // Whether a served or binned cup starts filling again at once; a drink
  // poured at a pull of its lever waits for the next pull instead.
  virtual bool RefillsAfterServe() const { return true; }
  // As a cup starts filling, before its wait: a tap's own sign that it pours.
  virtual void BeforeFill(BeverageManager& machine, int slot) const {
    (void)machine;
    (void)slot;
  }
  // After the cup is full and the lamps are set: steam, lessons, reports.
  virtual void AfterReady(BeverageManager& machine, int slot) const {
    (void)machine;
    (void)slot;
  }
};

}  // namespace kalvette
