/*
 * Drives the bundle controller against a sandbox server on the same machine and checks what a
 * download leaves behind: the cache file, the city's mark, the stored version and the loaded
 * sprites. A test puts bytes on the server with Serve, bends the replies with Faults, starts the
 * load and steps frames until a condition holds. Much of the outcome sits in static members of
 * Game and Global, so the fixture clears them around its tests. The two plain tests at the end
 * need neither server nor scene, and the one that touches shared state clears it itself.
 */
#include "bundle_fixture.h"
#include "platform/crypto.h"
#include "platform/sprite_renderer.h"
#include "sandbox/faults.h"
#include "startup/bundle_cache.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/stored.h"

namespace kalvette::testing {
namespace {

// Faults are set by request path, so this must match the place where Serve stores the bundle;
// under another path the fault would miss the download it is meant for.
const std::string kBundlePath = "/Kalvette/Bundles/" + Game::BundleFileName(StreetArtTest::kCity);

TEST_F(StreetArtTest, FirstVisitDownloadsCachesMarksAndShowsTheStreetsArt) {
  // The digest line carries a file name after the hex digits, so the check has to take the digits
  // alone.
  Serve(bundle, platform::Sha256Hex(platform::AsBytes(bundle)) + "  assetCity5\n");
  // An awning of the street names its sprite; it shows it once the bundle is in.
  platform::Node& awning = platform::SceneManager::ActiveScene()->CreateNode("Awning");
  awning.AddComponent<SpriteBundle>().spriteName = "Disc";
  auto& renderer = awning.AddComponent<platform::SpriteRenderer>();
  game->gameplayObject[kCity] = platform::Ref<platform::Node>(&awning);

  game->StartRoutine(game->LoadCityImages(kCity));
  // Both conditions are awaited, because the city may count as loaded before the awning has taken
  // its sprite.
  EXPECT_TRUE(RunUntil([&] { return Loaded() && renderer.sprite; }));

  EXPECT_EQ(platform::ToText(*platform::ReadFile(Cache())), bundle);
  EXPECT_FALSE(std::filesystem::exists(Cache().string() + ".part"));
  EXPECT_TRUE(Global::citiesDownloaded[kCity]);
  // With the stored version equal to the wanted one, the city stays off the list of outdated
  // bundles.
  EXPECT_EQ(Int::Read("bundleVersion4", 0), Global::bundleVersion[kCity]);
  EXPECT_EQ(renderer.sprite->name, "Disc");
  EXPECT_EQ(Game::spriteDict[kCity].size(), Game::myBundle[kCity]->All().size());
  EXPECT_EQ(Game::spriteAsset[kCity].size(), Game::spriteDict[kCity].size());

  // The next run reads the cache; the server is not asked (it would fail).
  Game::ResetRun();
  server->Faults().Set(kBundlePath, {.status = 500});
  game->StartRoutine(game->LoadCityImages(kCity));
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  // A request would have met the 500 and been counted, so zero shows that the art came from the
  // cache file.
  EXPECT_EQ(game->FailuresInARow(kCity), 0);
}

// Whatever arrives that is not the bundle, the cache stays empty and the city unmarked.
TEST_F(StreetArtTest, BadRepliesAreNeverCachedAsGood) {
  struct Case {
    const char* what;
    // Takes the fixture as a parameter, so the lambdas in the table need no captures.
    std::function<void(StreetArtTest&)> arrange;
  };
  const Case cases[] = {
      {"an error page with status 200",
       [](StreetArtTest& t) { t.Serve("<html><body>Service unavailable</body></html>"); }},
      {"a bundle cut short",
       [](StreetArtTest& t) {
         // No digest is served here, so the missing half has to be noticed without one.
         t.Serve(t.bundle);
         t.server->Faults().Set(kBundlePath, {.truncateBytes = t.bundle.size() / 2});
       }},
      {"a bundle that does not match its digest",
       [](StreetArtTest& t) { t.Serve(t.bundle, std::string(64, 'a') + "\n"); }},
      {"a digest that is no digest", [](StreetArtTest& t) { t.Serve(t.bundle, "<html>login first</html>"); }},
      {"a server error", [](StreetArtTest& t) { t.server->Faults().Set(kBundlePath, {.status = 503}); }},
      {"a dropped connection", [](StreetArtTest& t) { t.server->Faults().Set(kBundlePath, {.drop = true}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the cut from an earlier case would still apply, and a later case could fail for
    // the wrong reason.
    server->Faults().ClearAll();
    c.arrange(*this);
    game->StopLoadingBundle(kCity);
    game->StartLoadingBundle(kCity);
    EXPECT_TRUE(RunUntil([&] { return game->FailuresInARow(kCity) > 0; }));
    EXPECT_FALSE(std::filesystem::exists(Cache()));
    EXPECT_FALSE(std::filesystem::exists(Cache().string() + ".part"));
    EXPECT_FALSE(Global::citiesDownloaded[kCity]);
    EXPECT_FALSE(Game::myBundle[kCity]);
    // Stopping comes first so that no retry runs on into the next case; the count is then cleared,
    // or the next wait for a failure would end at once.
    game->StopLoadingBundle(kCity);
    game->ResetFailures(kCity);
  }
}

TEST_F(StreetArtTest, AFailedDownloadWaitsLongerEachTimeThenSucceeds) {
  // The good bundle is on the server all along and only the reply is spoilt, so clearing the fault
  // later is enough for success.
  server->Faults().Set(kBundlePath, {.status = 500});
  Serve(bundle);
  game->StartLoadingBundle(kCity);
  ASSERT_TRUE(RunUntil([&] { return game->FailuresInARow(kCity) == 1; }));
  EXPECT_TRUE(popup->retryText->node().ActiveSelf());  // the popup says it will try again
  // Nothing is asked again during the first wait...
  Frames(static_cast<int>(Game::kRetrySeconds[0] * 60) - 10);
  EXPECT_FALSE(Game::isLoadingRunning[kCity]);
  // ...then it tries again, fails again, and waits twice as long.
  ASSERT_TRUE(RunUntil([&] { return game->FailuresInARow(kCity) == 2; }));
  // The wait is counted at sixty frames a second, and the check comes ten frames early to stay
  // inside it: a wait of 5 s would be 300 frames, looked at after 290.
  Frames(static_cast<int>(Game::kRetrySeconds[1] * 60) - 10);
  EXPECT_FALSE(Game::isLoadingRunning[kCity]);
  server->Faults().ClearAll();
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_EQ(game->FailuresInARow(kCity), 0);
}

TEST_F(StreetArtTest, CancellingFromThePopupStopsTheDownloadAndItsRetries) {
  Serve(bundle);
  // The delay keeps the reply away long enough for the cancel to meet a request still under way.
  server->Faults().Set(kBundlePath, {.delayMs = 3000});
  game->StartRoutine(game->LoadCityImages(kCity));
  ASSERT_TRUE(RunUntil([&] { return Game::isLoadingRunning[kCity]; }));
  EXPECT_TRUE(popup->IsShown());
  popup->OnClickCancel();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(Game::isLoadingRunning[kCity]);
  // The request itself must be gone, not just the loading flag, so that no late reply can write
  // the cache.
  EXPECT_EQ(platform::Services::Http().InFlight(), 0);
  Frames(600);  // ten seconds: no retry comes
  EXPECT_FALSE(Game::isLoadingRunning[kCity]);
  EXPECT_FALSE(std::filesystem::exists(Cache()));
}

TEST_F(StreetArtTest, OfflineFirstVisitWaitsInTheOfflineFormAndStartsOnceConnected) {
  Serve(bundle);
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  game->StartRoutine(game->LoadCityImages(kCity));
  Frames(30);
  EXPECT_TRUE(popup->OfflineShown());
  EXPECT_FALSE(Game::isLoadingRunning[kCity]);
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_FALSE(popup->OfflineShown());
}

TEST_F(StreetArtTest, ADamagedCacheIsFetchedAgain) {
  Serve(bundle);
  // The mark and the version both say the cache is current, which leaves the file's content as the
  // one reason to download again.
  Global::citiesDownloaded[kCity] = true;
  Int::Write("bundleVersion4", Global::bundleVersion[kCity]);
  ASSERT_TRUE(platform::WriteFileAtomic(Cache(), std::string_view("PK\x03\x04 not really")));
  game->StartRoutine(game->LoadCityImages(kCity));
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_EQ(platform::ToText(*platform::ReadFile(Cache())), bundle);
}

// The title screen's update: an outdated bundle stays in use until the new one is in.
TEST_F(StreetArtTest, OutdatedBundlesAreReplacedOnlyByGoodOnes) {
  Global::citiesDownloaded[kCity] = true;
  // The stored 8 is behind the wanted 14, so the city is listed; the list puts a comma after the
  // number, even for a single city.
  Int::Write("bundleVersion4", 8);
  ASSERT_TRUE(platform::WriteFileAtomic(Cache(), bundle));
  EXPECT_EQ(Game::GetBundleToBeUpdated(), "4,");
  EXPECT_EQ(Game::GetNumberOfBundlesToBeUpdated(), 1);

  // The server cannot deliver: the player goes on with the old art, and the next start tries again.
  server->Faults().Set(kBundlePath, {.status = 500});
  // The counter must reach zero after a failed download as well, or the title screen's wait would
  // not end.
  Game::downloadCounter = 1;
  Global::noOfAssetBundleNeedsToBeUpdated = 1;
  game->CheckDownloading();
  EXPECT_TRUE(RunUntil([&] { return Game::downloadCounter < 1; }));
  EXPECT_TRUE(RunUntil([&] { return Loaded(); }));
  EXPECT_EQ(platform::ToText(*platform::ReadFile(Cache())), bundle);
  EXPECT_EQ(Int::Read("bundleVersion4", 0), 8);

  server->Faults().ClearAll();
  Serve(bundle);
  // The failed pass used the counter up, so it is set again before the second one.
  Game::downloadCounter = 1;
  game->CheckDownloading();
  EXPECT_TRUE(RunUntil([&] { return Game::downloadCounter < 1; }));
  EXPECT_EQ(Int::Read("bundleVersion4", 0), 14);
  EXPECT_EQ(Game::GetBundleToBeUpdated(), "");
  // Two passes ran but the city stands here once: the failed pass added nothing.
  EXPECT_EQ(Game::successfullyDownloadedBundleIDOnUpdate, "4,");
}

TEST(BundleVersions, NeverDownloadedCitiesAreNeverUpdatedAndAResetStoresTheWantedOnes) {
  platform::Services::Reset();
  Global::citiesDownloaded = {};
  Int::Write("bundleVersion3", 2);
  // Version 2 is outdated, yet the city is not counted until it is marked as downloaded.
  EXPECT_EQ(Game::GetNumberOfBundlesToBeUpdated(), 0);
  Global::citiesDownloaded[3] = true;
  EXPECT_EQ(Game::GetBundleToBeUpdated(), "3,");
  // Brings the stored version up to the wanted 8 without a download, so the same city no longer
  // counts as outdated.
  Game::SaveBundleVersionAfterReset();
  EXPECT_EQ(Game::bundleVersion[3], 8);
  EXPECT_EQ(Game::GetNumberOfBundlesToBeUpdated(), 0);
  Global::citiesDownloaded = {};
}

TEST(BundleDigest, OnlySixtyFourHexDigitsCount) {
  // Capitals are accepted but come back in lower case, the form Sha256Hex gives, so the two can be
  // compared as plain text.
  const std::string hex(64, 'A');
  EXPECT_EQ(ReadDigestText(hex), std::string(64, 'a'));
  EXPECT_EQ(ReadDigestText(hex + "  assetCity5\n"), std::string(64, 'a'));
  EXPECT_FALSE(ReadDigestText(hex.substr(1)));
  // 65 digits are refused rather than cut to 64, just as 63 are refused above.
  EXPECT_FALSE(ReadDigestText(hex + "b"));
  EXPECT_FALSE(ReadDigestText(std::string(63, 'a') + "g"));
  EXPECT_FALSE(ReadDigestText("<html></html>"));
}

}  // namespace
}  // namespace kalvette::testing
