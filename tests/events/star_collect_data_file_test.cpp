// The star collection's data file: a version counts only once its file is kept and reads.

#include <filesystem>

#include "events/star_collect_data_file.h"
#include "state/state_fixture.h"
#include "state/stored_events.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

// Variant A's third reward is a fraction and variant C's fourth is not a number; the document must
// still load with both.
constexpr std::string_view kGood = R"({
  "StarCollect_VarientA": [{"GemsReward": "5"}, {"GemsReward": "10"}, {"GemsReward": "7.5"}],
  "StarCollect_VarientB": [{"GemsReward": "6"}, {"GemsReward": "12"}, {"GemsReward": "20"}],
  "StarCollect_VarientC": [{"GemsReward": "8"}, {"GemsReward": "16"}, {"GemsReward": "30"}, {"GemsReward": "x"}]
})";

class StarCollectDataFileTest : public StateTest {
 protected:
  // The data file is kept in this directory, so it is made before a test stores anything.
  void SetUp() override { std::filesystem::create_directories(VX_Data::GetMyPath()); }
};

TEST_F(StarCollectDataFileTest, AVersionCountsOnlyOnceItsFileIsKeptAndReads) {
  Global::starCollectEventFileVersion.Set(3);
  EXPECT_FALSE(LoadStarCollectData()) << "nothing fetched yet";

  // Empty text, cut-off JSON, a list without rows, and a reward given as a bare number instead of
  // a quoted one.
  const std::string_view bad[] = {"", "{", R"({"StarCollect_VarientA": []})",
                                  R"({"StarCollect_VarientA": [{"GemsReward": 5}]})"};
  for (std::string_view text : bad) {
    EXPECT_FALSE(StoreStarCollectData(text)) << text;
    // Still -1 after each refusal, so no bad text has claimed version 3.
    EXPECT_EQ(Global::starCollectEventFileVersion_Saved.Get(), -1) << "not marked present: " << text;
  }
  EXPECT_FALSE(LoadStarCollectData());

  ASSERT_TRUE(StoreStarCollectData(kGood));
  EXPECT_EQ(Global::starCollectEventFileVersion_Saved.Get(), 3);
  std::optional<StarCollectDocument> loaded = LoadStarCollectData();
  ASSERT_TRUE(loaded);
  // The first index is the variant, A to C as 0 to 2, and the second the row.
  EXPECT_EQ(loaded->gems[0][2], 7.5);
  EXPECT_EQ(loaded->gems[2][0], 8) << "rows past the third are not read";

  std::filesystem::remove(VX_Data::GetMyPath() / "EventData.txt");
  EXPECT_FALSE(LoadStarCollectData()) << "the version's file is gone: it is fetched again";

  // Storing again puts the file back, so the load below can fail only because version 4 is wanted
  // while 3 is kept.
  ASSERT_TRUE(StoreStarCollectData(kGood));
  Global::starCollectEventFileVersion.Set(4);
  EXPECT_FALSE(LoadStarCollectData()) << "a newer version is asked for";
}

}  // namespace
}  // namespace kalvette::testing
