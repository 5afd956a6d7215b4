// The streets the tools play come from each street's own tool files: every
// street with a kitchen is played by the bot and by CI and pictured, and the campaign
// takes them in the order the city map opens them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "playtest/shots.h"
#include "playtest/street_play.h"
#include "state/global_tables.h"

namespace {

TEST(StreetPlay, EveryStreetWithAKitchenIsPlayedByTheBotAndByCiAndPictured) {
  const std::vector<int> kitchens = playtest::KitchenStreets();
  ASSERT_FALSE(kitchens.empty());
  EXPECT_EQ(playtest::PlayableStreets(), kitchens) << "a street with a kitchen and no bot recipes goes unplayed";
  EXPECT_EQ(playtest::PicturedStreets(), kitchens) << "a street with a kitchen and no pictures goes unseen";
  const std::vector<std::string> lines = playtest::CiLevelsLines();
  for (int city : kitchens) {
    SCOPED_TRACE("street " + std::to_string(city));
    const std::string street = "--street " + std::to_string(city) + " ";
    const auto runs = std::ranges::count_if(lines, [&](const std::string& l) { return l.starts_with(street); });
    const auto idle = std::ranges::count_if(
        lines, [&](const std::string& l) { return l.starts_with(street) && l.find(" --idle") != std::string::npos; });
    EXPECT_GE(runs, 2) << "CI plays some of its levels and an idle player";
    EXPECT_EQ(idle, 1);
  }
  for (const std::string& line : lines) EXPECT_TRUE(line.ends_with(" --check")) << line;
}

TEST(StreetPlay, TheCampaignTakesTheStreetsInTheOrderTheMapOpensThem) {
  const std::vector<int> streets = playtest::CampaignStreets();
  ASSERT_GE(streets.size(), 2u);
  const auto opensAt = [](int city) {
    return kalvette::Global::unlockCityExperienceLevel.at(static_cast<std::size_t>(city));
  };
  EXPECT_EQ(opensAt(streets.front()), 0) << "it starts where a new player starts";
  EXPECT_TRUE(std::ranges::is_sorted(streets, {}, opensAt));
  for (int city : playtest::PlayableStreets()) {
    const bool played = std::ranges::find(streets, city) != streets.end();
    EXPECT_EQ(played, playtest::PlayOf(city)->campaign && opensAt(city) < 1000) << "street " << city;
  }
}

TEST(StreetPlay, TheCampaignSkipsAStreetLiveOperationsSwitchOff) {
  // The ramen street's switch off moves its opening level out of reach.
  constexpr int kRamen = 15;
  int& opensAt = kalvette::Global::unlockCityExperienceLevel[static_cast<std::size_t>(kRamen)];
  const int before = opensAt;
  ASSERT_TRUE(playtest::PlayOf(kRamen) && playtest::PlayOf(kRamen)->campaign);
  opensAt = 2000;
  const std::vector<int> off = playtest::CampaignStreets();
  opensAt = 36;
  const std::vector<int> on = playtest::CampaignStreets();
  opensAt = before;
  EXPECT_EQ(std::ranges::count(off, kRamen), 0);
  EXPECT_EQ(std::ranges::count(on, kRamen), 1);
}

}  // namespace
