// What the map and the missions ask of a street's descriptor: a street added
// with its own card and burst rows is shown and checked by them, with no city
// number anywhere in the shared code.

#include <gtest/gtest.h>

#include "app/all_streets.h"
#include "kitchen/planned_street.h"
#include "map/career_places.h"
#include "map/city_banner.h"
#include "map/level_map_scroll.h"
#include "map/map_tables.h"
#include "map/street_map_card.h"
#include "missions/burst_missions.h"
#include "missions/timed_checks.h"

namespace kalvette::testing {
namespace {

int quickServes = 0;

// A street of 30 levels crossed by balloon, with no banner, at city 3.
class ShortStreet : public PlannedStreet {
 public:
  ShortStreet() : PlannedStreet(3) {}
  const StreetMapCard* MapCard() const override {
    static constexpr StreetMapCard kCard = {
        .nameKey = "shortStreet", .levels = 30, .bannerSlot = false, .showsBanner = false, .balloon = true};
    return &kCard;
  }
  const std::vector<BurstMission>* Bursts() const override {
    static const std::vector<BurstMission> rows = {{"ServeTwoQuickly", 2, BurstKind::kWindow, LiveCount(quickServes)}};
    return &rows;
  }
};

class StreetMapCards : public ::testing::Test {
 protected:
  void SetUp() override { Street::RemoveAll(); }
  void TearDown() override { Street::RemoveAll(); }
};

TEST_F(StreetMapCards, AStreetsOwnCardAndRowsAreWhatTheMapAndMissionsGoBy) {
  Street::Add(std::make_unique<ShortStreet>());
  EXPECT_EQ(MapTables::NameKey(3), "shortStreet");
  EXPECT_EQ(MapTables::LevelsIn(3), 30);
  EXPECT_EQ(MapTables::MaxStars(3), 90);
  EXPECT_FLOAT_EQ(level_map_scroll::DesignedX(3, 29), -1807) << "its last level on the short run's last page";
  EXPECT_EQ(career_places::MarkerSize(3), glm::vec2(70, 50)) << "the balloon is taller than a truck";
  EXPECT_EQ(EnableCityBanner::SlotOf(3), -1);
  EXPECT_EQ(EnableCityBanner::SlotOf(4), 3) << "the slots skip a street with no banner";
  EXPECT_TRUE(TimedChecks::Known("ServeTwoQuickly"));

  // The city beside it has no card: a nameless street of a full board, driven by truck.
  EXPECT_EQ(MapTables::NameKey(4), "");
  EXPECT_EQ(MapTables::AnalyticsName(4), "");
  EXPECT_EQ(MapTables::LevelsIn(4), 40);
  EXPECT_FLOAT_EQ(level_map_scroll::DesignedX(4, 29), -1454);
  EXPECT_EQ(career_places::MarkerSize(4), glm::vec2(70, 30));
  EXPECT_EQ(MapTables::SaleStreet(), -1);
  EXPECT_TRUE(MapTables::ChallengeStreets().empty());

  Street::RemoveAll();
  EXPECT_FALSE(TimedChecks::Known("ServeTwoQuickly")) << "the rows leave with their street";
  EXPECT_EQ(MapTables::LevelsIn(3), 40);
}

TEST_F(StreetMapCards, TheGamesStreetsKeepTheirDifferences) {
  AllStreets streets;
  for (int city = 0; city < MapTables::kStreets; ++city) {
    SCOPED_TRACE(city);
    EXPECT_EQ(MapTables::LevelsIn(city), city == 14 ? 30 : 40);
    EXPECT_FALSE(MapTables::AnalyticsName(city).empty());
    ASSERT_NE(Street::At(city).Bursts(), nullptr);
    for (const BurstMission& row : *Street::At(city).Bursts()) EXPECT_TRUE(TimedChecks::Known(row.name)) << row.name;
  }
  EXPECT_TRUE(MapTables::Look(0).openFromStart);
  EXPECT_FALSE(MapTables::Look(1).openFromStart);
  EXPECT_EQ(MapTables::SaleStreet(), 6);
  EXPECT_EQ(MapTables::ChallengeStreets(), (std::vector<int>{0, 1, 6, 2, 3, 4, 5, 7, 8, 9, 10}));
  EXPECT_EQ(MapTables::Look(14).allLevelsKey, "onboarding106New");
  EXPECT_EQ(MapTables::Look(13).allLevelsKey, "onboarding106");
  // Sixteen banners skip the barbecue street; the space street's is never shown.
  EXPECT_EQ(EnableCityBanner::SlotOf(5), 5);
  EXPECT_EQ(EnableCityBanner::SlotOf(6), -1);
  EXPECT_EQ(EnableCityBanner::SlotOf(7), 6);
  EXPECT_EQ(EnableCityBanner::SlotOf(14), -1);
  EXPECT_EQ(EnableCityBanner::SlotOf(16), 15);
  EXPECT_EQ(career_places::MarkerSize(9), glm::vec2(70, 50));
  EXPECT_EQ(Street::At(9).QuestTextKey("questType4Desc4"), "questType4Desc5");
  EXPECT_EQ(Street::At(8).QuestTextKey("questType4Desc4"), "questType4Desc4");
  EXPECT_TRUE(Street::At(13).ExteriorPricesFromTables());
  EXPECT_FALSE(Street::At(12).ExteriorPricesFromTables());
}

}  // namespace
}  // namespace kalvette::testing
