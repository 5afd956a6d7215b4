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

// What the build baked for the street, the file the game serves and never reads itself.
std::string BakedTexMexArt() {
  auto built = platform::Resources::Find("bundles/streets/" + Game::StreetArtName(kTexMexCity) + ".kvb");
  if (!built) return {};
  return platform::ToText(*platform::ReadFile(*built));
}

class TexMexArtDownloadTest : public StreetArtTest {
 protected:
  TexMexArtDownloadTest() { city = kTexMexCity; }
};

TEST_F(TexMexArtDownloadTest, ADownloadCutHalfwayLeavesNoCacheAndTheRetryCompletes) {
  const std::string art = BakedTexMexArt();
  ASSERT_FALSE(art.empty()) << "the street's art was not baked";
  EXPECT_FALSE(platform::Resources::Find("bundles/texmex.kvb")) << "the street's art is still shipped";
  const std::string path = "/Kalvette/Bundles/" + Game::BundleFileName(kTexMexCity);
  Serve(art);
  server->Faults().Set(path, {.truncateBytes = art.size() / 2});

  game->StartRoutine(game->LoadCityImages(kTexMexCity));
  ASSERT_TRUE(RunUntil([&] { return game->FailuresInARow(kTexMexCity) > 0; }));
  EXPECT_FALSE(std::filesystem::exists(Cache()));
  EXPECT_FALSE(Global::citiesDownloaded[kTexMexCity]);
  EXPECT_FALSE(kit::BundleSheet(kTexMexArt)) << "the kitchen was handed half a bundle";

  server->Faults().Clear(path);
  ASSERT_TRUE(RunUntil([&] { return Loaded(); })) << "the retry did not complete";
  EXPECT_EQ(platform::ToText(*platform::ReadFile(Cache())), art);
  EXPECT_TRUE(Global::citiesDownloaded[kTexMexCity]);
  auto sheet = kit::BundleSheet(kTexMexArt);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet, Game::myBundle[kTexMexCity]);
  EXPECT_TRUE(sheet->Find("plateSpot")) << "the kitchen's pictures are not in the downloaded art";
}

class TexMexOfflineTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  }
};

TEST_F(TexMexOfflineTest, OnceCachedTheStreetOpensAndPlaysOffline) {
  // As a device that downloaded the art on an earlier run: only the cache file and the mark.
  kit::UseDownloadedSheet(kTexMexArt, nullptr);
  Game::ResetRun();
  const std::string art = BakedTexMexArt();
  ASSERT_FALSE(art.empty());
  std::filesystem::create_directories(VX_Data::GetMyPath());
  ASSERT_TRUE(platform::WriteFileAtomic(VX_Data::GetMyPath() / Game::BundleFileName(kTexMexCity), art));
  Global::citiesDownloaded[kTexMexCity] = true;

  Global::cityID = kTexMexCity;
  Global::levelNumber = 3;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City3");
  driver.Frames(2);
  driver.Wait(1.2);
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
  auto* plate = kitchen->slab[0]->Child(0)->GetComponent<ProductManager>();
  EXPECT_TRUE(plate && plate->canPutIngredients) << "no plate was laid";
  EXPECT_EQ(kit::BundleSheet(kTexMexArt), Game::myBundle[kTexMexCity]) << "the art was not read from the cache";
}

}  // namespace
}  // namespace kalvette::testing
