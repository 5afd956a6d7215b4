// The smoothie dispenser played by touches: a machine pours one glass at a
// pull of its lever and nothing without one, one glass at a time, and a
// glass served or binned leaves its machine empty until the next pull.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "customers/customer_handler.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/product_ids.h"
#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/icecream/icecream_play_fixture.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

using namespace icecream;

class IcecreamSmoothieTest : public IcecreamPlayTest {
 protected:
  void TearDown() override {
    chef.reset();  // before the game stops, as it would at the end of the challenge
    IcecreamPlayTest::TearDown();
  }
  // The rose machine stands beside the spearmint one.
  void PlaySmoothieLevel(const std::string& order, int customers = 1) {
    Global::SpearmintSmoothieUnlock.Set(1);
    Global::RoseSmoothieUnlock.Set(1);
    PlayLevel(6, order, customers);
  }
  bool LeverPulled(int s) { return Lever(s).node().Child(1)->ActiveSelf() && !Lever(s).node().Child(0)->ActiveSelf(); }
  bool BusyLamp(int s) { return Smoothie(s).redLight->ActiveSelf() && !Smoothie(s).greenLight->ActiveSelf(); }
  // Game seconds from the pull of lever `s` to its full glass.
  double SecondsToFill(int s) {
    const double pulled = platform::Time::time();
    Tap(LeverPath(s));
    for (int frame = 0; frame < 60 * 30 && !GlassFull(s); ++frame) driver.Frames(1);
    return platform::Time::time() - pulled;
  }
  std::optional<ChefChallengeLevel> chef;
};

// The level opens with empty glasses and idle machines; a pull of a lever
// pours that machine's glass alone, with its tap and pour sounds, the lever
// down and the busy lamp lit, and the full glass comes with the ready sound.
TEST_F(IcecreamSmoothieTest, ALeverPullPoursOneGlassAndNothingPoursWithoutOne) {
  PlaySmoothieLevel(std::to_string(ProductIds::RoseSmoothie));
  driver.Wait(12);  // longer than any machine takes to fill a glass
  for (int s : {0, 1}) {
    EXPECT_FALSE(Pouring(s)) << "machine " << s << " poured without a pull";
    EXPECT_FALSE(GlassFull(s)) << "machine " << s << " filled a glass without a pull";
    EXPECT_TRUE(Lever(s).isready);
    EXPECT_FALSE(LeverPulled(s));
  }
  HeardSounds sounds;
  Tap(LeverPath(1));
  EXPECT_TRUE(Pouring(1));
  EXPECT_FALSE(Pouring(0)) << "the other machine poured too";
  EXPECT_TRUE(LeverPulled(1));
  EXPECT_TRUE(BusyLamp(1));
  EXPECT_FALSE(BusyLamp(0));
  EXPECT_EQ(sounds.Count(SoundState::SFX_SMOOTGHI_TAP), 1);
  EXPECT_EQ(sounds.Count(SoundState::SFX_SMOOTHI_FILLING), 1);
  for (int frame = 0; frame < 60 * 30 && !GlassFull(1); ++frame) driver.Frames(1);
  ASSERT_TRUE(GlassFull(1)) << "the rose glass never filled";
  EXPECT_EQ(Smoothie(1).productDetails[0]->ID, ProductIds::RoseSmoothie);
  EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_PREPARED), 1);
  EXPECT_FALSE(LeverPulled(1)) << "the lever did not spring back up";
  EXPECT_FALSE(BusyLamp(1));
  EXPECT_FALSE(GlassFull(0));
}

// One glass at a time: while a glass pours or stands full, no lever pours,
// its own included, and this holds while a lesson step shows too.
TEST_F(IcecreamSmoothieTest, NoLeverPoursWhileAGlassPoursOrStandsFull) {
  PlaySmoothieLevel(std::to_string(ProductIds::SpearmintSmoothie));
  OnBoarding& guide = *OnBoarding::Instance();
  guide.onBoardingPlaying = true;
  guide.currentBoardingID = ShowFridgeOnboarding;
  HeardSounds sounds;
  Tap(LeverPath(0));
  ASSERT_TRUE(Pouring(0)) << "the lever did not pour while a lesson step showed";
  guide.onBoardingPlaying = false;
  struct Case {
    const char* when;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"while it pours", [] {}},
      {"while it stands full",
       [&] {
         for (int frame = 0; frame < 60 * 30 && !GlassFull(0); ++frame) driver.Frames(1);
         ASSERT_TRUE(GlassFull(0));
       }},
  };
  for (const Case& c : cases) {
    c.reach();
    for (int s : {0, 1}) Tap(LeverPath(s));
    EXPECT_FALSE(Pouring(1)) << "the rose machine poured beside the spearmint glass " << c.when;
  }
  EXPECT_EQ(sounds.Count(SoundState::SFX_SMOOTHI_FILLING), 1) << "a refused pull poured";
  EXPECT_EQ(sounds.Count(SoundState::SFX_SMOOTGHI_TAP), 1) << "a refused pull sounded its tap";
  EXPECT_FALSE(Pouring(0)) << "the full glass was poured again";
}

