#pragma once
// The street missions as records: what each one asks (from the balance
// document) and how far the player has got (from the account's preferences).
// One list per city, for the whole run; the checks and the claim live in
// MissionSystemManager.

#include <string>
#include <vector>

namespace kalvette {

enum class Mission : int {};  // Mission1 .. Mission24 are the values 0 .. 23

class NewMissionManager {
 public:
  struct MissionUI {
    Mission MissionID{};
    bool isUnlocked = false;  // done: claimable while not yet claimed
    bool isClaimed = false;
    int currentProgress = 0;
    int cheatValue = 0;
    int targetProgress = 0;
    std::string title;
    std::string description;
    int xp = 0;
    int coins = 0;
  };

  // One entry per city 0..16, filled when the balance document is read.
  // TODO(missions): nothing fills it yet.
  static inline std::vector<std::vector<MissionUI>> _newMissionLIst;
};

}  // namespace kalvette
