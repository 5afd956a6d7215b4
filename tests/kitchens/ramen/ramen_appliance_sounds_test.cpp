// What the ramen kitchen sounds like at work: the gyoza oven and the takoyaki
// maker from the tap to the ready ding, the noodles as they are done, the
// kombucha taps as they start pouring again, and the automatic gyoza oven,
// which cooks quietly and whirs only for its last second.

#include "appliances/drink_dispenser.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/ramen/ramen_play_fixture.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "level/in_game_state.h"
#include "level/pause_menu_state.h"
#include "shell/menu_system.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/stored_cookers.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class RamenSoundsTest : public RamenPlayTest {
 protected:
  // The level's kombucha taps stop pouring: their ready ding is the appliances' own.
  void QuietTaps() {
    if (BeverageManager* taps = BeverageManager::instance()) taps->StopAllRoutines();
  }
  // Game time until the cooker's batch is on its plates.
  void UntilCooked(const PlateBatchCooker& cooker) {
    for (int i = 0; i < 40 && cooker.Busy(); ++i) driver.Wait(0.5);
    ASSERT_FALSE(cooker.Busy()) << "the batch never finished";
  }

  HeardSounds sounds;
};

TEST_F(RamenSoundsTest, EachApplianceSoundsItsOwnWayWhileCookingAndDingsWhenReady) {
  for (const auto* flag : {&Global::RamenGyozaUnlock, &Global::RamenTakoyakiUnlock}) flag->Set(1);
  PlayLevel(12, "676", true);
  QuietTaps();
  struct Case {
    const char* appliance;
    PlateBatchCooker* cooker;
    SoundState start;
    SoundState notHeard;  // the street's own finish, which the ready ding replaces
  };
  const Case cases[] = {
      {"Gyoza_Oven", Kitchen().gyozaManager.Get(), RamenSound::SFX_GYOZA_FRYING, RamenSound::SFX_GYOZA_FRYING_COMPLETE},
      {"Takoyaki_Maker", Kitchen().takoyakiManager.Get(), SoundState::SFX_FRY_SANDWICH,
       RamenSound::SFX_TAKOYAKI_FRYING_COMPLETE},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.cooker) << c.appliance;
    sounds.Forget();
    Tap(c.appliance);
    ASSERT_TRUE(c.cooker->Busy()) << c.appliance << " did not start";
    EXPECT_TRUE(sounds.Heard(c.start)) << c.appliance;
    EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_READY)) << c.appliance << " rang before its batch cooked";
    UntilCooked(*c.cooker);
    EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_READY), 1) << c.appliance;
    EXPECT_FALSE(sounds.Heard(c.notHeard)) << c.appliance;
    EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_PREPARED)) << c.appliance;
  }
  EXPECT_FALSE(sounds.Heard(RamenSound::SFX_TAKOYAKI_FRYING)) << "the takoyaki maker sizzles as a sandwich press";

  // Boiled noodles ding once, with the ready ding alone.
  Tap(Kitchen().RawNoodles());
  sounds.Forget();
  driver.Wait(12);
  ASSERT_TRUE(driver.Find("Noodles_Cooked")) << "the noodles did not boil";
  EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_PREPARED));
}

// A gyoza plate clatters as it is touched, lifted or not: once as it is
// lifted, and also where the kitchen takes no pick-ups.
TEST_F(RamenSoundsTest, TouchingAGyozaPlateClattersWhetherOrNotItIsLifted) {
  Global::RamenGyozaUnlock.Set(1);
  PlayLevel(12, "676", true);
  QuietTaps();
  Tap("Gyoza_Oven");
  UntilCooked(*Kitchen().gyozaManager);
  std::string error;
  const auto plate = driver.Centre("Gyoza_Plate", &error);
  ASSERT_TRUE(plate) << error;
  struct Case {
    InputType input;
    bool lifted;
  };
  for (const Case c : {Case{InputType::None, false}, Case{InputType::SelectAndPut, true}}) {
    Kitchen().inputType = c.input;
    sounds.Forget();
    driver.TouchAt(*plate, true);
    EXPECT_EQ(Kitchen().Holding(), c.lifted);
    EXPECT_EQ(sounds.Count(RamenSound::SFX_GYOZA_PICK_DROP), 1) << "lifted " << c.lifted;
    driver.TouchAt(*plate, false);
    driver.Wait(1);
  }
}

