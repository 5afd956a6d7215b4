// The truck's exterior items: stored records, installs on the local clock,
// and the purchases that start and finish them.

#include <string>

#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_upgrades.h"
#include "upgrade_fixture.h"

namespace kalvette_test {
namespace {

using kalvette::InteriorUpgrade;
using kalvette::UpgradeManager;
using platform::TimeSpan;
namespace Global = kalvette::Global;

// Puts exterior items into a chosen install state, moves a fixed clock and checks what the install
// watcher and the purchase calls make of it. An install is a row's level, started flag and start
// date, kept both in the static table and as a stored record that the next Parse reads back. Time
// has two sources here: clock->Advance moves the date that installs are measured against, while
// Seconds runs frames so that the watcher gets to look. Watchers begin with a scene, so the tests
// set up the installs and the current street before loading one.
class ExteriorTest : public UpgradeTest {
 protected:
  platform::DateTime Now() const { return clock->LocalNow(); }
  // Marks the item installing since `ago` before now, at `level`, as a stored record.
  void Installing(int city, int item, int level, TimeSpan ago) {
    // Exterior points at the live row, so the edits take effect in the table at once;
    // SaveSingleObject then brings the stored record into line with it.
    InteriorUpgrade& row = *UpgradeManager::Exterior(city, item);
    row.upgradeLevel = level;
    row.isUpgradeStarted = true;
    row.startDate = Global::DateText(Now() - ago);
    UpgradeManager::SaveSingleObject(city, item);
  }
  // Looked up afresh on each call, because a reference kept across ForgetCatalogue would point
  // into a cleared table.
  static const InteriorUpgrade& Row(int city, int item) { return *UpgradeManager::Exterior(city, item); }
  // Counts the watcher's looks at each install.
  void CountTicks(const kalvette::UpgradeManager& owner) {
    UpgradeManager::installTicked.Add(owner, [this](int, int, const kalvette::InstallState&) { ++ticks; });
  }
  int ticks = 0;
};

// The time needed is the install_time entry of the next level. From level 2 that is 1560 minutes,
// so 25 hours in leaves one hour and a progress of 25/26. Whole seconds count: 1799.5 of 1800
// seconds shows as 1799/1800, yet is already done. Overdue time is not clamped: 2880 minutes of 30
// give a progress of 96, and the -2850 minutes left put a sign on both hours and minutes.
TEST_F(ExteriorTest, AnInstallShowsItsTimeLeftAndCompletesOnce) {
  Parse();
  const struct {
    int level;
    TimeSpan ago;
    TimeSpan since;  // the clock moves on after the start is stored (to the whole second)
    const char* timer;
    float progress;
    bool done;
  } cases[] = {
      {2, TimeSpan(0, 25, 0, 0), {}, "01:00:00", 25.0f / 26, false},                             // 26 hours to install
      {0, TimeSpan(0, 0, 29, 59), TimeSpan(0, 0, 0, 0, 500), "00:00:00", 1799.0f / 1800, true},  // half a second left
      {0, TimeSpan(2, 0, 0, 0), {}, "-47:-30:00", 96.0f, true},                                  // two days overdue
  };
  for (const auto& c : cases) {
    Installing(0, 0, c.level, c.ago);
    // The half second is added after storing because the date text would drop it; it is taken off
    // again so that the next case starts on a whole second.
    clock->Advance(c.since);
    const auto state = UpgradeManager::InstallStatus(Row(0, 0));
    clock->Advance(-c.since);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->timerText, c.timer);
    EXPECT_FLOAT_EQ(state->progress, c.progress);
    EXPECT_EQ(state->done, c.done);
  }
  // The overdue one completes at the first look of a new scene's watcher, one level up.
  UpgradeManager& watcher = LoadWatcherScene();
  EXPECT_TRUE(watcher.IsWatching(0, 0));
  Seconds(1);
  EXPECT_EQ(Row(0, 0).upgradeLevel, 1);
  EXPECT_FALSE(Row(0, 0).isUpgradeStarted);
  EXPECT_EQ(Row(0, 0).startDate, "");
  EXPECT_FALSE(watcher.IsWatching(0, 0));
  // Two days would cover the 60 minutes of the next level as well, but one install raises the
  // level once and nothing starts the next.
  Seconds(1);
  EXPECT_EQ(Row(0, 0).upgradeLevel, 1);
  Restart();
  // With the tables gone, the level 1 below can only come from the reopened store.
  ForgetCatalogue();
  Parse();
  EXPECT_EQ(Row(0, 0).upgradeLevel, 1);
}

TEST_F(ExteriorTest, OneWatcherPerItemAndOnlyInStreetsThePlayerOwns) {
  Parse();
  Installing(0, 1, 0, TimeSpan(0, 0, 1, 0));
  Installing(13, 0, 0, TimeSpan(0, 0, 1, 0));
  UpgradeManager& watcher = LoadWatcherScene();
  CountTicks(watcher);
  // The scene already watches this item. Each extra StartTimer must leave that single watch in
  // place, or the count below would be a multiple of 5.
  watcher.StartTimer(0, 1);
  watcher.StartTimer(0, 1);
  Seconds(1);
  EXPECT_EQ(ticks, 5);  // five looks a second at the one install

  Global::cityID = 13;  // not unlocked
  UpgradeManager& locked = LoadWatcherScene();
  EXPECT_FALSE(locked.IsWatching(13, 0));
  // This stored flag is what unlocks street 13; the next scene's watcher then takes up the install
  // that the locked one passed over.
  kalvette::VX_Data::SetInt("CUL13", 1);
  EXPECT_TRUE(LoadWatcherScene().IsWatching(13, 0));
}

TEST_F(ExteriorTest, ThePizzaStreetsInstallsRunOnWhileItIsLocked) {
  json document = Document();
  // The default document has no exterior rows for slots 1 and 2, so Installing would have no row
  // to write to without these sections.
  document["Pizza_ExteriorUpgrades"] = json::array({Exterior(0)});
  document["Mexican_ExteriorUpgrades"] = json::array({Exterior(0)});
  Parse(document);
  Installing(1, 0, 0, TimeSpan(0, 0, 1, 0));
  Installing(2, 0, 0, TimeSpan(0, 0, 1, 0));
  Global::cityID = 1;
  EXPECT_TRUE(LoadWatcherScene().IsWatching(1, 0));
  Global::cityID = 2;
  EXPECT_FALSE(LoadWatcherScene().IsWatching(2, 0)) << "another locked street waits until it is bought";
}

TEST_F(ExteriorTest, AClockSetBackOrAnUnusableStartDateRestartsTheInstall) {
  Parse();
  const char* starts[] = {"", "not a date", "2027-01-09 12:00:00"};  // the last lies ahead of the clock
  for (const char* start : starts) {
    InteriorUpgrade& row = *UpgradeManager::Exterior(0, 0);
    row = Row(0, 0);
    // The previous pass ended at level 1, so the level goes back to 0 to make the 30 minute
    // install apply again.
    row.upgradeLevel = 0;
    row.isUpgradeStarted = true;
    row.startDate = start;
    LoadWatcherScene();
    Seconds(1);
    // The watcher replaces an unusable date with the present time, so the full 1800 seconds are
    // left. The last date is nearly two days ahead, and the half hour added in each pass does not
    // catch up with it.
    EXPECT_EQ(Row(0, 0).startDate, Global::DateText(Now())) << start;
    EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 0), 30 * 60) << start;
    clock->Advance(TimeSpan(0, 0, 30, 0));
    Seconds(1);
    EXPECT_EQ(Row(0, 0).upgradeLevel, 1) << start;
  }
}

