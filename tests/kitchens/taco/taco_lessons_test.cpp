// The taco street's lessons played by doing only what the hand shows: the
// taco and then the chips on level 1, the bowl taco, the taco with rice and
// the empanada where they open; each ends with its flag stored and the game
// running again. A tortilla let go away from the maker asks for itself again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appliances/plate_batch_cooker.h"
#include "customers/customer_handler.h"
#include "kitchens/taco/taco_play_fixture.h"
#include "kitchens/taco/taco_step_ids.h"
#include "platform/collider.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

const std::vector<const Stored<Flag>*> kLessonFlags = {
    &Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone,
    &Global::tacoLevel7OnBoardingDone, &Global::isTacoStreetLevel14MexicanRiceOnBoardingDone,
    &Global::tacoLevel18OnBoardingDone};

class TacoLessonTest : public TacoPlayTest {
 protected:
  // Level `number` whose customers order these, one after the other; only
  // the lessons these flags name are still to come.
  void PlayLessonLevel(int number, std::vector<std::string> orders, std::vector<const Stored<Flag>*> open) {
    for (const Stored<Flag>* flag : kLessonFlags) flag->Set(true);
    for (const Stored<Flag>* flag : open) flag->Set(false);
    Global::tacoSecondCustomerCame.Set(false);
    std::vector<LevelData::CustomerRow> customers;
    for (std::size_t i = 0; i < orders.size(); ++i)
      customers.push_back({std::to_string(i), "1", "120", std::to_string(4 * i), orders[i]});
    Global::cityID = kCity;
    OpenLevel("City17", number, std::move(customers));
  }
  // Follows the hand (or taps anywhere when the step asks for it) until the
  // flag is set; gives the steps met, in order.
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    return FollowTheHand(done, {.turns = 200, .stepsDuringDrags = true, .lookWhenDone = true});
  }
  void ExpectTheGameIsThePlayersAgain() {
    const OnBoarding& guide = *OnBoarding::Instance();
    EXPECT_FALSE(guide.onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(guide.disableTimer) << "the level clock stays held";
    EXPECT_FALSE(guide.spawnSecondCustomerForOnBoarding);
  }
};

TEST_F(TacoLessonTest, TheFirstTacoAndThenTheChipsArePlayedByFollowingTheHand) {
  PlayLessonLevel(1, {"705", "724"},
                  {&Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone});
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  const std::vector<int> steps = FollowHand(Global::isTacoStreetLevel1ChipsOnBoardingDone);
  const std::vector<int> expected{LetsStartCookingTaco,    DragPlainTortilla,    ReleasePlainTortilla,
                                  TapOnHardShellTacoMaker, WaitFortacoToBeReady, TapOnPlates,
                                  DragTacoOnPlate,         DragTacoOnPlate2,     TapOnGuacamole,
                                  DragGuacamoleOnPlate,    TacoIsReadyToServe,   CollectCoinsTaco,
                                  LetsMakeSomeChips,       TapOnChipsMaker,      WaitForChipsToCook,
                                  AddGuacamoleOnChips,     DragGuacamoleOnChips, ReleaseGuacamoleOnChips,
                                  ChipsIsReadyToServe};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(Global::isTacoStreetLevel1TacoOnBoardingDone.Get());
  EXPECT_TRUE(Global::tacoSecondCustomerCame.Get()) << "the chips maker stays the lesson's";
  ExpectTheGameIsThePlayersAgain();
  const auto& customers = CustomerHandler::instance()->customerDetails;
  ASSERT_EQ(customers.size(), 2u);
  EXPECT_TRUE(customers[0]->isServed && customers[1]->isServed) << "a lesson dish was not served";
}

