// The pizza street's upgrade missions, completed the way a player does it:
// by buying cards on the kitchen upgrade screen, each checked one purchase
// short of its target and at it.

#include <gtest/gtest.h>
#include "level/game_manager.h"
#include "startup/upgrade_manager.h"

#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "state/run_context.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

struct Expect {
  int mission;  // from 1
  bool done;
  int progress;
};

// One purchase (or none) and what a mission shows after it.
struct Step {
  const char* card;  // the card whose buy button is tapped; null for a second look
  Expect expect;
};

class PizzaMissionPurchaseTest : public UpgradeTest {
 protected:
  // Buys one level; the experience it pays may bring up a level-up popup, which the player collects.
  // Buys an exterior item's next level and finishes its install with gems.
  // Buys an exterior item's next level, or finishes its running install with gems.
  void Install(int item) {
    const std::string card = "ExtCard_" + std::to_string(item);
    std::string none;
    for (int i = 0; i < 2; ++i) {
      if (driver.Tap(card + "/Detail/Install/FinishButton", &none) || driver.Tap(card + "/Detail/BuyButton", &none)) {
        break;
      }
      Tap(card);  // chooses the card, so that its buttons show
    }
    driver.Wait(0.5);
    while (driver.Tap("CollectButton", &none)) driver.Wait(0.5);
  }
  void Buy(const std::string& card) {
    Tap(card + "/BuyButton");
    driver.Wait(0.5);
    std::string none;
    while (driver.Tap("CollectButton", &none)) driver.Wait(0.5);
  }
  template <std::size_t N>
  void Run(const Step (&steps)[N]) {
    for (const Step& step : steps) {
      if (step.card) Buy(step.card);
      const NewMissionManager::MissionUI* m = NewMissionManager::Find(1, step.expect.mission - 1);
      ASSERT_TRUE(m) << "mission " << step.expect.mission;
      const char* after = step.card ? step.card : "-";
      EXPECT_EQ(m->isUnlocked, step.expect.done) << "mission " << step.expect.mission << " after " << after;
      EXPECT_EQ(m->currentProgress, step.expect.progress) << "mission " << step.expect.mission << " after " << after;
    }
  }
};

TEST_F(PizzaMissionPurchaseTest, EveryUpgradeMissionCompletesAtItsPurchaseAndNotBefore) {
  Global::cityID = 1;
  Global::isChickenWingsUnlockedPizzaStreet.Set(true);  // the fryer's card shows
  Wallet(1000000, 1000);
  Open(StateID::UpgradeMenuState);

  const Step appliances[] = {
      {nullptr, {1, false, 0}},
      {"UpgCard_A2", {1, true, 1}},
      {nullptr, {2, false, 0}},
      {"UpgCard_A0", {2, true, 2}},  // done at the first level; a done mission shows its target
      // The plates' top level (2) completes it although the document asks for 3.
      {nullptr, {13, false, 1}},
      {"UpgCard_A0", {13, true, 3}},
      // Only the ovens' levels that cost 4000 coins count for the big spender.
      {"UpgCard_A3", {9, false, 0}},
      {"UpgCard_A3", {9, true, 1}},
      // The wing fryer is the last appliance still at its first level.
      {nullptr, {4, false, 0}},
      {"UpgCard_A1", {4, true, 1}},
      {nullptr, {11, false, 1}},
      {"UpgCard_A1", {11, true, 2}},
  };
  Run(appliances);

  Tap("UpgradeTab1");
  const Step food[] = {
      {nullptr, {5, false, 0}},       {"UpgCard_I0", {5, true, 1}},  {nullptr, {8, false, 1}},
      {"UpgCard_I3", {8, false, 2}},  {"UpgCard_I3", {8, false, 3}}, {"UpgCard_I3", {8, false, 4}},
      {"UpgCard_P0", {16, false, 1}}, {"UpgCard_P0", {16, true, 2}}, {nullptr, {8, true, 6}},
      {nullptr, {10, false, 6}},  // the same count with its own target
  };
  Run(food);
}

// The neon sign's last level is the decoration that costs 4000 coins; its first two do not count.
TEST_F(PizzaMissionPurchaseTest, OnlyTheNeonSignsLastLevelIsABigSpend) {
  constexpr int kNeonSign = 9;
  Global::cityID = 1;
  Wallet(1000000, 100000);
  Open(StateID::ExteriorUpgradeState);
  // Mission 9 after the sign reaches each level.
  const Expect afterLevel[] = {{9, false, 0}, {9, false, 0}, {9, true, 1}};
  for (int level = 1; level <= 3; ++level) {
    for (int tries = 0; tries < 4 && UpgradeManager::Exterior(1, kNeonSign)->upgradeLevel < level; ++tries) {
      Install(kNeonSign);
    }
    ASSERT_EQ(UpgradeManager::Exterior(1, kNeonSign)->upgradeLevel, level);
    const Expect& e = afterLevel[level - 1];
    const NewMissionManager::MissionUI* m = NewMissionManager::Find(1, e.mission - 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->isUnlocked, e.done) << "at level " << level;
    EXPECT_EQ(m->currentProgress, e.progress) << "at level " << level;
  }
}

}  // namespace
}  // namespace kalvette::testing
