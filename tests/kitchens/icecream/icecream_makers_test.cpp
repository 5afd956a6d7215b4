// The ice-cream makers on the game clock, driven by taps on the makers: a
// cone under a switched-on maker is ready at its preparation time, overflows
// ten seconds of pouring later and, left standing ready, melts twenty seconds
// after it was ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/ingredient_details.h"
#include "kitchen/product_ids.h"
#include "kitchen/product_manager.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_rushes.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/menu_fixture.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "state/stored_cookers.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

class HeardMakers : public platform::Component, public IcecreamMakerWatcher {
 public:
  std::vector<std::string> heard;
  void ScoopReady(int maker) override { heard.push_back("ready " + std::to_string(maker)); }
  void ConeRuined(int maker) override { heard.push_back("ruined " + std::to_string(maker)); }
};

class IcecreamMakersTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    registerExtra = [this] { platform::SceneManager::Register("City10", [this](platform::Scene& s) { Build(s); }); };
    Global::isGamePlayState = true;
    Start("City10");
    ASSERT_EQ(Current(), StateID::InGameState);
    GameManager::canGoInside = true;
    Makers().icecreemMakerPreparationtime = 3;
  }
  void TearDown() override {
    ShellTest::TearDown();
    GameManager::canGoInside = false;
  }

  void Build(platform::Scene& s) {
    BuildTestScene(s, ShellSceneKind::kStreet);
    platform::Node& counter = s.CreateNode("Makers");
    auto& makers = counter.AddComponent<IcecreamMakers>();
    auto& heard = counter.AddComponent<HeardMakers>();
    makers.watcher = platform::Ref<platform::Component>(&heard);
    for (int i = 0; i < IcecreamMakers::kMakers; ++i) {
      platform::Node& slot = s.CreateNode("IcecreamSlot_" + std::to_string(i), &counter);
      slot.SetLocalPosition({-6.f + 4.f * static_cast<float>(i), 0, 0});
      platform::Node& cone = s.CreateNode("Cone", &slot);
      cone.AddComponent<platform::SpriteRenderer>();
      cone.AddComponent<ProductManager>();
      s.CreateNode("IceCream", &cone).AddComponent<platform::SpriteRenderer>();
      platform::Node& waffle = s.CreateNode("WaffleCone", &cone);
      s.CreateNode("Empty", &waffle);
      platform::Node& tap = s.CreateNode("IceCreamMaker", &slot);
      tap.SetLocalPosition({0, 2, 0});
      tap.AddComponent<platform::SpriteRenderer>();
      tap.AddComponent<platform::BoxCollider>();
      tap.AddComponent<IcecreamMakerDetails>().ID = i;
      IcecreamMakerParts& parts = makers.makers[static_cast<std::size_t>(i)];
      parts.cone = platform::Ref<platform::Node>(&cone);
      parts.coneStands = platform::Ref<platform::Node>(&s.CreateNode("ConeStands", &slot));
      parts.coneStands->SetActive(false);
      platform::Node& stream = s.CreateNode("Stream", &slot);
      s.CreateNode("ice drop", &stream).SetActive(false);
      stream.SetActive(false);
      parts.stream = platform::Ref<platform::Node>(&stream);
      parts.melt = platform::Ref<platform::Node>(&s.CreateNode("Melt", &slot));
      parts.melt->SetActive(false);
      parts.readyMark = platform::Ref<platform::Node>(&s.CreateNode("Ready", &slot));
      parts.readyMark->SetActive(false);
      parts.lightOn =
          platform::Ref<platform::SpriteRenderer>(&s.CreateNode("On", &slot).AddComponent<platform::SpriteRenderer>());
      parts.lightOff =
          platform::Ref<platform::SpriteRenderer>(&s.CreateNode("Off", &slot).AddComponent<platform::SpriteRenderer>());
    }
    auto& floss = s.CreateNode("CandyFlossMaker").AddComponent<CandyFlossMaker>();
    floss.spinning = platform::Ref<platform::Node>(&s.CreateNode("Spinning", &floss.node()));
    floss.spinning->SetActive(false);
    floss.candyFlossRedLight = platform::Ref<platform::Node>(&s.CreateNode("Red", &floss.node()));
    floss.candyFlossGreenLight = platform::Ref<platform::Node>(&s.CreateNode("Green", &floss.node()));
    for (int i = 0; i < 5; ++i) {
      platform::Node& place = s.CreateNode("FlossCone_" + std::to_string(i), &floss.node());
      place.AddComponent<platform::SpriteRenderer>();
      place.AddComponent<IngredientDetails>();
      s.CreateNode("Floss", &place).AddComponent<platform::BoxCollider>().SetEnabled(false);
      place.SetActive(false);
      floss.candyFlossCone.push_back(platform::Ref<platform::Node>(&place));
    }
    floss_ = platform::Ref<CandyFlossMaker>(&floss);
    makers_ = platform::Ref<IcecreamMakers>(&makers);
    heard_ = platform::Ref<HeardMakers>(&heard);
  }

  IcecreamMakers& Makers() { return *makers_; }
  std::vector<std::string>& Heard() { return heard_->heard; }
  ProductManager& Cone(int i) { return *Makers().Cone(i); }
  float Poured(int i) { return Makers().currentPreparationsTimeIcecreams[static_cast<std::size_t>(i)]; }
  float Stood(int i) { return Makers().timerForIcecreaMmelt[static_cast<std::size_t>(i)]; }
  bool Melting(int i) { return Makers().makers[static_cast<std::size_t>(i)].melt->ActiveSelf(); }

  // A fresh candy-floss cone set under maker i.
  void SetCone(int i) {
    ProductManager& cone = Cone(i);
    cone.node().SetActive(true);
    cone.Reset();
    cone.Add(icecream::kCandyFlossCone);
    Makers().makers[static_cast<std::size_t>(i)].coneStands->SetActive(true);
    Makers().StartpouringIcecream(i);
  }
  void TapMaker(int i) { Tap("IcecreamSlot_" + std::to_string(i) + "/IceCreamMaker"); }
  // Plays on until the condition holds, within a generous bound of game time.
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) driver.Frames(1);
    return done();
  }

  int Cones() {
    int n = 0;
    for (const auto& place : floss_->candyFlossCone) n += place->ActiveSelf() ? 1 : 0;
    return n;
  }
  void TapFloss() {
    CandyFlossMaker::startCandyFlossMaker = true;
    floss_->StartNow();
  }

  platform::Ref<IcecreamMakers> makers_;
  platform::Ref<CandyFlossMaker> floss_;
  platform::Ref<HeardMakers> heard_;
};

