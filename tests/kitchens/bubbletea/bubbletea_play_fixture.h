#pragma once
// A bubble tea street level played in its "City11" scene: one customer (or
// more) who orders what the case asks for, with the street's lessons done
// unless the case asks for them.
// The street is opened for the test and closed again after it.

#include <string>

#include "kitchen/product_manager.h"
#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/stored_cookers.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class BubbleTeaPlayTest : public StreetPlayTest {
 protected:
  using K = BubbleTeaKitchenManager;

  // Level `level` of the street with customers who come at once and order `order`.
  void PlayLevel(int level, const std::string& order, int customers = 1, bool lessonsDone = true) {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::Islevel_1_BubbleteaOnboardingDone.Set(lessonsDone);
    Global::Islevel_18_BubbleteaOnboardingDone.Set(lessonsDone);
    Global::isAutoCookerEnabledForBubbleTea.Set(false);
    Global::cityID = BubbleTeaStreet::kCity;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City11");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "90", "0", order}};
    for (int c = 1; c < customers; ++c) LevelData::level.push_back({std::to_string(c), "1", "90", "85", order});
    LevelData::maxCustomer = customers;
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(K::instance()) << "the scene has no bubble tea kitchen";
  }

  // The customer at the counter once they take what is handed to them.
  platform::Node* WaitingCustomer() {
    platform::Node* customer = Customer();
    auto* box = customer ? customer->GetComponent<platform::BoxCollider>() : nullptr;
    for (int frame = 0; frame < 60 * 10 && box && !box->IsActiveAndEnabled(); ++frame) driver.Frames(1);
    return box && box->IsActiveAndEnabled() ? customer : nullptr;
  }

  K& Kitchen() { return *K::instance(); }
  JuiceMaker& Blenders() { return *JuiceMaker::instance(); }
  BobaSteamer& Steamer() { return *BobaSteamer::instance(); }
  ProductManager& Cup(int place) { return *Kitchen().Cup(place); }
  std::string Place(int place) { return Kitchen().glass[static_cast<std::size_t>(place)]->Path(); }
  std::string Jug(int blender) {
    return Blenders().juiceMakers[static_cast<std::size_t>(blender)].juiceMakerJuice->Path();
  }
  bool JuiceWaits(int blender) {
    const auto* body = Blenders().juiceMakers[static_cast<std::size_t>(blender)].juiceMaker.Get();
    return body && body->GetComponent<JuiceDetails>()->isItemReady;
  }
  // Taps a flavour's tray and waits, by frames, for its jug of juice.
  void Blend(int blender) {
    Tap(Kitchen().FlavourTray(blender));
    for (int frame = 0; frame < 60 * 30 && !JuiceWaits(blender); ++frame) driver.Frames(1);
    ASSERT_TRUE(JuiceWaits(blender)) << "blender " << blender << " made no juice";
  }
  // Presses the steamer and holds it until `portions` are out, then lets go on it.
  void SteamHeld(int portions) {
    std::string error;
    ASSERT_TRUE(driver.Press("BobaSteamer", &error)) << error;
    for (int frame = 0; frame < 60 * 40 && Steamer().PortionsShown() < portions; ++frame) driver.Frames(1);
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Frames(2);
    ASSERT_GE(Steamer().PortionsShown(), portions) << "the held steamer made too few portions";
  }
  std::string Portion(int i) { return Steamer().boba[static_cast<std::size_t>(i)]->Path(); }
  std::string Supply(const char* prefix, Row row) { return Kitchen().Supply(prefix, row); }
};

}  // namespace kalvette::testing
