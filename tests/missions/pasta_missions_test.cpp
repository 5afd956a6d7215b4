// The pasta street's missions, each brought one step short of its target and
// then completed the way a player does it: the upgrade missions by buying
// cards on the kitchen upgrade screen.

#include <gtest/gtest.h>

#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/scene.h"
#include "save/upload_dialog.h"
#include "startup/upgrade_manager.h"
#include "state/player_prefs_x.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

struct Expect {
  int mission;  // from 1
  bool done;
  int progress;
  int target = -1;  // -1: not looked at
};

// One purchase (or none) and what the missions show after it.
struct Step {
  const char* card;  // the card whose buy button is tapped; null for a second look
  Expect expect;
};

void Check(const Expect& e, const char* card) {
  const NewMissionManager::MissionUI* m = NewMissionManager::Find(0, e.mission - 1);
  ASSERT_TRUE(m) << "mission " << e.mission;
  EXPECT_EQ(m->isUnlocked, e.done) << "mission " << e.mission << " after " << (card ? card : "-");
  EXPECT_EQ(m->currentProgress, e.progress) << "mission " << e.mission << " after " << (card ? card : "-");
  if (e.target >= 0) EXPECT_EQ(m->targetProgress, e.target) << "mission " << e.mission;
}

class PastaMissionPurchaseTest : public UpgradeTest {
 protected:
  // Buys one level; the experience it pays may bring up a level-up popup, which the player collects.
  void Buy(const std::string& card) {
    Tap(card + "/BuyButton");
    driver.Wait(0.5);
    std::string none;
    while (driver.Tap("CollectButton", &none)) driver.Wait(0.5);
  }
};

TEST_F(PastaMissionPurchaseTest, EveryUpgradeMissionCompletesAtItsPurchaseAndNotBefore) {
  Global::WhiteSaucePastaUnlocked.Set(1);
  Global::isAppetizerUnlocked.Set(true);
  Global::isFoodWarmerUnlocked.Set(true);
  Wallet(1000000, 1000);
  Open(StateID::UpgradeMenuState);

  const Step appliances[] = {
      {"UpgCard_A1", {6, false, 1}},
      {"UpgCard_A1", {6, true, 2}},
      {nullptr, {4, false, 2, 3}},  // its target is the pans' top level, not the document's
      {"UpgCard_A1", {4, true, 3}},
      {"UpgCard_A5", {7, false, 1}},
      {"UpgCard_A5", {7, true, 2}},
      {nullptr, {5, false, 2, 3}},
      {"UpgCard_A5", {5, true, 3}},
      // While open, the plates mission shows the white plates even when the red ones are ahead.
      {"UpgCard_A0", {14, false, 0}},
      {nullptr, {17, false, 1}},
      {"UpgCard_A0", {14, true, 2}},
      {"UpgCard_A4", {17, false, 3}},
      {"UpgCard_A4", {17, true, 4}},
      {"UpgCard_A3", {10, false, 1, 3}},
      {"UpgCard_A3", {10, false, 2}},
      {"UpgCard_A3", {10, true, 3}},
      {"UpgCard_A2", {16, false, 6, 7}},
      {"UpgCard_A6", {16, true, 7}},
  };
  for (const Step& step : appliances) {
    if (step.card) Buy(step.card);
    Check(step.expect, step.card);
  }

  // The goals screen shows the street's own texts, with the target in them.
  EXPECT_EQ(NewMissionManager::Find(0, 13)->title, "Red or White Pasta Plates");
  EXPECT_EQ(NewMissionManager::Find(0, 15)->description, "Upgrade each of the 7 appliances at least once.");
  EXPECT_EQ(NewMissionManager::Find(0, 13)->name, "More Plates") << "reports and saves keep the document's name";

  Tap("UpgradeTab1");
  const Step products[] = {
      {"UpgCard_P0", {9, false, 1}},  {"UpgCard_P0", {9, true, 2}},  {"UpgCard_P1", {11, false, 1, 3}},
      {"UpgCard_P1", {11, false, 2}}, {"UpgCard_P1", {11, true, 3}},
  };
  for (const Step& step : products) {
    Buy(step.card);
    Check(step.expect, step.card);
  }
}

TEST_F(PastaMissionPurchaseTest, TheSaveUploadsFreeCoinsCompleteTheFreeCoinsMission) {
  const NewMissionManager::MissionUI& free = *NewMissionManager::Find(0, 2);
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(free.isUnlocked);
  EXPECT_EQ(free.currentProgress, 0);
  GamePlayerDataUI& dialog = BuildUploadDialog(*platform::SceneManager::ActiveScene());
  auto& button = dialog.node().AddComponent<GameDataUp>();
  button.FullMask = &dialog;
  button.OnClickUpData();
  EXPECT_TRUE(free.isUnlocked);
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked13"));
  EXPECT_TRUE(Global::showOnBoardingForMissions.Get());
}

}  // namespace
}  // namespace kalvette::testing
