// What the barbecue kitchen does around a serve and a lifted finger: the
// sounds of a chop set on the grill and of items handed over or taken back,
// the oven and the fryer at work, the drinks it counts, the busy grill pans a release looks at, and the coin
// lesson's two piles.

#include "appliances/plate_batch_cooker.h"
#include "kitchens/barbecue/bbq_play_fixture.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_sounds.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "kitchens/heard_sounds.h"
#include "shell/sound_state.h"
#include "state/stored_counters.h"
#include "state/stored_progress.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

using namespace bbq;

constexpr glm::vec2 kNowhere{640, 130};  // the houses behind the counter: nothing takes an item there

class BbqReleaseTest : public BbqPlayTest {
 protected:
  HeardSounds sounds;
};

// Merchandise and the pie taken back each make their own sound; a plate taken
// back rattles, an appliance's plate goes back quietly.
TEST_F(BbqReleaseTest, ItemsTakenBackMakeTheirOwnSound) {
  for (const auto* flag : {&Global::BBQLollipopUnlock, &Global::BBQMugsUnlock, &Global::BBQCapsUnlock,
                           &Global::BBQKeyLimePieUnlock, &Global::BBQMacCheeseUnlock, &Global::BBQRootBeerUnlock})
    flag->Set(1);
  Global::BBQKeyLimePieCount.Set(3);
  PlayLevel(30, "216");
  struct Case {
    std::string from;
    std::optional<SoundState> sound;
  };
  const Case cases[] = {
      {Kitchen().Merch("Lollipop_", kLollipop), BbqSound::SFX_BBQ_LOLLIPOP_RETURN},
      {Kitchen().Merch("Mug_", kMug), BbqSound::SFX_MUG_RETURN},
      {Kitchen().Merch("Cap_", kCap), std::nullopt},
      {"SpecialItem Parent", SoundState::SFX_SELECT_APPETIZER},
  };
  const SoundState kinds[] = {BbqSound::SFX_BBQ_LOLLIPOP_RETURN, BbqSound::SFX_MUG_RETURN,
                              SoundState::SFX_SELECT_APPETIZER};
  for (const Case& c : cases) {
    DragToPoint(c.from, kNowhere);
    sounds.Forget();
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << c.from;
    for (SoundState kind : kinds)
      EXPECT_EQ(sounds.Heard(kind), c.sound == kind) << c.from << " back, sound " << static_cast<int>(kind);
  }

  Drag(Kitchen().Side("MashedPotato_", 42), "Side Tray 0");
  DragToPoint("Side Tray 0", kNowhere);
  sounds.Forget();
  driver.Wait(1.5);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_SOUP_RETURN)) << "a tray taken back";

  // Bread, hush puppies and a pie slice carried away go back with the light
  // pick; the root beer mug clinks back under its tap. Only tapped, each is
  // put back at once, without that sound.
  struct Back {
    std::string from;
    SoundState sound;
  };
  const Back backs[] = {{Kitchen().Side("Bread_", kBread), SoundState::SFX_PICK1},
                        {Kitchen().Side("HushPuppies_", kHushPuppies), SoundState::SFX_PICK1},
                        {"Main Beverage", SoundState::SFX_GLASS_RETURN},
                        {"SpecialItem Parent", SoundState::SFX_PICK1}};
  for (const Back& b : backs) {
    ASSERT_TRUE(driver.Find(b.from)) << b.from;
    DragToPoint(b.from, kNowhere);
    sounds.Forget();
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << b.from;
    EXPECT_EQ(sounds.Count(b.sound), 1) << b.from << " carried back";
    const auto at = driver.Centre(b.from, nullptr);
    ASSERT_TRUE(at) << b.from;
    driver.TouchAt(*at, true);
    sounds.Forget();
    driver.TouchAt(*at, false);
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << b.from;
    EXPECT_EQ(sounds.Count(b.sound), 0) << b.from << " only tapped";
  }
}

