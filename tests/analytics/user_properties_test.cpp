// The user properties kept as pending copies in the account's store, by the
// rule of each kind, as the launch sets them and the periodic check writes
// them again.

#include <gtest/gtest.h>

#include <memory>

#include "analytics/properties_manager.h"
#include "level/game_manager.h"
#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/stored_events.h"
#include "state/vx_data.h"

namespace kalvette::TopicsAndProperties {
namespace {

using Day = Constants::ChallengeModeDay;

// The two dates are a real Friday and the Monday after it, since the stored challenge day follows
// from the clock's date.
const platform::DateTime kFriday = platform::DateTime::Utc(2027, 1, 8, 10, 0, 0);
const platform::DateTime kMonday = platform::DateTime::Utc(2027, 1, 11, 10, 0, 0);

class UserProperties : public EngineTest {
 protected:
  // The clock is replaced before the scene loads, so that nothing started by the scene sees the
  // real date. The test keeps a shared pointer to it and can move the date later.
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::Reset();
    clock = std::make_shared<platform::FixedClock>(kFriday);
    platform::Services::SetClock(clock);
    Global::ResetCityArrays();
    LoadScene("Menu", [](platform::Scene&) {});
  }
  // The city arrays and the chosen challenge street are global and would carry over into the next
  // test; -1 stands for no street.
  void TearDown() override {
    Global::ResetCityArrays();
    Global::cityIDForEnableChallenge.Set(-1);
    EngineTest::TearDown();
    platform::Services::Reset();
  }
  // Runs game time until the condition holds, for at most the given seconds.
  bool After(double seconds, const std::function<bool()>& done) {
    // Counts 60 frames to a second, so 4 seconds are at most 240 frames. The condition is tested
    // before each frame, and no frame runs if it already holds.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  std::shared_ptr<platform::FixedClock> clock;
};

TEST_F(UserProperties, EachKindReadsItsMarkerAndAnythingOutOfRangeAsNoCopy) {
  const IntCopy level = DataManager::PlayerMaxAge_Property;
  level.Set(5);
  EXPECT_EQ(level.Get(), 5);
  level.Set(std::nullopt);
  EXPECT_FALSE(level.Get());
  // An absent whole number is stored as the marker -1 rather than by removing the key.
  EXPECT_EQ(VX_Data::GetInt(level.key), -1);

  const FloatCopy revenue = DataManager::PlayerTotalRevenue_Property;
  EXPECT_FALSE(revenue.Get()) << "a missing key is no copy";
  revenue.Set(0.5f);
  EXPECT_EQ(revenue.Get(), 0.5f);

  const TextCopy date = DataManager::PlayerLastActiveDate_Property;
  date.Set("0");
  EXPECT_FALSE(date.Get()) << "the marker text cannot be told from no copy";
  date.Set("2027-01-08");
  EXPECT_EQ(date.Get().value_or(""), "2027-01-08");

  const FlagCopy party = DataManager::PlayerStatPartyActive_Property;
  // Only 1 and 0 are flags; 2 and -1 are outside the range and read as no copy.
  for (auto [stored, read] :
       {std::pair{1, std::optional<bool>(true)}, {0, false}, {2, std::nullopt}, {-1, std::nullopt}}) {
    VX_Data::SetInt(party.key, stored);
    EXPECT_EQ(party.Get(), read) << stored;
  }
  party.Set(std::nullopt);
  // An absent flag does not survive a round trip: it is stored as 0, which reads back as false.
  EXPECT_EQ(VX_Data::GetInt(party.key), 0) << "an absent flag is written as false";

  const DayCopy day = DataManager::PlayerStartChallengeModeDay_Property;
  day.Set(Day::Sunday);
  // Sunday is stored as 2, the highest day number, so the 3 written next is out of range and reads
  // as no copy.
  EXPECT_EQ(VX_Data::GetInt(day.key), 2);
  VX_Data::SetInt(day.key, 3);
  EXPECT_FALSE(day.Get());
  day.Set(std::nullopt);
  EXPECT_EQ(VX_Data::GetInt(day.key), -1);
}

TEST_F(UserProperties, TheLaunchStoresThePlayersStateAndTheRecheckDropsTheRevenueFraction) {
  Global::latestLevelUnlocked[0] = 7;
  Global::cityIDForEnableChallenge.Set(1);
  Global::isChallengeEnabled[1] = true;
  Global::isChallangeUnlocked[1] = true;
  Global::starsAchievedPerChallangeLevel.fill(0);
  // Levels 15, 16 and 20 fall into street 1's range and 30 lies just past it. The expected
  // clearance of 3 therefore counts levels with stars, not the 6 stars they hold.
  for (int i : {15, 16, 20, 30}) Global::starsAchievedPerChallangeLevel[static_cast<std::size_t>(i)] = 2;
  Global::SaveChallangeStarsAchievedPerLevel();
  GameManager::SetTC(1234);
  GameManager::SetTG(56);

  PropertiesManager* properties = PropertiesManager::GetInstance();
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(PropertiesManager::GetInstance(), properties) << "one manager";
  properties->SetPlayerTotalRevenue(12.75f);
  // The coin wallet serves as the sign that the launch has stored its values; the checks below
  // rely on the others being written by then.
  ASSERT_TRUE(After(4, [] { return DataManager::PlayerWalletGc_Property.Get().has_value(); }));
  EXPECT_EQ(DataManager::PlayerWalletGc_Property.Get(), 1234);
  EXPECT_EQ(DataManager::PlayerWalletPc_Property.Get(), 56);
  // The property is one below the latest unlocked level: 7 unlocked gives 6.
  EXPECT_EQ(DataManager::PlayerStatPastaLevel_Property.Get(), 6);
  EXPECT_EQ(DataManager::PlayerStartChallengeModeActive_Property.Get(), true);
  EXPECT_EQ(DataManager::PlayerStartChallengeModeClearance_Property.Get(), 3) << "levels 15 to 29 are street 1's";
  EXPECT_EQ(DataManager::PlayerStartChallengeModeDay_Property.Get(), Day::Friday);
  EXPECT_EQ(DataManager::PlayerLastLaunchDate_Property.Get().value_or(""), Global::DateText(kFriday));
  EXPECT_EQ(DataManager::PlayerStatPartyActive_Property.Get(), false);
  EXPECT_EQ(DataManager::PlayerTotalRevenue_Property.Get(), 12.75f) << "not yet re-checked";
  // The periodic check writes the revenue again as a whole number, cutting 12.75 to 12.
  ASSERT_TRUE(After(5, [] { return DataManager::PlayerTotalRevenue_Property.Get() == 12.0f; }));

  // A new manager on a Monday leaves the stored day as the weekend left it.
  DataManager::PlayerStartChallengeModeDay_Property.Set(Day::Saturday);
  // Without this, GetInstance would hand back the same manager and the launch would not run again.
  // The clock is moved before the new one is made, so that its launch sees Monday.
  platform::Destroy(properties->node());
  Frames(1);
  clock->Set(kMonday);
  ASSERT_NE(PropertiesManager::GetInstance(), nullptr);
  // The launch date changes to Monday's text, which shows that the new launch has written its
  // properties. The two further frames give a wrong write of the day time to show.
  ASSERT_TRUE(After(
      4, [] { return DataManager::PlayerLastLaunchDate_Property.Get().value_or("") == Global::DateText(kMonday); }));
  Frames(2);
  EXPECT_EQ(DataManager::PlayerStartChallengeModeDay_Property.Get(), Day::Saturday);
}

TEST_F(UserProperties, OnlyAnUnsubscribeMarkerAsksForARequestAndMarkersStay) {
  TopicsManager* topics = TopicsManager::GetInstance();
  ASSERT_NE(topics, nullptr);
  ExtensionClass::UnsubscribeTopicLater("location_unlocked_3_texmex");
  ExtensionClass::SubscribeTopicLater(Constants::Topics::topic_ftue_incomplete);
  topics->CheckAllTheTopicsIfStoredInPlayerPrefs();
  // Two markers are stored but one request is counted: the subscribe marker asks for none.
  EXPECT_EQ(topics->unsubscribeRequests, 1);
  // The check leaves the marker at -1; the key goes away only through the explicit removal below.
  EXPECT_EQ(VX_Data::GetInt("location_unlocked_3_texmex"), -1);
  ExtensionClass::RemoveTopicFromPlayerPrefs("location_unlocked_3_texmex");
  EXPECT_FALSE(VX_Data::HasKey("location_unlocked_3_texmex"));
}

}  // namespace
}  // namespace kalvette::TopicsAndProperties
