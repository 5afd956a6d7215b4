// Customers at the counter: they come in on the level clock to free places,
// a place stays taken until its coin pile is collected, patience wears down
// through the moods to a walk-out, and neither a fully served customer nor one
// who came in during a lesson's pause is treated wrongly.

#include <gtest/gtest.h>

#include <algorithm>

#include "customer_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "state/stored_counters.h"

namespace kalvette::testing {
namespace {

// Plays whole visits at the four-place counter and compares records, characters and places at each
// stage. SetLevel has to come before Begin, because the rows become live records when the level
// starts; after that nothing moves until frames are stepped, 60 to the second. ServeAll and
// CollectPile write straight into the shared state, so a test steers a visit by changing it and
// then stepping. CharacterOf looks at active characters and PlaceOf at busy places, so null and -1
// mean the customer is not at the counter.
class Counter : public CounterTest {
 protected:
  Counter() { BuildCounter(); }

  std::string State(int customer) { return MoverOf(customer)->customerAnimator->CurrentStateName(); }
};

TEST_F(Counter, DueCustomersComeInToFreePlacesAndTheRestWait) {
  SetLevel({{"0", "1", "60", "0", "0"},
            {"1", "1", "60", "0", "0"},
            {"2", "1", "60", "0", "0"},
            {"3", "1", "60", "0", "0"},
            {"4", "1", "60", "0", "0"},
            {"5", "1", "60", "3", "0"}});
  Begin();
  Frames(2);
  for (int i = 0; i < 4; ++i) EXPECT_GE(PlaceOf(i), 0) << "customer " << i << " has a place";
  // Customer 4 is due at second 0 like the four before it, so the lack of a place is what holds it
  // back; customer 5 is not due until second 3.
  EXPECT_FALSE(Live(4).isSpawned) << "all four places are taken";
  EXPECT_EQ(handler->cDetails.size(), 4u);
  // Compares addresses, not values: an equal copy would fail, because changes made through Live
  // must reach the arrivals list and the character too.
  EXPECT_EQ(handler->cDetails[2].get(), &Live(2)) << "the live record is shared, in arrival order";
  EXPECT_EQ(CharacterOf(2)->GetComponent<MoveCustomer>()->customerDetail.front().get(), &Live(2));
  ASSERT_TRUE(Within(5, [&] { return Seated(0); })) << "customer 0 walks to its place";
  EXPECT_EQ(CharacterOf(0)->Position(),
            places->placeDetails[static_cast<size_t>(PlaceOf(0))].placeTransform->Position());
}

TEST_F(Counter, APlaceStaysTakenUntilItsCoinPileIsCollected) {
  SetLevel({{"0", "1", "60", "0", "0"},
            {"1", "1", "60", "0", "0"},
            {"2", "1", "60", "0", "0"},
            {"3", "1", "60", "0", "0"},
            {"4", "1", "60", "0", "0"}});
  Begin();
  ASSERT_TRUE(Within(6, [&] { return Seated(0); }));
  const int place = PlaceOf(0);
  // Set before serving, since ServeAll writes the bill but leaves the tip alone; the pile then
  // holds 12 + 4 = 16.
  Live(0).tipAmount = 4;
  ServeAll(0, 12);
  Frames(2);
  ASSERT_TRUE(Pile(place).ActiveSelf()) << "the served customer leaves its coins";
  EXPECT_EQ(Pile(place).GetComponent<CoinValue>()->amount, 16);
  EXPECT_TRUE(places->tipObj[static_cast<size_t>(place)]->ActiveSelf());
  ASSERT_TRUE(Within(8, [&] { return CharacterOf(0) == nullptr; })) << "it walks out of sight";
  // Gives customer 4, overdue since second 0, sixty more frames in which it could wrongly take the
  // place.
  Seconds(1);
  EXPECT_TRUE(places->placeDetails[static_cast<size_t>(place)].isBusy);
  EXPECT_FALSE(Live(4).isSpawned) << "nobody takes a place with coins on it";
  // At most about 15 s have passed and the other three have 60 s of patience, so this is the one
  // place that can come free for customer 4.
  CollectPile(place);
  Frames(3);
  EXPECT_EQ(PlaceOf(4), place);
}

TEST_F(Counter, AtTheLevelsEndWhoeverStillWaitsForAnOrderWalksOutByTheFarExit) {
  SetLevel({{"0", "1", "60", "0", "0"}, {"1", "1", "60", "0", "0"}, {"2", "1", "60", "40", "0"}});
  Begin();
  // Being seated is not enough: both orders must be out, so that customer 0 counts as waiting for
  // one when the level ends.
  ASSERT_TRUE(Within(6, [&] { return Seated(0) && Seated(1) && Live(0).isOrdered && Live(1).isOrdered; }));
  // Served before the level ends, so customer 1 already has exit 0 as its target and the result
  // screen must not turn it round to exit 1.
  ServeAll(1, 12);
  auto& level = platform::CreateNode("Level").AddComponent<GameManager>();
  level.ShowResultSreen(1);  // one of the three has gone
  MoveCustomer* waiting = MoverOf(0);
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(waiting->isGoing);
  EXPECT_EQ(waiting->target.Get(), waiting->customerGoingTarget[1].Get());
  EXPECT_EQ(MoverOf(1)->target.Get(), MoverOf(1)->customerGoingTarget[0].Get()) << "the served one keeps its way";
  ASSERT_TRUE(Within(8, [&] { return CharacterOf(0) == nullptr; })) << "it walks out of sight";
  EXPECT_FALSE(Live(0).isServed);
}

TEST_F(Counter, PatienceWearsThroughTheMoodsUntilTheCustomerWalksOut) {
  // Starts above zero so that the reset on a lost customer shows.
  Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Set(5);
  SetLevel({{"0", "1", "30", "0", "0"}});
  Begin();
  ASSERT_TRUE(Within(5, [&] { return Seated(0); }));
  const int place = PlaceOf(0);
  std::vector<std::string> seen;
  MoveCustomer* customer = MoverOf(0);
  EXPECT_EQ(customer->node().ChildCount(), 9) << "its order icon hangs after its own eight parts";
  // Two seconds more than the 30 s of patience. The condition runs before each frame, so it
  // samples every frame and notes a mood when it differs from the last one noted; a skipped or
  // repeated mood changes the list.
  const bool lost = Within(32, [&] {
    const std::string state = customer->customerAnimator->CurrentStateName();
    if (seen.empty() || seen.back() != state) seen.push_back(state);
    return Live(0).isWaitingTimeOver;
  });
  ASSERT_TRUE(lost);
  EXPECT_EQ(seen, (std::vector<std::string>{"Normal", "NoExpression", "Disappointed", "Angry", "Furious"}));
  Frames(2);
  EXPECT_EQ(customer->customerAnimator->CurrentStateName(), "AngryWalk");
  EXPECT_EQ(customer->node().ChildCount(), 8) << "the order goes with the customer";
  EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Get(), 0);
  EXPECT_EQ(Global::totalNoCustomersLost.Get(), 1);
  EXPECT_EQ(Global::noOfCustomersLostInALevel, 1);
  // A lost customer's id becomes -1, so its record is still found by its row index and not by id.
  EXPECT_EQ(Live(0).id, -1);
  EXPECT_FALSE(Pile(place).ActiveSelf()) << "nothing was paid";
  ASSERT_TRUE(Within(8, [&] { return !customer->node().ActiveSelf(); }));
  // With no pile to collect, leaving is enough to free the place, unlike after a served customer.
  EXPECT_FALSE(places->placeDetails[static_cast<size_t>(place)].isBusy) << "the place is free once it has gone";
}

// A customer walking in or out behind a seated one must not leave a second heart at that place.
TEST_F(Counter, TheHeartsShowOnlyWhileTheCustomerWaitsAtItsPlace) {
  // Customer 1 is not due until second 30, well after the last check, so the hearts seen here
  // belong to one visit.
  SetLevel({{"0", "1", "60", "0", "0"}, {"1", "1", "60", "30", "0"}});
  Begin();
  Frames(2);
  platform::Node* body = CharacterOf(0);
  ASSERT_NE(body, nullptr);
  auto hearts = [&] { return body->Find("Hearts")->GetComponent<platform::SpriteRenderer>()->Enabled(); };
  ASSERT_TRUE(MoverOf(0)->isComing);
  EXPECT_FALSE(hearts()) << "walking in";
  // Seated can hold before the bar is up, so both are awaited; the extra frame then lets the
  // hearts follow.
  ASSERT_TRUE(Within(8, [&] { return Seated(0) && body->Find("WaitingBar")->ActiveSelf(); }));
  Frames(1);
  EXPECT_TRUE(hearts()) << "waiting with its bar up";
  ServeAll(0, 12);
  Frames(2);
  EXPECT_FALSE(hearts()) << "walking out";
}

TEST_F(Counter, AFullyServedCustomerIsNeverLostHoweverLittlePatienceItHasLeft) {
  Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Set(5);
  SetLevel({{"0", "1", "30", "0", "0"}});
  Begin();
  ASSERT_TRUE(Within(5, [&] { return Seated(0); }));
  const int place = PlaceOf(0);
  // 0.2 s is 12 frames: if patience still drained on the way out, it would run out and count a
  // loss.
  Live(0).waitingTime = 0.2f;  // its last dish came just in time
  ServeAll(0, 9);
  ASSERT_TRUE(Within(8, [&] { return CharacterOf(0) == nullptr; }));
  EXPECT_FALSE(Live(0).isWaitingTimeOver);
  EXPECT_EQ(Live(0).id, 0);
  EXPECT_EQ(Global::totalNoCustomersLost.Get(), 0);
  EXPECT_EQ(Global::noOfCustomersLostInALevel, 0);
  EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Get(), 5) << "the streak holds";
  EXPECT_EQ(Pile(place).GetComponent<CoinValue>()->amount, 9);
}

