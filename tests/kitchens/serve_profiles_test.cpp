// Every street reports its served customers and its tips to the achievements
// (the first served customer also feeds the daily quests).

#include <gtest/gtest.h>

#include <algorithm>

#include "kitchen/serve_profile.h"
#include "kitchen/street.h"
#include "kitchens/street_play_fixture.h"

namespace kalvette::testing {
namespace {

class ServeProfiles : public StreetPlayTest {};

TEST_F(ServeProfiles, EveryStreetReportsServedCustomersAndTips) {
  for (int city : {0, 1, 2, 3, 6}) {
    const Street* street = Street::Of(city);
    ASSERT_TRUE(street) << "city " << city;
    const ServeProfile& serves = street->Serves();
    for (int served : {8, 12, 15})
      EXPECT_TRUE(std::ranges::count(serves.servedAchievements, served)) << "city " << city << ", " << served;
    for (int tip : {3, 10, 27})
      EXPECT_TRUE(std::ranges::count(serves.tipAchievements, tip)) << "city " << city << ", " << tip;
  }
}

}  // namespace
}  // namespace kalvette::testing
