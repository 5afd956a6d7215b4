// The pasta kitchen's stations stand on the worktop, below the counter where
// the customers stand: nothing the player works at pokes up over the counter
// into the street or a customer's place, at any window shape.

#include <gtest/gtest.h>

#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"

namespace kalvette::testing {
namespace {

// The world height of a picture's top and bottom edges, as drawn.
struct Edges {
  float top, bottom;
};

Edges EdgesOf(const platform::Node& node) {
  const auto* picture = node.GetComponent<platform::SpriteRenderer>();
  const float height = picture->sprite->WorldSize().y * node.LossyScale().y;
  const float below = height * picture->sprite->pivot.y;
  return {node.Position().y + height - below, node.Position().y - below};
}

platform::Node* Drawn(const char* name) {
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (auto* r = n.GetComponent<platform::SpriteRenderer>(); n.name == name && r && r->sprite) found = &n;
        return found == nullptr;
      },
      true);
  return found;
}

class PastaKitchenLayoutTest : public StreetPlayTest {
 protected:
  void OpenFirstLevel(bool cheesecakeBought = false) {
    Global::IsSpecialItem_2_Unlocked.Set(cheesecakeBought ? 1 : 0);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = 0;
    Global::levelNumber = 1;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
  }
};

TEST_F(PastaKitchenLayoutTest, EveryStationStandsBelowTheCounter) {
  OpenFirstLevel();
  platform::Node* counter = Drawn("counter");
  ASSERT_TRUE(counter) << "the level shows no counter";
  const float counterBottom = EdgesOf(*counter).bottom;
  for (const char* station : {"Coffee Machine", "Plate Board", "Hob", "DustBin"}) {
    platform::Node* node = Drawn(station);
    ASSERT_TRUE(node) << station;
    EXPECT_LE(EdgesOf(*node).top, counterBottom + 1e-3f) << station << " pokes up over the counter";
  }
}

// The raw bread's tray rests on the oven's roof, between the oven and the
// espresso machine above it, and touches neither the machine nor floats off
// the oven.
TEST_F(PastaKitchenLayoutTest, TheBreadTrayRestsOnTheOvenUnderTheMachine) {
  OpenFirstLevel();
  platform::Node* machine = Drawn("Coffee Machine");
  platform::Node* oven = Drawn("Garlic Bread Oven");
  platform::Node* tray = Drawn("Appetizer_Raw");
  ASSERT_TRUE(machine && oven && tray);
  const Ink m = InkOf(*machine), o = InkOf(*oven), t = InkOf(*tray);
  EXPECT_LT(t.top, m.bottom) << "the tray runs into the espresso machine";
  EXPECT_LT(t.bottom, o.top) << "the tray hangs down the oven's face";
  EXPECT_GT(t.bottom, o.top - (t.top - t.bottom) * 0.5f) << "the tray floats above the oven";
}

// Each pan's timer sits on its own pan's front rim, across from the handle so
// it never reads as a clock on a stick, and not in the air over the hob where
// it reads as belonging to the row above.
TEST_F(PastaKitchenLayoutTest, EachPanTimerSitsOnItsPan) {
  OpenFirstLevel();
  int pans = 0;
  platform::ForEachNode(
      [&](platform::Node& pan) {
        if (pan.name.find("SaucePan") == std::string::npos || !pan.GetComponent<platform::SpriteRenderer>() ||
            !pan.GetComponent<platform::SpriteRenderer>()->sprite)
          return true;
        platform::Node* timer = pan.Find("Timer");
        if (!timer) return true;
        ++pans;
        const Ink ink = InkOf(pan);
        const glm::vec3 at = timer->Position();
        EXPECT_LT(at.x, pan.Position().x) << pan.name << ": the timer rides the handle side of the pan";
        EXPECT_GT(at.x, ink.left) << pan.name << ": the timer is off the pan's left end";
        EXPECT_LT(at.y, pan.Position().y) << pan.name << ": the timer floats over the pan";
        EXPECT_GT(at.y, ink.bottom) << pan.name << ": the timer hangs under the pan";
        return true;
      },
      true);
  EXPECT_EQ(pans, 8) << "four frying pans and four pots, locked ones included";
}

platform::Node* StandLock() {
  platform::Node* lock = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name == "Stand Lock") lock = &n;
        return lock == nullptr;
      },
      true);
  return lock;
}

// The cheesecake stand is locked like the unused plates until the cake is
// bought, and shows no lock once it is, also when bought with the kitchen open.
TEST_F(PastaKitchenLayoutTest, TheCakeStandIsLockedUntilTheCakeIsBought) {
  for (const bool bought : {false, true}) {
    OpenFirstLevel(bought);
    platform::Node* lock = StandLock();
    ASSERT_TRUE(lock) << "the stand has no lock";
    EXPECT_EQ(lock->ActiveInHierarchy(), !bought)
        << (bought ? "a bought stand stays locked" : "an unbought stand looks open");
  }
  OpenFirstLevel(false);
  Global::IsSpecialItem_2_Unlocked.Set(1);
  auto* kitchen = KitchenManager::instance();
  ASSERT_TRUE(kitchen);
  kitchen->StartGameplay();
  EXPECT_FALSE(StandLock()->ActiveInHierarchy()) << "the lock stays on a stand bought before the level began";
}

// Every level of the red sauce pans holds as many pans as its card says
// (the row's capacity in the shipped balance), and each of them is on the stove.
TEST_F(PastaKitchenLayoutTest, EachRedPanLevelPutsTheCardsNumberOfPansOnTheStove) {
  OpenFirstLevel();
  const ApplianceUpgrade& row = UpgradeManager::applianceUpgradePerCity.at(0).applianceUpgrade.at(1);
  ASSERT_EQ(row.maxUpgradeLevel, 3);
  for (int level = 0; level <= row.maxUpgradeLevel; ++level) {
    SCOPED_TRACE(level);
    if (level > 0) {
      ASSERT_TRUE(UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kAppliance, 0, 1));
      platform::SceneManager::Load("City1");  // the next level, with the pans bought
      driver.Frames(2);
    }
    int onTheStove = 0;
    platform::ForEachNode(
        [&](platform::Node& n) {
          onTheStove += n.name.starts_with("RedSaucePan") && n.ActiveInHierarchy();
          return true;
        },
        true);
    EXPECT_EQ(onTheStove, row.capacity.at(static_cast<std::size_t>(level)));
  }
}

}  // namespace
}  // namespace kalvette::testing
