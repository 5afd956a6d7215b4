// The bakery's art is not shipped: it arrives from the server the first time,
// survives a download cut halfway, and once in the cache the street opens and
// plays with no network at all.

#include <gtest/gtest.h>

#include "kitchens/bakery/bakery_play_fixture.h"
#include "shell/widgets/sprites.h"
#include "startup/bundle_fixture.h"
#include "startup/game_bundles.h"

namespace kalvette::testing {
namespace {

constexpr int kBakeryCity = 3;

class BakeryArtDownloadTest : public StreetArtTest {
 protected:
  BakeryArtDownloadTest() { city = kBakeryCity; }
};

TEST_F(BakeryArtDownloadTest, ADownloadCutHalfwayLeavesNoCacheAndTheRetryCompletes) {
  CutHalfwayThenRetry("waffleIron");
}

TEST_F(BakeryPlayTest, OnceCachedTheStreetOpensAndPlaysOffline) {
  StreetArtTest::CachedOnAnEarlierRun(kBakeryCity);
  PlayLevel(1, "131");
  EXPECT_EQ(kit::BundleSheet(Game::KitchenArtName(kBakeryCity)), Game::myBundle[kBakeryCity])
      << "the art was not read from the cache";
  // The kitchen plays: a tap on the batter bakes waffles.
  Tap("Appetizer_Raw");
  driver.Wait(12);
  EXPECT_TRUE(Kitchen().appetizerPlates[0]->Find("Appetizer0")->ActiveSelf()) << "no waffle came out of the iron";
}

}  // namespace
}  // namespace kalvette::testing