TEST_F(ExteriorTest, ADamagedRecordKeepsWhatCanStillBeRead) {
  Parse();
  const std::string whole = kalvette::InteriorUpgradeToJson(Row(0, 0));
  std::string installing = whole;
  // The lengths 16, 24 and 14 are those of the searched texts. They depend on the record being
  // written without blanks; if a text is not found, replace throws instead of leaving the record
  // unchanged.
  installing.replace(installing.find("\"upgradeLevel\":0"), 16, "\"upgradeLevel\":2");
  installing.replace(installing.find("\"isUpgradeStarted\":false"), 24, "\"isUpgradeStarted\":true");
  installing.replace(installing.find("\"startDate\":\"\""), 14, "\"startDate\":\"2027-01-07 13:00:00\"");
  const struct {
    const char* what;
    std::string text;
    int level;
    bool started;
  } cases[] = {
      {"cut short", installing.substr(0, installing.size() - 20), 2, true},
      {"a field of the wrong kind", R"({"upgradeLevel":"2","maxUpgradeLevel":3})", 0, false},
      {"lists too short", R"({"upgradeLevel":2,"installTime":[0,1],"speedUpCostGems":[]})", 2, false},
      {"a level past the maximum", R"({"upgradeLevel":9,"maxUpgradeLevel":3})", 3, false},
      {"not a record at all", "\x01garbage", 0, false},
  };
  for (const auto& c : cases) {
    // The record of item 0 in street 0 has this key, while the tapas street's uses the exterior_
    // form with street and item number. Parse lays the record over the document's row.
    kalvette::VX_Data::SetString("interior0", c.text);
    Parse();
    EXPECT_EQ(Row(0, 0).upgradeLevel, c.level) << c.what;
    EXPECT_EQ(Row(0, 0).isUpgradeStarted, c.started) << c.what;
    EXPECT_EQ(Row(0, 0).installTime.size(), 4u) << c.what;  // the missing entries come from the document
    EXPECT_EQ(Row(0, 0).speedUpCostGems.size(), 4u) << c.what;
  }
}

