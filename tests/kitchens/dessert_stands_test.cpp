// Every street's dessert stand in a level: the shadows its pieces stand on,
// one under each piece on most streets, one marker on the first street, none
// on the ramen and taco streets; the last piece thrown away, which leaves no
// piece drawn and puts the level screen's plus up at once, not from the next
// level on; and the streets whose stock the unlimited-dessert power-up spares.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "appliances/dessert_stand.h"
#include "kitchen/product_details.h"
#include "kitchen/street.h"
#include "kitchens/street_play_fixture.h"
#include "level/in_game_state.h"
#include "platform/ui_label.h"
#include "playtest/level_open.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette::testing {
namespace {

const Global::Dessert& StandOf(int city) {
  for (const Global::Dessert& d : Global::kDesserts)
    if (d.city == city && d.stock) return d;
  throw std::runtime_error("no stocked dessert");
}

class StandPlay : public StreetPlayTest, public ::testing::WithParamInterface<int> {
 protected:
  // A level of the street with its dessert on the menu and `stock` pieces on its stand.
  const SpecialItem2* Play(int stock) {
    const int city = GetParam();
    const Global::Dessert& dessert = StandOf(city);
    playtest::MarkLessonsDone();  // nothing but the stand asks for a touch
    dessert.unlocked.Set(1);
    dessert.stock->Set(stock);
    Global::cityID = city;
    OpenLevel(Street::At(city).SceneName().c_str(), 30,
              {{"0", "1", "90", "0", std::to_string(Street::At(city).FirstProduct())}});
    return SpecialItem2::instance();
  }
};

std::vector<bool> Shown(const std::vector<platform::Ref<platform::Node>>& nodes) {
  std::vector<bool> shown;
  for (const auto& n : nodes) shown.push_back(n && n->ActiveInHierarchy());
  return shown;
}

using StandShadows = StandPlay;

TEST_P(StandShadows, FollowTheStreetsRule) {
  const int city = GetParam();
  const SpecialItem2* stand = Play(3);
  ASSERT_TRUE(stand && stand->Places() > 3);
  // Three pieces stand on the last three places; the next one taken is the first of them.
  const int next = stand->Places() - 3;
  std::vector<bool> marker(static_cast<std::size_t>(stand->Places()), false);
  std::vector<bool> perPiece = marker;
  marker[static_cast<std::size_t>(next)] = true;
  for (int place = next; place < stand->Places(); ++place) perPiece[static_cast<std::size_t>(place)] = true;
  if (city == 15 || city == 16) {
    EXPECT_EQ(Shown(stand->shadowObj), std::vector<bool>(stand->shadowObj.size(), false));
    if (city == 16) {
      const platform::Node* caramel = driver.Find("FlanCaramel");
      EXPECT_TRUE(caramel && caramel->ActiveInHierarchy()) << "the flan stands without its caramel";
    }
    return;
  }
  ASSERT_EQ(stand->shadowObj.size(), perPiece.size()) << "the stand has no shadow under each place";
  EXPECT_EQ(Shown(stand->shadowObj), city == 0 ? marker : perPiece);
  if (city == 0) return;
  // The piece lifted leaves its place bare; sent home unserved, its shadow is back.
  const auto first = static_cast<std::size_t>(next);
  LetGoOverNothing(stand->node().name, [&] { EXPECT_FALSE(stand->shadowObj[first]->ActiveSelf()); });
  EXPECT_EQ(Shown(stand->shadowObj), perPiece);
  EXPECT_TRUE(stand->specialItem2SpriteRenderer[first]->node().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, StandShadows, ::testing::Range(0, 17));

using EmptiedStand = StandPlay;

TEST_P(EmptiedStand, ShowsThePlusAsSoonAsItsLastPieceIsBinned) {
  const Global::Dessert& dessert = StandOf(GetParam());
  const SpecialItem2* stand = Play(1);
  ASSERT_TRUE(stand);
  ASSERT_FALSE(driver.Find("RefillSpecialItem2")) << "a stocked stand shows no plus";
  ASSERT_FALSE(driver.Find("TruffleRefillButton")) << "a stocked stand shows no plus";
  Drag(stand->node().name, "DustBin");
  ASSERT_EQ(dessert.stock->Get(), 0) << "the piece did not reach the bin";
  driver.Wait(0.5);
  // The plus is the level screen's, or the button a street's stand wears in its place.
  const platform::Node* plus = InGameState::instance() ? InGameState::instance()->refillSpecialItem2.Get() : nullptr;
  const bool sells = Street::At(GetParam()).Levels().dessertRefill != DessertRefillGate::kNever;
  EXPECT_EQ(plus && plus->ActiveInHierarchy(), sells) << "the empty stand's refill offer";
  for (const auto& piece : stand->specialItem2SpriteRenderer)
    EXPECT_FALSE(piece->node().ActiveInHierarchy()) << piece->node().name << " stays on the empty stand";
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, EmptiedStand, ::testing::Range(0, 17));

// The unlimited-dessert power-up, on for every street, spares the stock up to
// the Alpine street; the tapas, space, ramen and taco stands count down all the same.
using PoweredStand = StandPlay;

TEST_P(PoweredStand, KeepsItsStockOnlyUpToTheAlpineStreet) {
  const int city = GetParam();
  const Global::Dessert& dessert = StandOf(city);
  const SpecialItem2* stand = Play(2);
  ASSERT_TRUE(stand);
  Global::isUnlimitedSpecialItemPowerUpActivated = true;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = -1;
  const int price = stand->specialItem2SpriteRenderer[static_cast<std::size_t>(stand->NextPlace())]
                        ->node()
                        .GetComponent<ProductDetails>()
                        ->price;
  Drag(stand->node().name, "DustBin");
  Global::isUnlimitedSpecialItemPowerUpActivated = false;
  Global::isUnlimitedSpecialItemPowerUpOnCityID = 0;
  const platform::UiLabel* charged = Kitchen::Current()->scoreDeduction.Get();
  ASSERT_TRUE(charged);
  EXPECT_EQ(charged->text, "-" + std::to_string(price)) << "the piece did not reach the bin";
  EXPECT_EQ(dessert.stock->Get(), city <= 12 ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryStreet, PoweredStand, ::testing::Range(0, 17));

}  // namespace
}  // namespace kalvette::testing