TEST_F(TacoLessonTest, TheBowlTheRiceAndTheEmpanadaArePlayedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"bowl taco",
       7,
       "714",
       Global::tacoLevel7OnBoardingDone,
       {customerOrderedBowlTaco, dragPlainTortillaOnBowlTacoMaker, dragPlainTortillaOnBowlTacoMakerAgain,
        tapOnBowlTacoMaker, tacoBowlMakerEnding}},
      {"rice",
       14,
       "708",
       Global::isTacoStreetLevel14MexicanRiceOnBoardingDone,
       {LetsCookSomeMexicanRice, TapOnRiceCookerToStartCooking, TapOnPlates2, DragMexicanRiceOnPlate,
        DragMexicanRiceOnPlate2, NowYouCanServeRiceWithTaco}},
      {"empanada", 18, "727", Global::tacoLevel18OnBoardingDone, {customerEmpanadaIntro}},
  };
  for (const auto* flag :
       {&Global::TacoBowlMakerUnlocked, &Global::TacoMexicanRiceUnlocked, &Global::TacoMexicanaRiceMakerUnlocked,
        &Global::TacoEmpanadaUnlocked, &Global::TacoEmpanadaOvenUnlocked})
    flag->Set(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayLessonLevel(c.level, {c.order}, {&c.done});
    ASSERT_TRUE(Customer()) << "nobody came to the counter";
    EXPECT_EQ(FollowHand(c.done), c.steps);
    EXPECT_TRUE(c.done.Get());
    ExpectTheGameIsThePlayersAgain();
  }
  // Once the bowl lesson is over the hard-shell makers take touches again.
  for (const auto& ref : Kitchen().appliance_HardShellTacoMaker) {
    const auto* box = ref ? ref->GetComponent<platform::Collider>() : nullptr;
    if (box) EXPECT_TRUE(box->Enabled()) << ref->name;
  }
}

// A touch the step does not ask for does nothing, and a tortilla let go
// anywhere but on an empty maker goes home and asks for itself again.
TEST_F(TacoLessonTest, ATortillaLetGoElsewhereAsksForItselfAgain) {
  PlayLessonLevel(1, {"705", "724"},
                  {&Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone});
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, LetsStartCookingTaco);
  TapPoint({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, DragPlainTortilla);
  // A touch the step does not ask for does nothing: the chips wait for their customer.
  Tap("Chips_Maker");
  EXPECT_FALSE(Kitchen().chipsManager->Busy());
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, DragPlainTortilla);
  DragToPoint(Tortilla(), {640, 130});
  driver.Wait(1);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, DragPlainTortilla);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Maker("HardShellTacoMaker 0").cookerState, TacoCooking::e_cookerState::empty);
  Drag(Tortilla(), "HardShellTacoMaker 0");
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, TapOnHardShellTacoMaker);
  EXPECT_EQ(Maker("HardShellTacoMaker 0").cookerState, TacoCooking::e_cookerState::raw_ready);
}

// While the bowl maker is taught the hard-shell makers take neither a
// tortilla nor a tap; the tortilla goes home and the step asks for it again.
TEST_F(TacoLessonTest, TheBowlLessonKeepsTheHardShellMakersShut) {
  Global::TacoBowlMakerUnlocked.Set(1);
  PlayLessonLevel(7, {"714"}, {&Global::tacoLevel7OnBoardingDone});
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, customerOrderedBowlTaco);
  TapPoint({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, dragPlainTortillaOnBowlTacoMaker);
  Drag(Tortilla(), "HardShellTacoMaker 0");
  EXPECT_EQ(Maker("HardShellTacoMaker 0").cookerState, TacoCooking::e_cookerState::empty);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, dragPlainTortillaOnBowlTacoMaker);
  EXPECT_FALSE(Kitchen().Holding());
  Drag(Tortilla(), "BowlTacoMaker 0");
  EXPECT_EQ(Maker("BowlTacoMaker 0").cookerState, TacoCooking::e_cookerState::raw_ready);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnBowlTacoMaker);
}

// With the automatic cooker the taco lesson is skipped, but the chips still
// wait for their lesson's customer: the maker does not start before.
TEST_F(TacoLessonTest, TheChipsMakerWaitsForTheChipsCustomerOnTheFirstLevel) {
  Global::IsAutoCookerEnabledForTacoStreet.Set(true);
  PlayLessonLevel(1, {"705", "724"},
                  {&Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone});
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  EXPECT_TRUE(Global::isTacoStreetLevel1TacoOnBoardingDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "a maker lesson started beside the automatic cooker";
  Tap("Chips_Maker");
  EXPECT_FALSE(Kitchen().chipsManager->Busy());
}

}  // namespace
}  // namespace kalvette::testing
