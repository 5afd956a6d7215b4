#pragma once
// An ice cream street level played in its "City10" scene by touches: one
// customer (or more) who orders what the case asks for, with the street's
// lesson done.

#include <string>

#include "appliances/drink_dispenser.h"
#include "kitchen/product_manager.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_stations.h"
#include "kitchens/icecream/icecream_street.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/player_prefs_x.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace kalvette::testing {

class IcecreamPlayTest : public StreetPlayTest {
 protected:
  using K = IcecreamKitchenManager;

  // Level `level` of the street with customers who come at once and order `order`.
  void PlayLevel(int level, const std::string& order, int customers = 1, bool lessonsDone = true) {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::IsLevel1_IceCreamStreetOnboardinDone.Set(lessonsDone);
    Global::IsIceCreamStreetFridgeOnboardingDone.Set(lessonsDone);
    // The talk about a customer's patience has been given: long waits here stop nothing.
    PlayerPrefsX::SetBool("OpenDemoBoot", true);
    Global::cityID = IcecreamStreet::kCity;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City10");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "90", "0", order}};
    for (int c = 1; c < customers; ++c) LevelData::level.push_back({std::to_string(c), "1", "90", "85", order});
    LevelData::maxCustomer = customers;
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(K::instance()) << "the scene has no ice cream kitchen";
  }

  K& Kitchen() { return *K::instance(); }
  IcecreamMakers& Makers() { return *Kitchen().makers; }
  CandyFlossMaker& Floss() { return *Kitchen().flossMaker; }
  std::string SlotPath(int maker) { return Kitchen().makerSlots[static_cast<std::size_t>(maker)]->Path(); }
  std::string HeadPath(int maker) { return SlotPath(maker) + "/IceCreamMaker"; }
  std::string FridgePath(int slot) { return Kitchen().fridgeSlots[static_cast<std::size_t>(slot)]->Path(); }
  ProductManager& ConeOn(int maker) { return *Makers().Cone(maker); }
  ProductManager& FridgeCone(int slot) {
    return *Kitchen().fridgeSlots[static_cast<std::size_t>(slot)]->Child(0)->GetComponent<ProductManager>();
  }

  // Taps the candy-floss maker and waits, by frames, until its cones stand in the rack.
  void SpinFloss() {
    Tap("CandyFlossMaker");
    for (int frame = 0; frame < 60 * 30 && !FlossConeShows(); ++frame) driver.Frames(1);
    ASSERT_TRUE(FlossConeShows()) << "no cone came out of the candy-floss maker";
  }
  bool FlossConeShows() {
    for (const auto& cone : Floss().candyFlossCone)
      if (cone && cone->ActiveSelf()) return true;
    return false;
  }
  // The floss of the first cone in the rack, the part a touch takes.
  std::string FlossCone() {
    for (const auto& cone : Floss().candyFlossCone)
      if (cone && cone->ActiveSelf()) return cone->Child(0)->Path();
    return {};
  }
  // Waits, by frames, until maker `maker` has its scoop ready.
  void WaitReady(int maker) {
    for (int frame = 0; frame < 60 * 40 && !Makers().Ready(maker); ++frame) driver.Frames(1);
    ASSERT_TRUE(Makers().Ready(maker)) << "maker " << maker << " never got its scoop ready";
  }
  // A fresh cone under maker `maker`, poured to ready and switched off.
  void PourACone(int maker) {
    SpinFloss();
    Drag(FlossCone(), SlotPath(maker));
    ASSERT_TRUE(K::HasCone(ConeOn(maker))) << "the cone did not land under maker " << maker;
    Tap(HeadPath(maker));
    WaitReady(maker);
    Tap(HeadPath(maker));
    ASSERT_FALSE(Makers().isicecreamOnOff[static_cast<std::size_t>(maker)]);
  }
  std::string Tray(int tray) { return Kitchen().TrayName(tray); }

  // Smoothie machine `s`: its lever, its glass and whether it pours.
  BeverageManager& Smoothie(int s) { return *Kitchen().smoothies[static_cast<std::size_t>(s)]; }
  DispenserDetails& Lever(int s) { return *LeverOf(Smoothie(s)); }
  std::string LeverPath(int s) { return Lever(s).node().Path(); }
  std::string GlassPath(int s) { return Smoothie(s).colaDispencer[0]->node().Path(); }
  bool GlassFull(int s) { return Smoothie(s).IsReady(0) && Smoothie(s).productDetails[0]->ID >= 0; }
  bool Pouring(int s) { return Smoothie(s).colaDrop[0]->node().ActiveSelf(); }
  // Pulls machine `s`'s lever and waits, by frames, until its glass is full.
  void PourASmoothie(int s) {
    Tap(LeverPath(s));
    ASSERT_TRUE(Pouring(s)) << "smoothie machine " << s << " did not pour at its lever";
    for (int frame = 0; frame < 60 * 30 && !GlassFull(s); ++frame) driver.Frames(1);
    ASSERT_TRUE(GlassFull(s)) << "smoothie machine " << s << " never filled its glass";
  }
};

}  // namespace kalvette::testing
