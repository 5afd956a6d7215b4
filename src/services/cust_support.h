#pragma once
// Customer support, and what the game derives from level progress that
// arrives from outside a level (a support grant, a copy of the save): the
// tutorial steps a player with that progress has passed and the menu items
// the street's levels would have unlocked.
// TODO(services/support): the support screen and its one-time grant, a device service of its own.

namespace kalvette {

class CustSupport {
 public:
  // The one-time support grant is still to be given; an account restored from
  // the server does not get it.
  static inline bool OnceTestRun = true;

  // Marks the tutorial steps and unlocks the items of `city` for a player
  // who has done `levelsDone` of its levels; running it again with the same
  // numbers changes nothing.
  static void UnlockItemsAccordingToLevelProgressionPerCity(int city, int levelsDone);
  // The street's item check for the next level `nextLevel`.
  static void CheckForItemUnlocking(int city, int nextLevel);
  // The demo level counts as played and is no longer offered.
  static void CompleteDemo();
};

}  // namespace kalvette