// On a laid main plate the chop lands with the grill's thud and the bread
// with that and the tray's clatter; a side clatters wherever it is offered,
// refused or not. The two sounds share one clip, so the test counts the clip.
TEST_F(BbqReleaseTest, EachOfferToAPlateSoundsByWhatItIs) {
  Global::BBQBreadUnlock.Set(1);
  PlayLevel(30, "216");
  Tap("PorkChopsPlatesChunk");
  GrillChop();
  struct Case {
    std::string from, to;
    int landings;
  };
  const Case cases[] = {
      {"PorkChops_Cooked", "Chop plate 0", 1},
      {Kitchen().Side("Bread_", kBread), "Chop plate 0", 2},
      {Kitchen().Side("MashedPotato_", kMashedPotato), "Chop plate 0", 1},  // refused
      {Kitchen().Side("MashedPotato_", kMashedPotato), "Side Tray 0", 1},
  };
  for (const Case& c : cases) {
    sounds.Forget();
    Drag(c.from, c.to);
    driver.Wait(1.5);
    EXPECT_EQ(sounds.Count(BbqSound::SFX_BBQ_ITEM_ON_PLATE), c.landings) << c.from << " on " << c.to;
  }
  EXPECT_EQ(Dish(0).ingredientIDs, (std::vector<int>{kPorkChop, kBread}));
}

// The root beer tap fills with the beer's own pour, not a coffee machine's start.
TEST_F(BbqReleaseTest, TheRootBeerTapPoursWithTheBeersSound) {
  Global::BBQRootBeerUnlock.Set(1);
  PlayLevel(11, "232", true);
  driver.Wait(0.5);
  EXPECT_TRUE(sounds.Heard(BbqSound::SFX_BEER_FILLING));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CUP_FILLING));
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_EXPRESSO_START));
}

TEST_F(BbqReleaseTest, AChopSetOnTheGrillSoundsLikeAGrill) {
  PlayLevel(2, "216");
  sounds.Forget();
  Tap(Kitchen().RawChops());
  ASSERT_FALSE(Pan(0).isEmpty);
  EXPECT_TRUE(sounds.Heard(BbqSound::SFX_BBQ_CHICKEN_GRILLING));
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_BOILING)) << "the pasta's pot";
}

// The oven hums and the fryer sizzles from the tap on; each dings once, when its batch is on the plates.
TEST_F(BbqReleaseTest, TheOvenAndTheFryerSoundWhileTheyCookAndDingWhenReady) {
  Global::BBQMacCheeseUnlock.Set(1);
  Global::BBQCornDogUnlock.Set(1);
  PlayLevel(11, "221", true);
  struct Case {
    const char* appliance;
    PlateBatchCooker* cooker;
    SoundState start;
  };
  const Case cases[] = {{"Mac n cheese oven", Kitchen().MacNCheeseManager.Get(), SoundState::SFX_OVEN},
                        {"Corn Dog Fryer", Kitchen().cornDogManager.Get(), SoundState::SFX_CORN_DOG_FRY}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.cooker) << c.appliance;
    sounds.Forget();
    Tap(c.appliance);
    ASSERT_TRUE(c.cooker->Busy()) << c.appliance << " did not start";
    EXPECT_TRUE(sounds.Heard(c.start)) << c.appliance;
    EXPECT_FALSE(sounds.Heard(SoundState::SFX_ITEM_READY)) << c.appliance << " rang before its batch cooked";
    for (int i = 0; i < 40 && c.cooker->Busy(); ++i) driver.Wait(0.5);
    ASSERT_FALSE(c.cooker->Busy()) << c.appliance << " never finished";
    EXPECT_EQ(sounds.Count(SoundState::SFX_ITEM_READY), 1) << c.appliance;
  }
}

