#pragma once
// A level of a pan-and-plate street played by touches: its scene opened with
// the customers given, the kitchen's plates, pans and raw trays, and drags
// that let go as far below their target as the kitchen holds items.

#include <string>
#include <vector>

#include "appliances/frying_pan_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/street_play_fixture.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette::testing {

template <typename Manager, int kCity>
class PanPlatePlayTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }

  // Level `number` in `scene`, with customers who come at once and order `orders`.
  void PlayIn(const char* scene, int number, const std::vector<std::string>& orders) {
    Global::cityID = kCity;
    Global::levelNumber = number;
    Global::isGamePlayState = true;
    platform::SceneManager::Load(scene);
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level.clear();
    for (const std::string& order : orders) LevelData::level.push_back({"0", "1", "120", "0", order});
    LevelData::maxCustomer = static_cast<int>(orders.size());
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(Manager::instance()) << "the street has no kitchen";
  }

  // A held item rides above the finger; a refused one glides home meanwhile.
  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen().offsetY);
    driver.Wait(0.6);
  }
  Manager& Kitchen() { return *Manager::instance(); }
  ProductManager& Dish(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->template GetComponent<ProductManager>();
  }
  FryingPanDetails& Pan(int slot) {
    return *Kitchen().fryingPan[static_cast<std::size_t>(slot)]->template GetComponent<FryingPanDetails>();
  }
  void Cook(int main) {
    Tap(Kitchen().RawTray(main));
    driver.Wait(8);
  }
  static void SetStoredLevel(int applianceRow, int level) {
    UpgradeManager::applianceUpgradePerCity[kCity]
        .applianceUpgrade[static_cast<std::size_t>(applianceRow)]
        .upgradeLevel = level;
  }
};

}  // namespace kalvette::testing
