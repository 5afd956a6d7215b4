// The pasta street's play missions in one level of the game's own "City1"
// scene: each counter stands one short of its mission's target, the first
// pass shows every mission still open, and then the dishes, coffees, a burnt
// sauce and a full counter complete them one by one.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_manager.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "level/game_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using MissionUI = NewMissionManager::MissionUI;

class PastaMissionPlayTest : public OfflineGameTest {
 protected:
  static MissionUI& M(int mission) { return *NewMissionManager::Find(0, mission - 1); }
  static int Target(int mission) { return M(mission).targetProgress; }

  // Level 3 with one patient customer ordering red pasta with cheese.
  void PlayLevel() {
    Global::isPastaOnBoardingDone.Set(true);
    Global::isCoffeeOnBoardingDone.Set(true);
    Global::Ingredient2Unlocked.Set(1);
    Global::isCheeseUnlockedOnBoardingDone.Set(true);  // its announcement would wait for a tap
    Global::isBurnedPastaOnBoardingDone.Set(true);     // and the burnt-sauce lesson for the bin
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::levelNumber = 3;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "200", "0", "1"}};
    LevelData::maxCustomer = 1;
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy());
  }
  // The level's one customer, once at the counter.
  platform::Node* Customer() {
    const auto atCounter = [] {
      for (const auto& c : CustomerHandler::instance()->Customers) {
        const auto* move = c ? c->GetComponent<MoveCustomer>() : nullptr;
        if (move && c->ActiveSelf() && !move->isComing && !move->isGoing) return c.Get();
      }
      return static_cast<platform::Node*>(nullptr);
    };
    for (double waited = 0; waited < 6 && !atCounter(); waited += 0.5) driver.Wait(0.5);
    return atCounter();
  }
  void Tap(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Tap(node, &error)) << error;
    driver.Wait(0.3);
  }
  // The held item rides above the finger: the finger lets go that far below the target.
  void Drag(const std::string& from, const std::string& to) {
    std::string error;
    const auto start = driver.Centre(from, &error);
    const auto end = driver.Centre(to, &error);
    ASSERT_TRUE(start && end) << error;
    const glm::vec2 lifted = *end + glm::vec2{0, Kitchen().offsetY};
    driver.TouchAt(*start, true);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
      platform::Input::FeedPointerMove(glm::mix(*start, lifted, static_cast<float>(i) / kSteps));
      driver.Frames(1);
    }
    driver.TouchAt(lifted, false);
    driver.Wait(0.3);
  }
  // What the kitchen reports when an item of this kind reaches a customer.
  void Served(ProductKind kind, int productId, int times = 1) {
    const ServeProfile& serves = Street::Of(0)->Serves();
    Serving::Of(Kitchen().node());  // makes the reporter on first use
    auto* reporter = Kitchen().node().GetComponent<PlayReporter>();
    reporter->profile = &serves;
    for (const ServeKindProfile& k : serves.kinds) {
      if (k.kind != kind) continue;
      for (int i = 0; i < times; ++i) reporter->Report({.kind = &k, .productId = productId});
      return;
    }
    FAIL() << "no such serve kind";
  }
  // The other plates, as if dishes were waiting on them.
  void OtherPlatesHoldDishes(bool hold) {
    for (std::size_t i = 1; i < Kitchen().slab.size(); ++i)
      Kitchen().slab[i]->Child(0)->GetComponent<ProductManager>()->productID = hold ? 0 : -1;
  }
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
};

struct Expect {
  int mission;
  bool done;
  int shortBy;  // progress = target - shortBy while open
};

TEST_F(PastaMissionPlayTest, EachPlayMissionCompletesAtItsLastStepAndNotBefore) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::totalNoOfRedPastaServed.Set(Target(1) - 1);
  Global::totalNoOfWhitePastaServed.Set(Target(2) - 1);
  Global::totalNoOfCoffeeServed.Set(Target(8) - 1);
  Global::totalNumberOfRedPastaSauceBurnt.Set(Target(15) - 1);
  PlayLevel();
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);

  struct Step {
    const char* what;
    std::function<void()> play;
    std::vector<Expect> after;
  };
  const int quick = Target(12);
  const int rush = Target(13);
  ASSERT_GT(rush, quick);
  const Step steps[] = {
      {"pasta and cheese on a plate while the five others hold dishes",
       [&] {
         Tap(Kitchen().Tray(KitchenManager::redPasta));
         Tap("Ingredient1_Raw0");
         OtherPlatesHoldDishes(true);
         Drag(Kitchen().Tray(KitchenManager::cheeseRow), "Plate0");
         driver.Wait(8);
       },
       {{1, false, 1}, {2, false, 1}, {8, false, 1}, {15, false, 1}, {18, false, Target(18)}}},
      {"the sauce poured: every plate holds a dish",
       [&] {
         Drag(Kitchen().CookedRed(), "Plate0");
         OtherPlatesHoldDishes(false);
       },
       {{18, true, 0}, {1, false, 1}}},
      {"a white pasta served", [&] { Served(ProductKind::dish, 5); }, {{2, true, 0}}},
      {"coffees one short of the quick burst, then its window closes",
       [&] {
         Served(ProductKind::mainBeverage, 4, quick - 1);
         driver.Wait(5.5);
       },
       {{8, true, 0}, {12, false, Target(12)}, {13, false, Target(13)}}},
      {"the quick burst",
       [&] { Served(ProductKind::mainBeverage, 4, quick); },
       {{12, true, 0}, {13, false, Target(13)}}},
      {"the rush, one more coffee in the same window",
       [&] { Served(ProductKind::mainBeverage, 4, rush - quick); },
       {{13, true, 0}}},
      {"a red sauce left on the stove burns",
       [&] {
         Tap("Ingredient1_Raw0");
         for (int s = 0; s < 40 && !M(15).isUnlocked; ++s) driver.Wait(1);
       },
       {{15, true, 0}}},
      {"the dish is served", [&] { Drag("Plate0", customer->name); }, {{1, true, 0}}},
  };
  for (const Step& step : steps) {
    step.play();
    for (const Expect& e : step.after) {
      EXPECT_EQ(M(e.mission).isUnlocked, e.done) << "mission " << e.mission << " after: " << step.what;
      EXPECT_EQ(M(e.mission).currentProgress, Target(e.mission) - e.shortBy)
          << "mission " << e.mission << " after: " << step.what;
    }
  }
  EXPECT_TRUE(Global::showOnBoardingForMissions.Get());
}

}  // namespace
}  // namespace kalvette::testing
