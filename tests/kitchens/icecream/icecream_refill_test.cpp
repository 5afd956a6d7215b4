// The cake pop stand filled again for gems: from its card on the kitchen
// upgrade screen, and from the level screen's plus while a level is played.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/product_ids.h"
#include "kitchens/icecream/icecream_play_fixture.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "platform/collider.h"
#include "platform/inspect.h"
#include "state/analytics_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

using namespace icecream;

class IcecreamUpgradeTest : public UpgradeTest {};

TEST_F(IcecreamUpgradeTest, TheEmptyCakePopStandIsRefilledForGems) {
  Global::cityID = IcecreamStreet::kCity;
  Global::CakePopUnlock.Set(1);
  Global::CakePopCount.Set(3);
  Wallet(0, 5);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  const std::string refill = "UpgCard_P" + std::to_string(cakePopRow) + "/RefillButton";
  EXPECT_EQ(driver.Find(refill), nullptr) << "a stand with cake pops left offers a refill";

  Global::CakePopCount.Set(0);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  Tap(refill);
  EXPECT_EQ(Global::CakePopCount.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 4) << "the refill at level 0 costs one gem";
  EXPECT_EQ(driver.Pref("refilledOnceCakePop"), "1");
  EXPECT_EQ(Global::upgradeName, "Loc10_CakePop");
  EXPECT_EQ(driver.Find(refill), nullptr);
}

// An empty stand shows the level screen's plus; its offer costs the price of
// the cake pop's level, and a refill bought there fills the stand, which then
// answers touches again.
TEST_F(IcecreamPlayTest, AnEmptyCakePopStandOffersARefill) {
  Global::CakePopUnlock.Set(1);
  Global::CakePopCount.Set(0);
  PlayLevel(2, std::to_string(ProductIds::L));
  ExpectTheEmptyStandsRefillOffer();
  GameManager::SetTG(100);
  Tap("RefillSpecialItem2");
  ASSERT_TRUE(InGameState::instance()->refillButtonGemCostText);
  EXPECT_EQ(InGameState::instance()->refillButtonGemCostText->text, "1");
  Tap("RefillButton");
  EXPECT_EQ(Global::CakePopCount.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 99);
  platform::Node* stand = Kitchen().cakePopStand.Get();
  ASSERT_TRUE(stand);
  EXPECT_TRUE(stand->GetComponent<platform::BoxCollider>()->Enabled());
  EXPECT_FALSE(driver.Find("RefillSpecialItem2"));
}

// On a 4:3 screen the stand stands at the screen's foot: its plus stays whole on the screen and on
// the stand.
TEST_F(IcecreamPlayTest, TheEmptyStandsPlusStaysOnTheScreenAt4x3) {
  StartAt({960, 720});
  if (HasFatalFailure()) return;
  std::string error;
  Global::CakePopUnlock.Set(1);
  Global::CakePopCount.Set(0);
  PlayLevel(2, std::to_string(ProductIds::L));
  ASSERT_TRUE(driver.Until("RefillSpecialItem2", 2, &error)) << error;
  const glm::vec4 plus = platform::inspect::Inspect(*driver.Find("RefillSpecialItem2")).rect;
  const auto stand = driver.Centre(Kitchen().cakePopStand->Path(), &error);
  ASSERT_TRUE(stand) << error;
  EXPECT_GE(plus.x, 0);
  EXPECT_GE(plus.y, 0);
  EXPECT_LE(plus.x + plus.z, 960);
  EXPECT_LE(plus.y + plus.w, 720);
  EXPECT_NEAR(plus.x + plus.z / 2, stand->x, 2);
  EXPECT_NEAR(plus.y + plus.w / 2, stand->y, 8) << "lifted off the stand";
}

}  // namespace
}  // namespace kalvette::testing
