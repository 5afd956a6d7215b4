#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "sandbox/stored_bundles.h"
#include "startup/bundle_cache.h"

namespace kalvette::testing {
namespace {

// The local storage serves what the build baked, with a digest the game accepts; a rebuilt
// bundle replaces both, and a missing one is reported rather than served stale.
TEST(StreetArtServing, TheStorageHoldsEachBuiltBundleWithItsDigest) {
  platform::testing::TempFolder folder;
  const std::filesystem::path built = folder / "sandwich.kvb";
  const std::filesystem::path served = folder / "files" / "Kalvette" / "Bundles" / "assetCity5";
  for (std::string_view content : {"first build", "second build"}) {
    ASSERT_TRUE(platform::WriteFileAtomic(built, content));
    ASSERT_TRUE(sandbox::StoreBundles(folder / "files", {{"Kalvette/Bundles/assetCity5", built}}));
    EXPECT_EQ(platform::ToText(*platform::ReadFile(served)), content);
    auto digest = ReadDigestText(platform::ToText(*platform::ReadFile(served.string() + ".sha256")));
    EXPECT_EQ(digest, platform::Sha256Hex(platform::AsBytes(content)));
  }
  EXPECT_FALSE(sandbox::StoreBundles(folder / "files", {{"Kalvette/Bundles/assetCity6", folder / "missing.kvb"}}));
}

}  // namespace
}  // namespace kalvette::testing
