#pragma once
// A counter of the pasta street with nothing else around it: four places with
// their coin piles, the ten characters, the customer handler and the booster
// that lets customers move, on a fresh device. Each frame plays the level
// loop's part: the spawn clock follows the level clock, due customers are let
// in and the per-frame event is raised.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "customers/order_icon_layout.h"
#include "kitchen/street_list_scope.h"
#include "kitchens/pasta/pasta_order_icons.h"
#include "kitchens/pasta/pasta_street.h"
#include "level/boost_ui_handler.h"
#include "level/coin_value.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/state_fixture.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {

class CounterTest : public StateTest {
 protected:
  const kalvette::testing::StreetListScope streets;  // the streets' level rules, as the game has them
  CustomerHandler* handler = nullptr;
  CustomerSpawnHandler* places = nullptr;
  OnBoarding* lesson = nullptr;
  BoostUIHandler* booster = nullptr;
  bool levelLoopRuns = true;

  CounterTest() {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::SetLogPrintLevel(platform::LogLevel::kError);
    Global::cityID = 0;
    Global::levelNumber = 3;
    Global::isSuperChefGameMode = Global::isQuilloEventGameMode = false;
    Global::noOfCustomersLostInALevel = 0;
    Global::isCustomerLost = false;
    platform::GameRandom().Seed(platform::Random::kDefaultSeed);  // the draws of places, as a new start has them
    UpgradeManager::exteriorUpgradePerCity.clear();
    // The street as the game's street list has it; its first-dish lesson is taken.
    Street::RemoveAll();
    Street::Add(std::make_unique<PastaStreet>());
    Global::isPastaOnBoardingDone.Set(true);
    platform::World::Get().AddPhaseHook(platform::FramePhase::kBeforeUpdate, [this] { LevelLoop(); });
  }
  ~CounterTest() override {
    EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
    platform::World::Reset();
    MenuSystem::OnUpdate.Clear();
    LevelData::level.clear();
    LevelData::maxCustomer = 0;
    Street::RemoveAll();
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
  }

  // Rows of id, item count, waiting seconds, spawn second and ids.
  static void SetLevel(const std::vector<LevelData::CustomerRow>& rows, int target = 100) {
    LevelData::level = rows;
    LevelData::maxCustomer = static_cast<int>(rows.size());
    LevelData::levelTimer = 180;
    LevelData::levelTarget = {target, 1, 1};
  }

  void BuildCounter(bool withBooster = true) {
    platform::SceneManager::Register("Counter", [withBooster](platform::Scene& s) {
      auto& root = s.CreateNode("Counter");
      auto& spawner = root.AddComponent<CustomerSpawnHandler>();
      for (int p = 0; p < 4; ++p) {
        auto& place = s.CreateNode("Place" + std::to_string(p), &root);
        place.SetLocalPosition({-6.0f + 4.0f * static_cast<float>(p), -1, 0});
        auto& pile = s.CreateNode("Coin_Gold", &place);
        pile.AddComponent<CoinValue>();
        auto& tip = s.CreateNode("Tip", &pile);
        tip.SetActive(false);
        pile.SetActive(false);
        spawner.place.push_back(platform::Ref(&place));
        spawner.coinObj.push_back(platform::Ref(&pile));
        spawner.tipObj.push_back(platform::Ref(&tip));
      }
      auto& people = s.CreateNode("Customers", &root);
      auto& exitA = s.CreateNode("ExitLeft", &root);
      exitA.SetLocalPosition({-12, -1, 0});
      auto& exitB = s.CreateNode("ExitRight", &root);
      exitB.SetLocalPosition({12, -1, 0});
      auto& customers = root.AddComponent<CustomerHandler>();
      // The street's dishes, that order icons are copied from.
      auto& registry = s.CreateNode("Products", &root);
      for (int p = 0; p < 12; ++p) {
        auto& dish = s.CreateNode("Product" + std::to_string(p), &registry);
        dish.AddComponent<platform::SpriteRenderer>();
        customers.item.push_back(platform::Ref(&dish));
      }
      registry.SetActive(false);
      customers.Customers =
          BuildCustomers(people, {platform::Ref(&exitA), platform::Ref(&exitB)}, PastaCustomerLooks());
      root.AddComponent<OnBoarding>();
      if (withBooster) {
        auto& boost = s.CreateNode("Booster", &root);
        auto& b = boost.AddComponent<BoostUIHandler>();
        auto& popup = s.CreateNode("BoostPopUp", &boost);
        popup.SetActive(false);
        b.BoostPopUp = platform::Ref(&popup);
      }
    });
    platform::SceneManager::Load("Counter");
    Frames(1);
    handler = CustomerHandler::instance();
    places = CustomerSpawnHandler::instance();
    lesson = OnBoarding::Instance();
    booster = BoostUIHandler::instance();
  }

  // The level begins.
  void Begin() {
    handler->StartLevel();
    handler->startTime = static_cast<float>(platform::Time::time());
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  // Runs frames until the condition holds, at most the given seconds; whether it held.
  template <typename F>
  bool Within(double seconds, F condition) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  CustomerDetail& Live(int i) { return *handler->customerDetails[static_cast<size_t>(i)]; }
  platform::Node* CharacterOf(int customer) {
    for (auto& c : handler->Customers) {
      auto* move = c->GetComponent<MoveCustomer>();
      if (c->ActiveSelf() && move->customerID == customer) return c.Get();
    }
    return nullptr;
  }
  MoveCustomer* MoverOf(int customer) {
    platform::Node* c = CharacterOf(customer);
    return c ? c->GetComponent<MoveCustomer>() : nullptr;
  }
  bool Seated(int customer) {
    MoveCustomer* m = MoverOf(customer);
    return m && !m->isComing && !m->isGoing;
  }
  int PlaceOf(int customer) {
    for (const auto& p : places->placeDetails)
      if (p.isBusy && p.customerID == customer) return p.ID;
    return -1;
  }
  platform::Node& Pile(int place) { return *places->coinObj[static_cast<size_t>(place)]; }

  // As a kitchen does when the last dish is handed over.
  void ServeAll(int customer, int bill) {
    CustomerDetail& c = Live(customer);
    c.numberOfItemOrdered = 0;
    c.itemID.clear();
    c.billAmount = bill;
    c.isServed = true;
    MoverOf(customer)->isGoing = true;
    MoverOf(customer)->target = MoverOf(customer)->customerGoingTarget[0];
  }
  // As the coin tap does.
  void CollectPile(int place) {
    auto& spot = places->placeDetails[static_cast<size_t>(place)];
    Live(spot.customerID).isCoinCollected = true;
    spot.isBusy = false;
    spot.customerID = -1;
    Pile(place).SetActive(false);
  }

 private:
  // The level loop's frame: the spawn clock in whole seconds of the level clock, then arrivals.
  void LevelLoop() {
    if (handler && levelLoopRuns && !handler->customerDetails.empty()) {
      handler->timeCount = static_cast<int>(handler->time);
      handler->GetCustomerToBeCome();
    }
    if (!MenuSystem::OnUpdate.Empty()) MenuSystem::OnUpdate.Raise();
  }
};

}  // namespace kalvette::testing
