#pragma once
// A chef-challenge level as the event's level data sends it: its first level
// lends a street's items by a reference level and brings one customer. The
// challenge ends, and its level data goes, with the object.

#include <string>

#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class ChefChallengeLevel {
 public:
  // Level 1 of the challenge on street `city`, lending by `reference`; its
  // one customer orders `order`.
  ChefChallengeLevel(int city, int reference, const std::string& order) {
    Global::isSuperChefGameMode = true;
    Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
    Global::superChefLevelNo.Set(1);
    Global::levelDataForSuperChef = "{\"City" + std::to_string(city) +
                                    "\":[{\"Level1\":[{\"ReferenceLevel\":" + std::to_string(reference) +
                                    ",\"SIZE\":1,\"TARGET\":10,\"TIME\":90," + "\"C1\":\"0,1,90,0," + order + "\"}]}]}";
  }
  ~ChefChallengeLevel() {
    Global::isSuperChefGameMode = false;
    Global::levelDataForSuperChef.clear();
  }
  ChefChallengeLevel(const ChefChallengeLevel&) = delete;
  ChefChallengeLevel& operator=(const ChefChallengeLevel&) = delete;
};

}  // namespace kalvette::testing
