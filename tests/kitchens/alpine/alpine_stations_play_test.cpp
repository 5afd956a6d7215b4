// The Alpine kitchen's own stations played by touches: the sausage maker's
// units, each making one raw bratwurst at a time for a free pan, and the
// cheese that melts into a cooked rosti in its pan.

#include <cmath>
#include <vector>

#include "appliances/cheese_melt.h"
#include "kitchens/alpine/alpine_play_fixture.h"
#include "kitchens/alpine/alpine_sausage_maker.h"
#include "kitchens/heard_sounds.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"

namespace kalvette::testing {
namespace {

std::vector<ApplianceUpgrade>& Appliances() {
  return UpgradeManager::applianceUpgradePerCity[static_cast<std::size_t>(alpine::kCity)].applianceUpgrade;
}

TEST_F(AlpinePlayTest, EachSausageMakerUnitMakesOneBratwurstAtATime) {
  Appliances()[alpine::kSausageMaker].upgradeLevel = 1;  // two units
  PlayLevel(2, "567");
  SausageMaker& maker = *Kitchen().sausageMakerUnits.Get();
  ASSERT_EQ(maker.InUse(), 2);
  EXPECT_TRUE(driver.Find("Switch_2"));
  EXPECT_FALSE(driver.Find("Switch_3")) << "a unit beyond the maker's capacity can be switched on";

  // The roller stands still while no unit works, and turns while one does.
  auto rollerTurns = [&] {
    bool first = false, second = false;
    for (int frame = 0; frame < 30; ++frame) {
      driver.Frames(1);
      first = first || maker.roller[0]->ActiveSelf();
      second = second || maker.roller[1]->ActiveSelf();
    }
    return first && second;
  };
  EXPECT_FALSE(rollerTurns());
  Tap("Switch_1");
  EXPECT_TRUE(maker.sausageUnit[0].isWorking);
  EXPECT_TRUE(maker.sausageUnit[0].redLight->ActiveSelf());
  EXPECT_FALSE(driver.Find("Switch_1")) << "a working unit's switch still takes a touch";
  EXPECT_TRUE(rollerTurns());
  ASSERT_TRUE(WaitFor("SausageRaw_1"));
  EXPECT_FALSE(maker.sausageUnit[0].isWorking);
  EXPECT_TRUE(maker.sausageUnit[0].greenlight->ActiveSelf());
  // A unit holding its bratwurst does not start again.
  Tap("Switch_1");
  EXPECT_FALSE(maker.sausageUnit[0].isWorking);

  // Into the first pan; the unit is free again and both units fill the second pan and wait.
  Tap("SausageRaw_1");
  EXPECT_FALSE(Pan(0).isEmpty);
  EXPECT_FALSE(maker.Holding(0));
  Tap("Switch_1");
  Tap("Switch_2");
  EXPECT_TRUE(maker.CheckForStartAnim());
  ASSERT_TRUE(WaitFor("SausageRaw_1"));
  ASSERT_TRUE(WaitFor("SausageRaw_2"));
  Tap("SausageRaw_2");
  EXPECT_FALSE(Pan(1).isEmpty);
  Tap("SausageRaw_1");
  EXPECT_TRUE(maker.Holding(0)) << "with every pan busy the bratwurst left its unit";
}

// A nine-second bake: the oven's lamps light at nought, three and six
// seconds, it dings at nine and lays its skins out a moment later, then goes
// dark; its glow brightens a tenth at a time to full, dims to a tenth and
// brightens again while it bakes.
TEST_F(AlpinePlayTest, ThePotatoOvenLightsALampEachThirdAndDingsBeforeItsSkins) {
  ApplianceUpgrade& row = Appliances()[alpine::kPotatoOven];
  row.upgradeLevel = 0;
  row.preprationTime[0] = 9;
  PlayLevel(25, "582");
  HeardSounds sounds;
  PlateBatchCooker& oven = *Kitchen().potatoOvenManager.Get();
  const ProductManager& skins = *oven.plates[0]->GetComponent<ProductManager>();
  auto lit = [this] {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += driver.Find("Oven Lamp " + std::to_string(i)) ? 1 : 0;
    return n;
  };
  const auto* glow = Kitchen().potatoOven->Find("Busy")->GetComponent<platform::SpriteRenderer>();
  std::vector<int> pulse;  // the glow's alpha in tenths, each change once
  auto watch = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      driver.Frames(1);
      const int tenths = static_cast<int>(std::lround(glow->color.a * 10));
      if (oven.Busy() && (pulse.empty() || pulse.back() != tenths)) pulse.push_back(tenths);
    }
  };
  std::string error;
  ASSERT_TRUE(driver.Tap("Potato Oven", &error)) << error;  // and no wait after it
  ASSERT_TRUE(oven.Busy());
  EXPECT_EQ(lit(), 1);
  watch(2.9);
  EXPECT_EQ(lit(), 1) << "the second lamp lit before a third of the bake";
  watch(0.2);
  EXPECT_EQ(lit(), 2);
  watch(2.9);
  EXPECT_EQ(lit(), 3);
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_READY));
  watch(3.05);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ITEM_READY)) << "no ding as the bake ended";
  EXPECT_TRUE(skins.IsBare()) << "the skins came out with the ding";
  watch(0.4);
  EXPECT_EQ(skins.ingredientIDs, (std::vector<int>{alpine::kPotatoSkins}));
  EXPECT_FALSE(oven.Busy());
  EXPECT_EQ(lit(), 0) << "a lamp stayed lit after the bake";
  EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_READY), 1);
  const std::vector<int> rise = {3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3};
  ASSERT_GE(pulse.size(), rise.size());
  EXPECT_EQ(std::vector<int>(pulse.begin(), pulse.begin() + static_cast<long>(rise.size())), rise);
}

TEST_F(AlpinePlayTest, CheeseMeltsIntoACookedRostiInItsPan) {
  Global::AlpineRostiUnlock.Set(1);
  Global::AlpineCheeseUnlock.Set(1);
  PlayLevel(12, "550");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap("RostiTray_0");
  ASSERT_TRUE(WaitFor("Rosti_Cooked"));
  Tap("Rosti_Cooked");
  EXPECT_FALSE(Kitchen().Holding()) << "a rosti left its pan without its cheese";

  // A second slice within the melt starts the wait again.
  Drag("Emmental cheese_0", "Rosti_Cooked");
  EXPECT_TRUE(driver.Find("Melting Cheese"));
  Drag("Emmental cheese_0", "Rosti_Cooked");
  EXPECT_TRUE(driver.Find("Rosti_Cooked")) << "the first slice's wait was not cancelled";
  ASSERT_TRUE(WaitFor("Rosti_Ready", 5));
  EXPECT_FALSE(driver.Find("Melting Cheese"));

  Tap("PlateChunk");
  Drag("Rosti_Ready", "Plate 0");
  EXPECT_EQ(Dish(0).productID, alpine::kRos);
  Drag("Plate 0", customer->Path());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);

  // A rosti that burns while its cheese melts keeps neither.
  Global::dishBurnTime = 1;
  Tap("RostiTray_0");
  ASSERT_TRUE(WaitFor("Rosti_Cooked"));
  DragOnto("Emmental cheese_0", "Rosti_Cooked", Kitchen().offsetY);
  ASSERT_TRUE(WaitFor("Rosti_Burnt", 5));
  EXPECT_FALSE(driver.Find("Melting Cheese"));
  driver.Wait(2);
  EXPECT_FALSE(driver.Find("Rosti_Ready")) << "the melt went on in a burnt rosti";
}

}  // namespace
}  // namespace kalvette::testing