// Ten ticks of 0.3 in 32-bit floats fall just short of 3: the eleventh is ready.
TEST_F(IcecreamMakersTest, TheCountKeepsItsThirtyTwoBitRounding) {
  float counter = 0;
  int ticks = 0;
  while (!(counter >= 3.f && counter <= 3.5f)) {
    counter += IcecreamMakers::kTick;
    ++ticks;
  }
  EXPECT_EQ(ticks, 11);
  while (counter < 13.f) {
    counter += IcecreamMakers::kTick;
    ++ticks;
  }
  EXPECT_EQ(ticks, 44) << "overflow at the 44th tick";
}

TEST_F(IcecreamMakersTest, ASwitchedOnMakerFillsItsConeThenOverflows) {
  HeardSounds sounds;
  SetCone(1);
  TapMaker(1);
  EXPECT_TRUE(Makers().isicecreamOnOff[1]);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ICECREAM_MAKER_TAP));
  EXPECT_TRUE(Makers().makers[1].lightOn->Enabled());
  EXPECT_FALSE(Makers().makers[1].lightOff->Enabled());

  driver.Wait(2.7);
  EXPECT_FALSE(Makers().Ready(1)) << "still pouring at 2.7 s";
  EXPECT_TRUE(Cone(1).node().Find("IceCream")->ActiveSelf()) << "the partial scoop shows";
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(1); }, 1.0));
  EXPECT_NEAR(Poured(1), 3.3f, 0.01f);
  EXPECT_EQ(Cone(1).productID, ProductIds::R);
  EXPECT_TRUE(Cone(1).canPutIngredients);
  EXPECT_TRUE(Makers().makers[1].readyMark->ActiveSelf());
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ITEM_READY));

  // Left on, the cone overflows ten seconds of pouring past ready; the maker stays on.
  driver.Wait(9.0);
  EXPECT_FALSE(Makers().Ruined(1));
  ASSERT_TRUE(WaitFor([&] { return Makers().Ruined(1); }, 3.0));
  EXPECT_GE(Poured(1), 13.f);
  EXPECT_TRUE(Melting(1));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_ICECREAM_OVERFLOW));
  EXPECT_TRUE(Makers().isicecreamOnOff[1]);
  const float stopped = Poured(1);
  driver.Wait(2);
  EXPECT_EQ(Poured(1), stopped) << "an overflowed cone is poured no more";
  EXPECT_EQ(Heard(), (std::vector<std::string>{"ready 1", "ruined 1"}));

  // Switched off and on again, an overflowed cone takes no more pouring.
  TapMaker(1);
  TapMaker(1);
  driver.Wait(1);
  EXPECT_EQ(Poured(1), stopped);
}