TEST_F(Counter, ACustomerWhoComesInDuringALessonsPauseDrainsAtItsOwnRateAfterwards) {
  SetLevel({{"0", "1", "30", "0", "0"}});
  // Set before the level begins, so the customer arrives with the timer already held and has to
  // pick up its own rate later.
  lesson->disableTimer = true;
  Begin();
  ASSERT_TRUE(Within(5, [&] { return Seated(0); }));
  MoveCustomer* customer = MoverOf(0);
  Seconds(3);
  EXPECT_FLOAT_EQ(customer->BarHeight(), 1) << "the pause holds the bar";
  lesson->disableTimer = false;
  Seconds(15);
  // 15 of 30 s leaves 0.5; the margin of 0.03 is 0.9 s of patience.
  EXPECT_NEAR(customer->BarHeight(), 0.5f, 0.03f) << "half the patience in half the waiting time";
  EXPECT_NEAR(Live(0).waitingTime, 15, 0.4f);
}

TEST_F(Counter, CustomersStandStillWithoutABoosterAndWhileItsOfferShows) {
  SetLevel({{"0", "1", "30", "0", "0"}});
  Begin();
  Frames(2);
  const glm::vec3 start = CharacterOf(0)->Position();
  booster->BoostPopUp->SetActive(true);
  Seconds(2);
  EXPECT_EQ(CharacterOf(0)->Position(), start) << "frozen while the booster is offered";
  // Still the row's full 30 s: the offer stops patience as well as walking.
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 30);
  booster->BoostPopUp->SetActive(false);
  Seconds(0.5);
  EXPECT_NE(CharacterOf(0)->Position(), start);
  platform::Destroy(booster->node());
  // The position is read after this frame, so a last step taken while the booster goes is not
  // mistaken for walking.
  Frames(1);
  const glm::vec3 stopped = CharacterOf(0)->Position();
  Seconds(1);
  EXPECT_EQ(CharacterOf(0)->Position(), stopped) << "no booster, no walking";
}

