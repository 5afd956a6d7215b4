#pragma once
// The player's experience and player level. Every reward that grants
// experience adds it to PX and then settles; screens settle again when they
// are entered, so a level-up still due is paid there. A settlement pays at most
// one level-up: what is left over beyond the next target waits for the next
// settlement. It also refreshes the HUD read-outs, writes the level-up popup's
// texts and arms the HUD bar's animation (doUpdate), which the screen machine
// starts on its next frame. The bars and their read-outs never pass the
// target: a level-up still due shows as a full bar.

#include <string>

#include "platform/routine.h"

namespace kalvette {

struct PlayerXP;  // the experience curve of the upgrade catalogue

class PlayerExperience {
 public:
  // Set by every settlement; the screen machine clears it and animates the bar.
  static inline bool doUpdate = false;

  // Stored values (scrambled): experience within the level, the player level, the last target left.
  static int PX();
  static void SetPX(int value);
  static int PL();
  static void SetPL(int value);
  static int lastTarget();
  static void SetLastTarget(int value);
  // Experience needed to leave the current level; recomputed by every settlement.
  static int Target() { return target_; }
  static void SetTarget(int value) { target_ = value; }

  // The experience curve in use: the catalogue's row, else the built-in one.
  static const PlayerXP& Curve();

  static void CalculatePlayerExperience();
  // Fills the HUD bars at once (no animation).
  static void SetHUDValue();
  static platform::Routine PlayerXPProgressBar();
  // The experience many rewards grant beside their coins and gems; a screen that
  // lists such a reward's amounts shows this one too.
  static constexpr int kSourcedRewardXP = 1;
  // That grant, saved to the cloud when the cloud save is there.
  static void IncreaseXPForSourceAndSync();
  // Tells live operations that a street has become available.
  static void SwrveLocationAvailable(int cityId);

 private:
  static void LevelUp(int leaving, int rewardIndex);
  static void WriteLevelUpTexts();
  static void WriteHud();
  static inline int target_ = 0;
};

}  // namespace kalvette