// Switched off at ready, the cone stands and melts twenty seconds after it was ready.
TEST_F(IcecreamMakersTest, AReadyConeLeftStandingMeltsAfterTwentySeconds) {
  SetCone(0);
  TapMaker(0);
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(0); }, 5));
  TapMaker(0);
  EXPECT_FALSE(Makers().isicecreamOnOff[0]);
  EXPECT_TRUE(Makers().makers[0].lightOff->Enabled());
  driver.Wait(15.5);
  EXPECT_FALSE(Melting(0)) << "no melting before 16 s" << Stood(0);
  ASSERT_TRUE(WaitFor([&] { return Melting(0); }, 1.5)) << Stood(0) << " " << Poured(0);
  EXPECT_FALSE(Makers().Ruined(0));
  ASSERT_TRUE(WaitFor([&] { return Makers().Ruined(0); }, 5));
  EXPECT_GE(Stood(0), 20.f);
  EXPECT_LT(Stood(0), 20.5f);
}

// Off and on at once right after ready: still one ready, one melt, and the
// cone melts on the first ready's clock, not in half the time.
TEST_F(IcecreamMakersTest, SwitchingOffAndOnAtReadyIsNotReadyTwice) {
  // At five seconds the tick after ready still falls inside the ready window.
  Makers().icecreemMakerPreparationtime = 5;
  SetCone(2);
  TapMaker(2);
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(2); }, 7));
  ASSERT_LE(Poured(2), 5.2f);
  TapMaker(2);
  TapMaker(2);
  driver.Wait(0.7);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"ready 2"}));
  TapMaker(2);  // off, so that it does not overflow first
  driver.Wait(9);
  EXPECT_GT(Stood(2), 8.f);
  EXPECT_LT(Stood(2), 10.5f) << "one melt routine, one step every 0.3 s";
  EXPECT_FALSE(Makers().Ruined(2));
}

// Switched off early, the count waits where it stopped and goes on when switched on again.
TEST_F(IcecreamMakersTest, SwitchedOffEarlyTheCountWaits) {
  SetCone(3);
  TapMaker(3);
  driver.Wait(1.2);
  TapMaker(3);
  const float stopped = Poured(3);
  EXPECT_GT(stopped, 0.f);
  driver.Wait(3);
  EXPECT_EQ(Poured(3), stopped);
  EXPECT_FALSE(Makers().Ready(3));
  TapMaker(3);
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(3); }, 5));
  EXPECT_EQ(Cone(3).productID, ProductIds::M);
}

// Without a cone a maker only pours: no count, but the drip after a second.
TEST_F(IcecreamMakersTest, AMakerWithoutAConeOnlyPours) {
  TapMaker(0);
  driver.Wait(0.5);
  platform::Node& drip = *Makers().makers[0].stream->Find("ice drop");
  EXPECT_FALSE(drip.ActiveSelf());
  driver.Wait(0.8);
  EXPECT_TRUE(drip.ActiveSelf());
  EXPECT_EQ(Poured(0), 0.f);
  TapMaker(0);
  EXPECT_FALSE(Makers().makers[0].stream->ActiveSelf());
  // Switched off within the second, the drip never shows.
  TapMaker(0);
  driver.Wait(0.3);
  TapMaker(0);
  driver.Wait(1.5);
  EXPECT_FALSE(drip.ActiveSelf());
}

// A focus loss mid-pour: the level stands still with the game clock, and the
// maker goes on from where it stood once play resumes.
TEST_F(IcecreamMakersTest, AFocusLossInterruptsNothing) {
  SetCone(1);
  TapMaker(1);
  driver.Wait(1.5);
  Focus(false);
  const float atLoss = Poured(1);
  driver.Wait(3);
  Focus(true);
  driver.Wait(3);
  EXPECT_EQ(Poured(1), atLoss) << "the level stands still behind its pause menu";
  EXPECT_FALSE(Makers().Ready(1));
  Tap("Pause_Resume");
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(1); }, 10));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"ready 1"}));
  EXPECT_EQ(Cone(1).productID, ProductIds::R);
  EXPECT_TRUE(Makers().isicecreamOnOff[1]) << "still on after the pause";
}

// A served or thrown cone leaves its maker clean: counters at nought, a
// fresh scoop, and the next cone is ready on its own count.
TEST_F(IcecreamMakersTest, AResetMakerStartsTheNextConeAfresh) {
  SetCone(1);
  TapMaker(1);
  ASSERT_TRUE(WaitFor([&] { return Makers().Ruined(1); }, 20));
  TapMaker(1);
  Makers().ResetIcecreamInIcecreamMaker(1);
  EXPECT_EQ(Poured(1), 0.f);
  EXPECT_EQ(Stood(1), 0.f);
  EXPECT_FALSE(Makers().Ruined(1));
  EXPECT_FALSE(Makers().Ready(1));
  EXPECT_EQ(Cone(1).node().Find("IceCream")->LocalScale(), glm::vec3(0.583f, 0.593f, 1));
  EXPECT_TRUE(Cone(1).node().Find("WaffleCone/Empty")->ActiveSelf());
  Heard().clear();
  SetCone(1);
  TapMaker(1);
  ASSERT_TRUE(WaitFor([&] { return Makers().Ready(1); }, 5));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"ready 1"}));
}