// An oven's plate clinks once as it is lifted, and clinks also when a guide
// step keeps it where it is.
TEST_F(BbqReleaseTest, TouchingAnOvensPlateClinksWhetherOrNotItIsLifted) {
  Global::BBQMacCheeseUnlock.Set(1);
  PlayLevel(11, "221", true);
  Tap("Mac n cheese oven");
  for (int i = 0; i < 40 && Kitchen().MacNCheeseManager->Busy(); ++i) driver.Wait(0.5);
  ASSERT_TRUE(driver.Find("MacNCheesePlate"));
  std::string error;
  const auto plate = driver.Centre("MacNCheesePlate", &error);
  ASSERT_TRUE(plate) << error;
  OnBoarding* guide = OnBoarding::Instance();
  ASSERT_TRUE(guide);
  guide->onBoardingPlaying = true;
  guide->currentBoardingID = tapOnPorkChop;
  sounds.Forget();
  driver.TouchAt(*plate, true);
  EXPECT_FALSE(Kitchen().Holding()) << "the guide let the plate be lifted";
  EXPECT_EQ(sounds.Count(SoundState::SFX_ASIAN_PLATE_PICK), 1);
  driver.TouchAt(*plate, false);
  guide->onBoardingPlaying = false;
  sounds.Forget();
  driver.TouchAt(*plate, true);
  EXPECT_TRUE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(SoundState::SFX_ASIAN_PLATE_PICK), 1) << "lifted with one clink";
  driver.TouchAt(*plate, false);
}

TEST_F(BbqReleaseTest, ARootBeerInItsCupCountsAsADrinkServed) {
  Global::BBQRootBeerUnlock.Set(1);
  PlayLevel(9, "220");
  std::string error;
  ASSERT_TRUE(driver.Until("Main Beverage", 10, &error)) << error;
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  const int drinks = Global::totalNoOfDrinksServed.Get();
  sounds.Forget();
  Drag("Main Beverage", customer->name);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), drinks + 1);
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
}

// Every lifted finger counts the busy grill pans: nine at once meet the
// street's mission, eight do not. The yard has five pans, so the kitchen is
// given a row of nine here.
TEST_F(BbqReleaseTest, NineBusyPansAtAReleaseMeetTheMission) {
  PlayLevel(2, "216");
  platform::Scene& scene = *platform::SceneManager::ActiveScene();
  NodeList pans;
  for (int i = 0; i < 9; ++i) {
    platform::Node& pan = scene.CreateNode("Test Pan " + std::to_string(i));
    auto& details = pan.AddComponent<FryingPanDetails>();
    details.isUnlocked = true;
    details.isEmpty = i == 8;
    pans.emplace_back(&pan);
  }
  Kitchen().fryingPan = pans;
  EXPECT_EQ(Kitchen().HowManyPansAreFilled(), 8);
  driver.TouchAt(kNowhere, true);
  driver.TouchAt(kNowhere, false);
  driver.Frames(2);
  EXPECT_FALSE(Global::IsAsianNinePanAreUsedOnce.Get()) << "eight busy pans";

  pans[8]->GetComponent<FryingPanDetails>()->isEmpty = false;
  driver.TouchAt(kNowhere, true);
  driver.TouchAt(kNowhere, false);
  driver.Frames(2);
  EXPECT_TRUE(Global::IsAsianNinePanAreUsedOnce.Get());
}

// The collect-them-all lesson comes with two piles on the counters here, not three.
TEST_F(BbqReleaseTest, TwoCoinPilesStartTheCoinLesson) {
  Global::isCollectAllCoinsOnBoardingDone.Set(false);
  PlayLevel(2, "216", true);
  OnBoarding& guide = *OnBoarding::Instance();
  lessons::CoinsWaiting(Kitchen(), 3);
  EXPECT_FALSE(guide.onBoardingPlaying) << "three piles";
  lessons::CoinsWaiting(Kitchen(), 2);
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_TRUE(guide.disableTimer);
}

}  // namespace
}  // namespace kalvette::testing
