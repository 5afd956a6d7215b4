// The Tex-Mex street's art is not shipped: it arrives from the server the first
// time, survives a download cut halfway, and once in the cache the street
// opens and plays with no network at all.

#include <gtest/gtest.h>

#include "kitchen/product_manager.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"
#include "level/game_manager.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "sandbox/server.h"
#include "shell/widgets/sprites.h"
#include "startup/bundle_fixture.h"
#include "startup/config_response.h"
#include "startup/game_bundles.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

// The subclass supplies only the city; the download, the cut and the retry are driven by steps
// inherited from StreetArtTest.
class TexMexArtDownloadTest : public StreetArtTest {
 protected:
  // Set in the constructor because gtest runs it before SetUp, so the city is already known there.
  TexMexArtDownloadTest() { city = kTexMexCity; }
};

TEST_F(TexMexArtDownloadTest, ADownloadCutHalfwayLeavesNoCacheAndTheRetryCompletes) {
  CutHalfwayThenRetry("plateSpot");
}

class TexMexOfflineTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so no level is played without the
    // balance document.
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }
};

TEST_F(TexMexOfflineTest, OnceCachedTheStreetOpensAndPlaysOffline) {
  // The cache has to be filled before the scene loads, since the street is then expected to open
  // from it.
  StreetArtTest::CachedOnAnEarlierRun(kTexMexCity);

  Global::cityID = kTexMexCity;
  Global::levelNumber = 3;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City3");
  driver.Frames(2);
  driver.Wait(1.2);
  // Replaced after the scene load but before the longer wait, by whose end the level must be
  // running; the single row matches maxCustomer of 1.
  LevelData::level = {{"0", "1", "120", "0", "40"}};
  LevelData::maxCustomer = 1;
  LevelData::levelTarget[0] = 5;
  driver.Wait(3.3);
  ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
      << "the level did not start";
  MaxiconKitchenManager* kitchen = MaxiconKitchenManager::instance();
  ASSERT_TRUE(kitchen);
  ASSERT_TRUE(driver.Find(kitchen->PlateStack())) << "the kitchen was not built";
  Tap(kitchen->PlateStack());
  // The tap should lay its plate on the first slab, whose first child carries the dish record;
  // canPutIngredients turns true once a plate lies there.
  auto* plate = kitchen->slab[0]->Child(0)->GetComponent<ProductManager>();
  EXPECT_TRUE(plate && plate->canPutIngredients) << "no plate was laid";
  EXPECT_EQ(kit::BundleSheet(kTexMexArt), Game::myBundle[kTexMexCity]) << "the art was not read from the cache";
}

}  // namespace
}  // namespace kalvette::testing