// The all-flavours window opens with the first flavour and only a new flavour
// counts: a second lavender opens no second check that would close a later window.
TEST_F(IcecreamMakersTest, TheFlavoursWindowOpensOnceAWindow) {
  IcecreamRushes rushes;
  rushes.ConeServed(Makers(), ProductIds::LSp);
  driver.Wait(5);
  rushes.ConeServed(Makers(), ProductIds::L);
  rushes.ConeServed(Makers(), ProductIds::CWcCf);
  rushes.ConeServed(Makers(), icecream::kSpearmintSmoothie);
  EXPECT_EQ(rushes.icecreamFlavoursListCounter, 2) << "lavender once, caramel once, no smoothie";
  ASSERT_TRUE(WaitFor([&] { return rushes.icecreamFlavoursListCounter == 0; }, 6)) << "closed ten seconds on";
  EXPECT_EQ(rushes.icecreamFlavoursList, (std::array<bool, 4>{}));
  rushes.ConeServed(Makers(), ProductIds::R);
  driver.Wait(6);
  EXPECT_EQ(rushes.icecreamFlavoursListCounter, 1) << "the new window runs its full ten seconds";
  rushes.Close();
}

// The first smoothie opens the fifteen seconds; the others add to the stored count.
TEST_F(IcecreamMakersTest, TheSmoothieWindowCountsFromItsFirstSmoothie) {
  IcecreamRushes rushes;
  rushes.SmoothieServed(Makers());
  driver.Wait(10);
  rushes.SmoothieServed(Makers());
  EXPECT_EQ(Global::NoOf3SmoothiesIn15SecInIceCream.Get(), 2);
  ASSERT_TRUE(WaitFor([&] { return rushes.smoothiesInWindow == 0; }, 6));
  rushes.SmoothieServed(Makers());
  EXPECT_EQ(rushes.smoothiesInWindow, 1);
  rushes.Close();
  EXPECT_EQ(Global::NoOf3SmoothiesIn15SecInIceCream.Get(), 0);
}

// A batch spins for the machine's time, then tops the empty places up to its
// capacity; a second tap while it spins starts nothing.
TEST_F(IcecreamMakersTest, ACandyFlossBatchFillsOnlyTheEmptyPlaces) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  const int capacity = CandyFlossMaker::Capacity();
  const double seconds = CandyFlossMaker::Seconds();
  ASSERT_GE(capacity, 2);
  TapFloss();
  TapFloss();
  EXPECT_TRUE(floss_->candyFlossRedLight->ActiveSelf());
  EXPECT_FALSE(floss_->candyFlossGreenLight->ActiveSelf());
  driver.Wait(seconds);
  EXPECT_EQ(Cones(), 0) << "still spinning";
  ASSERT_TRUE(WaitFor([&] { return floss_->canStartCandyFloss; }, 1));
  EXPECT_EQ(Cones(), capacity) << "one batch, for two taps";
  EXPECT_TRUE(floss_->candyFlossGreenLight->ActiveSelf());
  platform::Node& first = *floss_->candyFlossCone[0];
  EXPECT_EQ(first.GetComponent<IngredientDetails>()->ID, icecream::kCandyFlossCone);
  EXPECT_TRUE(first.Child(0)->GetComponent<platform::BoxCollider>()->Enabled()) << "the cone can be taken";

  // One cone taken: the next batch adds its capacity again, the place taken
  // first, and leaves the cone still there alone.
  first.SetActive(false);
  TapFloss();
  ASSERT_TRUE(WaitFor([&] { return floss_->canStartCandyFloss; }, seconds + 2));
  EXPECT_EQ(Cones(), std::min(2 * capacity - 1, 5));
  EXPECT_TRUE(first.ActiveSelf()) << "the first empty place is filled first";
}

TEST_F(IcecreamMakersTest, TheAutomaticCandyFlossMakerSpinsThreeSecondsForThreeCones) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::isAutoCookerEnabledForIceCream.Set(true);
  EXPECT_EQ(CandyFlossMaker::Capacity(), 3);
  TapFloss();
  driver.Wait(3.2);
  EXPECT_EQ(Cones(), 0);
  ASSERT_TRUE(WaitFor([&] { return floss_->canStartCandyFloss; }, 0.5));
  EXPECT_EQ(Cones(), 3);
  Global::isAutoCookerEnabledForIceCream.Set(false);
}

}  // namespace
}  // namespace kalvette::testing
