// The ramen street's lessons, each played by doing only what the hand shows:
// the first onigiri tray and then the first bowl of ramen on the first
// level, gyoza with kombucha tea and takoyaki with nori at the levels they
// open. An item let go away from where the hand leads asks for itself again.

#include <optional>
#include <string>
#include <vector>

#include "kitchens/chef_challenge_fixture.h"
#include "kitchens/ramen/ramen_play_fixture.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class RamenLessonTest : public RamenPlayTest {
 protected:
  // Follows the hand (or taps anywhere when the step asks for it) until the
  // flag is set; gives the steps met, in order.
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    return FollowTheHand(done, {.turns = 160, .stepsDuringDrags = true});
  }
  // The same, picking up the coins a served lesson customer leaves, as a
  // player would: the next lesson customer needs the lesson's place.
  std::vector<int> FollowHandTakingCoins(const Stored<Flag>& done) {
    auto takeCoins = [this] {
      if (driver.Find("Coin_Gold")) Tap("Coin_Gold");
    };
    return FollowTheHand(done, {.turns = 160, .stepsDuringDrags = true, .eachTurn = takeCoins});
  }
};

TEST_F(RamenLessonTest, TheFirstOnigiriAndThenRamenArePlayedByFollowingTheHand) {
  Global::isRamenStreetLevel1OnBoardingDone.Set(false);
  // The ramen customer may come once the onigiri is served.
  PlayLevel(1, "676", true, "675", 5);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, ramenStreetFirstCusmtomer);
  TapPoint({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, dragOnigiri);
  // A touch the step does not ask for does nothing.
  Tap(Kitchen().RawNoodles());
  EXPECT_EQ(Kitchen().HowManyPansAreFilled(), 0) << "a pan boiled noodles during the onigiri step";

  // The level was held from its start: the onigiri customer took the lesson's
  // place, which the ramen customer needs once the coins are picked up.
  const std::vector<int> steps = FollowHandTakingCoins(Global::isRamenStreetLevel1OnBoardingDone);
  const std::vector<int> expected{dragOnigiri,    releaseOnigiri,       serveOnigiri,  ramenIntro,
                                  tapOnNoodles,   waitForNoodlesToBoil, tapOnBrothPot, dragNoodles,
                                  releaseNoodles, serveRamenToCustomer};
  EXPECT_EQ(steps, expected);
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_FALSE(guide.onBoardingPlaying) << "the lesson still holds the game";
  EXPECT_FALSE(guide.disableTimer);
  const auto& customers = CustomerHandler::instance()->customerDetails;
  ASSERT_EQ(customers.size(), 2u);
  EXPECT_TRUE(customers[0]->isServed && customers[1]->isServed) << "a lesson dish was not served";
}

TEST_F(RamenLessonTest, GyozaWithTeaAndTakoyakiWithNoriArePlayedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"gyoza",
       12,
       "691",
       Global::isRamenStreetLevel11OnBoardingDone,
       {gyozaPanIntro, waitForGyozaPanToCook, canPlaceKombuchaTeaOnGyoza, grabKombuchaTea, placeKombuchaTea,
        serveGyozaKombuchaTeaToCustomer}},
      {"takoyaki",
       28,
       "690",
       Global::isRamenStreetLevel27OnBoardingDone,
       {takoyakiIntro, waitForTakoyakiToCook, addNoriToTakoyaki, grabNori, placeNori, serveTakoyakiNoriToCustomer}},
  };
  for (const auto* flag : {&Global::RamenKombuchaTeaUnlock, &Global::RamenGyozaUnlock, &Global::RamenNoriUnlock,
                           &Global::RamenTakoyakiUnlock})
    flag->Set(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.done.Set(false);
    PlayLevel(c.level, c.order, true);
    ASSERT_TRUE(Customer());
    driver.Wait(1.5);
    ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, c.steps.front());
    EXPECT_EQ(FollowHand(c.done), c.steps);
    EXPECT_TRUE(c.done.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's dish was not served";
  }
}

// Onigiri let go away from the tray go home and the step asking for them shows again.
TEST_F(RamenLessonTest, OnigiriLetGoAwayFromTheTrayAskForThemAgain) {
  Global::isRamenStreetLevel1OnBoardingDone.Set(false);
  PlayLevel(1, "676", true, "675", 5);
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  TapPoint({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, dragOnigiri);
  Drag("Onigiri_0", "DustBin/close");
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, dragOnigiri);
  EXPECT_FALSE(Kitchen().Holding());
  Drag("Onigiri_0", "Side Plate 0");
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, serveOnigiri);
}

// The collect-the-coins lesson starts at two piles on the counter, but never
// in the chef challenge.
TEST_F(RamenLessonTest, TheCoinLessonStartsAtTwoPilesButNotInTheChefChallenge) {
  for (const bool chef : {true, false}) {
    SCOPED_TRACE(chef ? "chef challenge" : "street level");
    std::optional<ChefChallengeLevel> challenge;
    if (chef) challenge.emplace(kCity, 5, "675");
    PlayLevel(30, "675");
    OnBoarding& guide = *OnBoarding::Instance();
    ASSERT_FALSE(guide.onBoardingPlaying);
    lessons::CoinsWaiting(*Kitchen::Current(), 2);
    EXPECT_EQ(guide.onBoardingPlaying, !chef);
  }
}

}  // namespace
}  // namespace kalvette::testing
