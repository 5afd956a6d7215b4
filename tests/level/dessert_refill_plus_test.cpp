// The dessert stand's plus stands on the empty stand; once the stand holds
// dessert again, however it was filled, the plus is gone and a drag from the
// stand takes a piece.

#include <gtest/gtest.h>

#include <string>

#include "appliances/dessert_stand.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class DessertRefillPlus : public StreetPlayTest {
 public:
  using StreetPlayTest::Tap;  // for the refills below

 protected:
  // A pasta level past its lessons, the stand's last slice thrown away.
  void PlayWithAnEmptyStand() {
    for (const Stored<Flag>* done :
         {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
          &Global::isCollectAllCoinsOnBoardingDone, &Global::isRanOutOfCheeseOnBoardingDone}) {
      done->Set(true);
    }
    Global::IsSpecialItem_2_Unlocked.Set(1);
    Global::SI_2_Count.Set(1);
    OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}});
    Drag("SpecialItem2", "DustBin");
    ASSERT_EQ(Global::SI_2_Count.Get(), 0);
  }
};

TEST_F(DessertRefillPlus, TheEmptyStandShowsThePlusOnTheStand) {
  PlayWithAnEmptyStand();
  std::string error;
  const auto plus = driver.Centre("RefillSpecialItem2", &error);
  ASSERT_TRUE(plus) << error;
  const auto stand = driver.Centre("SpecialItem2", &error);
  ASSERT_TRUE(stand) << error;
  EXPECT_NEAR(plus->x, stand->x, 2);
  EXPECT_NEAR(plus->y, stand->y, 2);
}

// Bought through the plus's offer, or filled by anything else that fills the
// stand (a reward, a new level): the next drag from the stand reaches a piece.
struct Refill {
  const char* how;
  void (*refill)(DessertRefillPlus&);
  int left;  // slices after one is thrown away
};

class RefilledStand : public DessertRefillPlus, public ::testing::WithParamInterface<Refill> {};

TEST_P(RefilledStand, ItsDragIsNotTakenByThePlus) {
  PlayWithAnEmptyStand();
  ASSERT_TRUE(driver.Find("RefillSpecialItem2")) << "the empty stand shows its plus";
  GetParam().refill(*this);
  EXPECT_FALSE(driver.Find("RefillSpecialItem2")) << "the plus goes as soon as the stand holds dessert";
  Drag("SpecialItem2", "DustBin");
  EXPECT_EQ(Global::SI_2_Count.Get(), GetParam().left) << "the drag took a slice from the stand";
}

INSTANTIATE_TEST_SUITE_P(DessertRefillPlus, RefilledStand,
                         ::testing::Values(Refill{"BoughtThroughTheOffer",
                                                  [](DessertRefillPlus& t) {
                                                    GameManager::SetTG(100);
                                                    t.Tap("RefillSpecialItem2");
                                                    t.Tap("RefillButton");
                                                  },
                                                  Global::kFullDessertStand - 1},
                                           Refill{"FilledOutsideTheOffer",
                                                  [](DessertRefillPlus&) {
                                                    Global::SI_2_Count.Set(1);
                                                    SpecialItem2::instance()->Fill();
                                                  },
                                                  0}),
                         [](const ::testing::TestParamInfo<Refill>& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace kalvette::testing
