// The stand-in's pictures cut from the welfare art: with the memo on, a second
// fill writes the very files the first encoded, and a rebuilt bundle is cut again.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/temp_folder.h"
#include "sandbox/cut_pictures.h"

namespace sandbox {
namespace {

class CutPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = platform::Resources::Find("bundles/welfare.kvb");
    ASSERT_TRUE(built) << "the welfare art was not built";
    bundle = folder / "welfare.kvb";
    std::filesystem::copy_file(*built, bundle);
    cut_memo::SetEnabled(true);
  }
  void TearDown() override { cut_memo::SetEnabled(false); }

  std::vector<PictureCut> Cuts(const std::string& into) {
    std::filesystem::create_directories(folder / into);
    return {{"WelfareMonthBackground", folder / into / "a.png"}, {"WelfareSignDay7Signed", folder / into / "b.png"}};
  }

  platform::testing::TempFolder folder;
  std::filesystem::path bundle;
};

TEST_F(CutPicturesTest, ASecondFillWritesTheFilesTheFirstEncoded) {
  ASSERT_TRUE(StoreCutPictures(bundle, Cuts("first")));
  ASSERT_TRUE(StoreCutPictures(bundle, Cuts("second")));
  for (const char* name : {"a.png", "b.png"}) {
    auto first = platform::ReadFile(folder / "first" / name);
    ASSERT_TRUE(first && first->size() > 100) << name;
    EXPECT_EQ(platform::ReadFile(folder / "second" / name), first) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "second" / (std::string(name) + ".part")));
  }
}

TEST_F(CutPicturesTest, ARebuiltBundleIsReadAgain) {
  ASSERT_TRUE(StoreCutPictures(bundle, Cuts("first")));
  // The art rebuilt, here into something that is no bundle at all: the kept pictures are not its.
  {
    std::ofstream(bundle, std::ios::trunc) << "not a bundle";
  }
  std::filesystem::last_write_time(bundle, std::filesystem::last_write_time(bundle) + std::chrono::seconds(5));
  EXPECT_FALSE(StoreCutPictures(bundle, Cuts("second")));
  EXPECT_FALSE(std::filesystem::exists(folder / "second" / "a.png"));
}

}  // namespace
}  // namespace sandbox