// A served glass goes back empty; its machine does not fill it again, and
// every lever may pour the next one.
TEST_F(IcecreamSmoothieTest, AServedSmoothieIsNotPouredAgainAndFreesEveryLever) {
  PlaySmoothieLevel(std::to_string(ProductIds::SpearmintSmoothie), 2);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  PourASmoothie(0);
  const int served = Global::NoOfIceCreamSmoothiesServed.Get();
  Drag(GlassPath(0), customer->name);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the smoothie was not served";
  EXPECT_EQ(Global::NoOfIceCreamSmoothiesServed.Get(), served + 1);
  driver.Wait(12);
  EXPECT_FALSE(GlassFull(0)) << "the machine filled the next glass by itself";
  EXPECT_FALSE(Pouring(0));
  for (int s : {0, 1}) EXPECT_TRUE(Lever(s).isready) << "lever " << s << " stayed out of use";
  Tap(LeverPath(1));
  EXPECT_TRUE(Pouring(1)) << "another lever did not pour after the serve";
}

// A glass still filling stays under its machine, on the first pour and on
// those after a glass was binned or served: a finger on it picks up nothing
// and serves nobody, and it fills on to a full glass.
TEST_F(IcecreamSmoothieTest, AFillingGlassCannotBeTakenAway) {
  PlaySmoothieLevel(std::to_string(ProductIds::SpearmintSmoothie), 3);
  const char* afterwards[] = {"DustBin", "customer", nullptr};
  const char* before = "the first pour";
  for (const char* next : afterwards) {
    for (int frame = 0; frame < 60 * 120 && !Customer(); ++frame) driver.Frames(1);
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came for " << before;
    const int served = Global::NoOfIceCreamSmoothiesServed.Get();
    Tap(LeverPath(0));
    ASSERT_TRUE(Pouring(0)) << before;
    std::string error;
    const auto glass = driver.Centre(GlassPath(0), &error);
    ASSERT_TRUE(glass) << error;
    bool held = false;
    DragPoints(*glass, *glass + glm::vec2{0, 120}, [&] { held = held || Kitchen().selectedObject.Get(); });
    EXPECT_FALSE(held) << "a filling glass was picked up on " << before;
    Drag(GlassPath(0), customer->name);
    EXPECT_EQ(Global::NoOfIceCreamSmoothiesServed.Get(), served) << "a filling glass was served on " << before;
    for (int frame = 0; frame < 60 * 30 && !GlassFull(0); ++frame) driver.Frames(1);
    ASSERT_TRUE(GlassFull(0)) << "the touched glass never filled on " << before;
    if (!next) break;
    const bool bin = next == std::string("DustBin");
    Drag(GlassPath(0), bin ? next : customer->name);
    ASSERT_EQ(Global::NoOfIceCreamSmoothiesServed.Get(), served + (bin ? 0 : 1)) << "the full glass went astray";
    before = bin ? "the pour after the bin" : "the pour after a serve";
  }
}

// The dispenser's upgrade shortens the pour; the chef challenge pours in its
// own cooking time, in the top level's glass, at the player's price.
TEST_F(IcecreamSmoothieTest, TheDispensersLevelAndTheChefChallengeTimeThePour) {
  PlaySmoothieLevel(std::to_string(ProductIds::SpearmintSmoothie));
  ApplianceUpgrade& dispenser = UpgradeManager::applianceUpgradePerCity[9].applianceUpgrade[smoothieMachineRow];
  for (int level : {0, 3}) {
    dispenser.upgradeLevel = level;
    const int seconds = dispenser.preprationTime[static_cast<std::size_t>(level)];
    EXPECT_NEAR(SecondsToFill(0), seconds, 0.05) << "at level " << level;
    Drag(GlassPath(0), "DustBin");
  }
  dispenser.upgradeLevel = 0;

  chef.emplace(9, street_rows::UnlockLevel(9, ProductRow(spearmintRow)), std::to_string(ProductIds::SpearmintSmoothie));
  PlayLevel(1, std::to_string(ProductIds::SpearmintSmoothie));
  ASSERT_TRUE(Smoothie(0).node().ActiveInHierarchy()) << "the chef challenge lent no smoothie";
  const ProductUpgrade& spearmint = UpgradeManager::productUpgradePerCity[9].productUpgrade[spearmintRow];
  EXPECT_NEAR(SecondsToFill(0), Global::superChefModeCookingTime, 0.05);
  EXPECT_EQ(Smoothie(0).spriteRanderer[0]->sprite, Smoothie(0).colaSprites[3].sprites[1]) << "not the top glass";
  EXPECT_EQ(Smoothie(0).productDetails[0]->price, spearmint.price[static_cast<std::size_t>(spearmint.upgradeLevel)]);
}

}  // namespace
}  // namespace kalvette::testing