TEST_F(Counter, InTheEventModesPilesGoStraightToTheWalletAndEveryoneWhoLeavesIsReplaced) {
  Global::isQuilloEventGameMode = true;
  // A static total that outlives a test, so it is cleared before the 12 coins are counted.
  GameManager::coinsCollected = 0;
  SetLevel({{"0", "1", "30", "0", "0"}, {"1", "2", "25", "2", "1|4"}});
  Begin();
  ASSERT_TRUE(Within(5, [&] { return Seated(0); }));
  const int place = PlaceOf(0);
  ServeAll(0, 12);
  Frames(3);
  EXPECT_EQ(GameManager::coinsCollected, 12) << "nobody taps a pile in an event level";
  EXPECT_FALSE(Pile(place).ActiveSelf());
  EXPECT_FALSE(places->placeDetails[static_cast<size_t>(place)].isBusy);
  EXPECT_TRUE(Live(0).isCoinCollected);
  // Two listed records plus one for the customer who left make three; the new one takes the next
  // id, 2, and both customer totals rise with it.
  ASSERT_TRUE(Within(8, [&] { return handler->customerDetails.size() == 3; })) << "a copy comes once it has gone";
  EXPECT_EQ(Live(2).id, 2);
  EXPECT_FLOAT_EQ(Live(2).spawnTime, 5);
  EXPECT_EQ(LevelData::maxCustomer, 3);
  EXPECT_EQ(Global::totalNoOfCustomers, 3);
  Global::isQuilloEventGameMode = false;
}

// The first street's first level brings only the first five of its people; a
// street whose descriptor holds nobody back lets any of the ten come.
TEST_F(Counter, OnTheFirstLevelOnlyTheStreetsFirstFewPeopleCome) {
  struct Case {
    int city;
    bool heldBack;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    Global::cityID = c.city;
    Global::levelNumber = 1;
    // Both cases start from the same seed, so a different result comes from the street's rule and
    // not from luck.
    platform::GameRandom().Seed(platform::Random::kDefaultSeed);
    // Reloads the scene and renews the handler and place pointers, so the second case does not
    // look at the first one's characters.
    BuildCounter();
    SetLevel({{"0", "1", "60", "0", "0"},
              {"1", "1", "60", "0", "0"},
              {"2", "1", "60", "0", "0"},
              {"3", "1", "60", "0", "0"}});
    Begin();
    Frames(2);
    int highest = -1;
    for (size_t k = 0; k < handler->Customers.size(); ++k)
      if (handler->Customers[k]->ActiveSelf()) highest = std::max(highest, static_cast<int>(k));
    // Without this, a street where nobody came would leave -1 and pass the check for fewer than
    // five.
    ASSERT_GE(highest, 0) << c.city;
    if (c.heldBack)
      EXPECT_LT(highest, 5) << "the first street's first level shows its first five people only";
    else
      EXPECT_GE(highest, 5) << "with the same draws, a street that says nothing lets anyone in";
  }
}

}  // namespace
}  // namespace kalvette::testing
