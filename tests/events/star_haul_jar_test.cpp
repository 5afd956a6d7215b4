// The star haul's jars: which band a jar count fills and how far, by the
// milestones claimed, and where the result jar's riding star sits.

#include "events/star_collect_event_system.h"
#include "save/pending_feature_values.h"
#include "state/state_fixture.h"

namespace kalvette::testing {
namespace {

namespace pending = save::pending;

class StarHaulJarTest : public StateTest {
 protected:
  void SetUp() override {
    StarCollectEventSystem::ResetRunStatics();
    StarCollectEventSystem::starsRequired = {3, 6, 9};  // variant A
  }
  void TearDown() override { StarCollectEventSystem::ResetRunStatics(); }
  void Claimed(int milestones) {
    pending::Milestone1RewardCollected.Set(milestones >= 1);
    pending::Milestone2RewardCollected.Set(milestones >= 2);
    pending::Milestone3RewardCollected.Set(milestones >= 3);
  }
};

TEST_F(StarHaulJarTest, EachJarFillsItsBandByTheMilestonesClaimed) {
  struct Case {
    int stars, claimed;
    std::optional<float> menu;
    std::optional<int> resultLabel;
    float resultFill;
  };
  const Case cases[] = {
      {2, 0, 2.f / 3, 3, 2.f / 3},
      {3, 0, 1.f, 3, 1.f},  // a full band: the menu jar shows it empty, ready for the next
      // Past a mark while it waits to be claimed: the menu jar is left as it is, the result jar counts toward the
      // next mark (not "5 / 3")
      {5, 0, std::nullopt, 6, 2.f / 3},
      {7, 1, std::nullopt, 9, 1.f / 3},
      {4, 1, 1.f / 3, 6, 1.f / 3},  // after the claim, (4 - 3) / (6 - 3)
      {8, 2, 2.f / 3, 9, 2.f / 3},
      {9, 3, 1.f, {}, 0},  // every mark claimed: the result jar has no band left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stars << " stars, " << c.claimed << " claimed");
    Claimed(c.claimed);
    const std::optional<float> menu = StarCollectEventSystem::MenuJarFill(c.stars);
    ASSERT_EQ(menu.has_value(), c.menu.has_value());
    if (menu) EXPECT_FLOAT_EQ(*menu, *c.menu);
    const auto result = StarCollectEventSystem::ResultJarFill(c.stars);
    ASSERT_EQ(result.has_value(), c.resultLabel.has_value());
    if (result) {
      EXPECT_EQ(result->label, *c.resultLabel);
      EXPECT_FLOAT_EQ(result->fill, c.resultFill);
    }
  }
}

TEST_F(StarHaulJarTest, TheRidingStarTakesTheNearestTwentiethAndHidesWhenFull) {
  EXPECT_EQ(StarCollectEventSystem::RidingAnchor(0.5f), 9);
  EXPECT_EQ(StarCollectEventSystem::RidingAnchor(0.02f), 0);
  EXPECT_EQ(StarCollectEventSystem::RidingAnchor(0.f), 0);
  EXPECT_EQ(StarCollectEventSystem::RidingAnchor(1.f), -1);
  EXPECT_EQ(StarCollectEventSystem::JarTimerText((3 * 24 + 5) * 3600.0 + 59), "3d 5h");
  EXPECT_EQ(StarCollectEventSystem::JarTimerText(-4), "0d 0h");
}

}  // namespace
}  // namespace kalvette::testing
