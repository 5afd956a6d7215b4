// The Tex-Mex upgrade missions completed the way a player does it: by buying
// cards on the kitchen upgrade screen, each mission done at its purchase and
// not before.

#include <gtest/gtest.h>

#include <string>

#include "missions/new_mission_manager.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

class TexMexMissionPurchaseTest : public UpgradeTest {
 protected:
  void Buy(const std::string& card) {
    Tap(card + "/BuyButton");
    driver.Wait(0.5);
    std::string none;
    while (driver.Tap("CollectButton", &none)) driver.Wait(0.5);
  }
};

TEST_F(TexMexMissionPurchaseTest, EachUpgradeMissionCompletesAtItsPurchase) {
  Global::cityID = 2;
  Global::ChickenSteakUnlocked.Set(1);
  Wallet(1000000, 1000);
  Open(StateID::UpgradeMenuState);
  struct Step {
    const char* card;
    int mission;
    bool done;
    int progress;
  };
  const Step steps[] = {
      {"UpgCard_A2", 2, false, 1}, {"UpgCard_A2", 2, true, 2},  {"UpgCard_A1", 3, false, 1},
      {"UpgCard_A1", 3, true, 2},  {"UpgCard_A0", 4, false, 0}, {"UpgCard_A0", 4, true, 2},
      {"UpgCard_A5", 6, false, 1}, {"UpgCard_A5", 6, true, 2},  {"UpgCard_A3", 14, false, 1},
      {"UpgCard_A3", 14, true, 2},
  };
  for (const Step& s : steps) {
    Buy(s.card);
    const NewMissionManager::MissionUI& m = *NewMissionManager::Find(2, s.mission - 1);
    EXPECT_EQ(m.isUnlocked, s.done) << "mission " << s.mission << " after " << s.card;
    EXPECT_EQ(m.currentProgress, s.progress) << "mission " << s.mission << " after " << s.card;
  }
}

}  // namespace
}  // namespace kalvette::testing