TEST_F(ExteriorTest, StoredRecordsKeepTheirValuesButTheTapasStreetsCoinCosts) {
  Parse();
  json changed = Document();
  changed["ExteriorUpgrades"][0] = Exterior(0, "0,1,1,1");
  changed["ExteriorUpgrades"][0]["install_time"] = "0,1,1,1";
  changed["TapasStreet_ExteriorUpgrades"][0] = Exterior(0, "0,2,2,2");
  changed["TapasStreet_ExteriorUpgrades"][0]["install_time"] = "0,2,2,2";
  Parse(changed);
  // The first Parse left records behind, and these win over the changed document. Only the tapas
  // street's coin costs are taken anew, while its install time stays at 30.
  EXPECT_EQ(Row(0, 0).upgradeCostCoins, (std::vector<int>{0, 500, 900, 1500}));
  EXPECT_EQ(Row(0, 0).installTime[1], 30.0f);
  EXPECT_EQ(Row(13, 0).upgradeCostCoins, (std::vector<int>{0, 2, 2, 2}));
  EXPECT_EQ(Row(13, 0).installTime[1], 30.0f);
  // The new costs are also written back to the record, not just to the table.
  EXPECT_NE(kalvette::VX_Data::GetString("exterior_130").find("\"upgradeCostCoins\":[0,2,2,2]"), std::string::npos);
}

TEST_F(ExteriorTest, PurchasesStartFinishAndSpeedUpInstalls) {
  Parse();
  UpgradeManager& watcher = LoadWatcherScene();
  std::vector<bool> done;
  UpgradeManager::installDone.Add(watcher, [&](int, int, bool gems) { done.push_back(gems); });
  EXPECT_EQ(UpgradeManager::NextExteriorPrice(0, 1)->coins, 500);
  // There is a gem price only while an install runs; the coin price is the reverse and disappears
  // once one has started.
  EXPECT_FALSE(UpgradeManager::InstantInstallGems(0, 1));
  ASSERT_TRUE(UpgradeManager::StartExteriorInstall(0, 1));
  EXPECT_FALSE(UpgradeManager::StartExteriorInstall(0, 1));  // one install at a time
  EXPECT_FALSE(UpgradeManager::NextExteriorPrice(0, 1));
  EXPECT_TRUE(watcher.IsWatching(0, 1));
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), 1800);

  EXPECT_TRUE(UpgradeManager::SpeedUpInstall(0, 1));  // the advertisement takes half off
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), 900);

  // The price comes from the speed_boost list at the level being installed, here entry 1.
  EXPECT_EQ(UpgradeManager::InstantInstallGems(0, 1), 5);
  EXPECT_TRUE(UpgradeManager::FinishInstallNow(0, 1));
  EXPECT_FALSE(UpgradeManager::FinishInstallNow(0, 1));
  Seconds(1);  // the watcher finds nothing left to complete
  EXPECT_EQ(Row(0, 1).upgradeLevel, 1);
  // One entry, marked as paid with gems: the watcher's look afterwards does not announce the same
  // install again.
  EXPECT_EQ(done, (std::vector<bool>{true}));
  EXPECT_EQ(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), -1);
}

TEST_F(ExteriorTest, TheNotificationWaitsForTheEarliestInstall) {
  Parse();
  Installing(0, 0, 0, TimeSpan(0, 0, 20, 0));  // 600 s left
  Installing(0, 1, 0, TimeSpan(0, 0, 25, 0));  // 300 s left
  // Zero stands for no time set, so the earliest install's 300 is taken; the 120 set further down
  // is sooner than 300 and stays.
  Global::upgradeNotificationTime.Set(0);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime.Get(), 300);
  EXPECT_EQ(Global::noOfItemsForNotification, 2);
  Global::upgradeNotificationTime.Set(120);
  UpgradeManager::CalculateUpgradeNotificationTime();
  EXPECT_EQ(Global::upgradeNotificationTime.Get(), 120);
  Installing(0, 1, 0, TimeSpan(36500, 0, 0, 0));  // a century overdue: more seconds than an int holds
  // About 3.15 billion seconds overdue. Wrapped into 32 bits, that would come out as a positive
  // 1,141,369,096 and look like time left.
  EXPECT_LT(UpgradeManager::CalculateUpgradeRemainingTime(0, 1), 0);
}

TEST_F(ExteriorTest, AResetTakesEveryItemBackToTheStart) {
  Parse();
  Installing(0, 0, 2, TimeSpan(0, 0, 1, 0));
  Installing(13, 0, 1, TimeSpan(0, 0, 1, 0));
  UpgradeManager::ResetObject();
  EXPECT_EQ(kalvette::VX_Data::GetString("exterior_130"), "");
  // Saving straight after the reset shows that the rows in memory were reset too; otherwise this
  // would store the old levels again for Parse to read.
  UpgradeManager::SaveObject();
  Parse();
  EXPECT_EQ(Row(0, 0).upgradeLevel, 0);
  EXPECT_FALSE(Row(13, 0).isUpgradeStarted);
}

}  // namespace
}  // namespace kalvette_test
