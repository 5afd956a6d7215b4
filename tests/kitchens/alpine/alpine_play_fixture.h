#pragma once
// An Alpine level in the game's own "City13" scene, played by touches: the
// kitchen, its pans and plates, and levels of one or two customers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {

class AlpinePlayTest : public StreetPlayTest {
 protected:
  static constexpr int kCity = alpine::kCity;

  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }

  // Level `number` with one customer who comes at once and orders `order`; a
  // second comes a minute in, so the level is still on meanwhile. The
  // street's lessons are taken unless asked for.
  void PlayLevel(int number, const std::string& order, bool lessonsDone = true) {
    Global::TeachBratwurstDone.Set(lessonsDone);
    Global::TeachRostiDone.Set(lessonsDone);
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City13");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "90", "0", order},
                        {"1", "1", "90", "60", "567"}};
    LevelData::maxCustomer = static_cast<int>(LevelData::level.size());
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen().offsetY);
    driver.Wait(1);  // long enough for a refused item to glide home
  }

  AlpineKitchenManager& Kitchen() { return *AlpineKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  FryingPanDetails& Pan(int i) {
    return *Kitchen().fryingPan[static_cast<std::size_t>(i)]->GetComponent<FryingPanDetails>();
  }
  // Waits until `name` shows, on frames with a generous bound, never on a clock.
  bool WaitFor(const std::string& name, int seconds = 20) {
    for (int frame = 0; frame < seconds * 60 && !driver.Find(name); ++frame) driver.Frames(1);
    return driver.Find(name) != nullptr;
  }
  // The first unit makes a raw bratwurst, a tap sends it into a pan, and the
  // pan says when it is done.
  void CookSausage() {
    Tap("Switch_1");
    ASSERT_TRUE(WaitFor("SausageRaw_1")) << "the sausage maker made nothing";
    Tap("SausageRaw_1");
    ASSERT_TRUE(WaitFor("Sausage_Cooked")) << "the bratwurst did not cook";
  }
  // A rosti cooked, its cheese dropped on it and melted in.
  void CookRosti() {
    Tap("RostiTray_0");
    ASSERT_TRUE(WaitFor("Rosti_Cooked")) << "the rosti did not cook";
    Drag("Emmental cheese_0", "Rosti_Cooked");
    ASSERT_TRUE(WaitFor("Rosti_Ready", 5)) << "the cheese did not melt";
  }
  void BakePotatoSkins() {
    Tap("Potato Oven");
    PlateBatchCooker& oven = *Kitchen().potatoOvenManager.Get();
    for (int frame = 0; frame < 30 * 60 && (oven.Busy() || !driver.Find("PotatoPlate")); ++frame) driver.Frames(1);
    ASSERT_TRUE(driver.Find("PotatoPlate")) << "the oven baked nothing";
  }
};

}  // namespace kalvette::testing