// The level's taps start pouring with the tap's hiss, the cup's fill and the kombucha's own pour.
TEST_F(RamenSoundsTest, TheKombuchaTapsStartWithTheTapTheCupAndThePour) {
  Global::RamenKombuchaTeaUnlock.Set(1);
  PlayLevel(12, "679", true);
  ASSERT_TRUE(BeverageManager::instance() && BeverageManager::instance()->node().ActiveSelf());
  for (SoundState start :
       {SoundState::SFX_EXPRESSO_START, SoundState::SFX_CUP_FILLING, RamenSound::SFX_BEVERAGE_POURING})
    EXPECT_TRUE(sounds.Heard(start)) << static_cast<int>(start);
}

TEST_F(RamenSoundsTest, TheAutomaticGyozaOvenWhirsForItsLastSecondOnly) {
  Global::RamenGyozaUnlock.Set(1);
  Global::isAutoOvenEnabledForRamen.Set(true);
  PlayLevel(12, "676", true);
  QuietTaps();
  PlateBatchCooker& oven = *Kitchen().gyozaManager;
  ASSERT_TRUE(oven.automatic) << "the owned automatic oven is not in use";
  ASSERT_TRUE(oven.automaticSeconds);
  UntilCooked(oven);
  oven.Clear();  // its plates emptied, it cooks again from the next start

  sounds.Forget();
  oven.StartNow();
  ASSERT_TRUE(oven.Busy());
  EXPECT_FALSE(sounds.Heard(RamenSound::SFX_GYOZA_FRYING)) << "the automatic oven starts quietly";
  driver.Wait(*oven.automaticSeconds - 1.3);
  EXPECT_FALSE(sounds.Heard(RamenSound::SFX_GYOZA_AUTOCOOKER)) << "it whirred too soon";
  driver.Wait(0.6);
  EXPECT_EQ(sounds.Count(RamenSound::SFX_GYOZA_AUTOCOOKER), 1);
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_READY));
  UntilCooked(oven);
  EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_READY), 1);
  EXPECT_EQ(sounds.Count(RamenSound::SFX_GYOZA_AUTOCOOKER), 1);
}

// The broth pot heats up behind the goal card, rests under the pause screen
// and simmers again whether the button or the back key resumes the level.
TEST_F(RamenSoundsTest, TheBrothPotSimmersFromTheGoalCardAndRestsThroughThePause) {
  OpenLevel(5);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->ambienceSource);
  const GameManager* level = GameManager::instance();
  ASSERT_FALSE(level && level->node().ActiveInHierarchy()) << "the goal card should still be up";
  EXPECT_TRUE(sound->ambienceSource->IsPlaying()) << "silent behind the goal card";
  StartOpenedLevel("676");
  EXPECT_TRUE(sound->ambienceSource->IsPlaying());

  const auto pause = [&] {
    InGameState::instance()->OnClickPauseButton();
    driver.Wait(0.2);
    ASSERT_TRUE(PauseMenuState::Instance());
    EXPECT_FALSE(sound->ambienceSource->IsPlaying()) << "the pot simmers under the pause screen";
  };
  pause();
  PauseMenuState::Instance()->OnClickPauseScreenEvents(PauseMenuState::kResume);
  driver.Wait(0.2);
  EXPECT_TRUE(sound->ambienceSource->IsPlaying()) << "the resume button left the pot quiet";
  pause();
  PauseMenuState::Instance()->OnBack();
  driver.Wait(0.2);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::InGameState);
  EXPECT_TRUE(sound->ambienceSource->IsPlaying()) << "the back key left the pot quiet";
}

}  // namespace
}  // namespace kalvette::testing
