/*
 * Checks how the game keeps time: the clock taken at start, the end of the weekly challenge, the
 * session records and the texts that hold dates and lengths. The fixture loads a scene with a
 * SessionHandler on a fixed clock, with the network off, so a start takes the device's time unless
 * a test says otherwise. Two things move time here: Frames advances the handler's own fields,
 * while the fixed clock moves only when a test calls Advance. Handler state is partly static, so
 * it is reset before and after each fixture test. The plain tests at the end work on the record
 * and parsing code alone.
 */
#include <gtest/gtest.h>

#include "platform/app_events.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/connectivity.h"
#include "shell/menu_system.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// A Thursday noon, UTC, seen from a zone two hours ahead.
const DateTime kNow = DateTime::Utc(2027, 1, 7, 12);
// The arguments are days, hours, minutes and seconds, so the device's local time at kNow reads
// 2027-01-07 14:00:00.
const TimeSpan kZone(0, 2, 0, 0);

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    // The clock has to be in place before the scene loads, because the session start is noted from
    // it; the session tests expect 14:00:00 local time there.
    clock = std::make_shared<platform::FixedClock>(kNow, kZone);
    platform::Services::SetClock(clock);
    VX_Data::UseAnonymousAccount();
    VX_Data::ResetChildList();
    SessionHandler::ResetRunStatics();
    MenuSystem::isOnlinePlayer = true;
    Connectivity::SetReachability(NetworkReachability::NotReachable);
    platform::SceneManager::Register("Clock", [this](platform::Scene& scene) {
      handler = &scene.CreateNode("SessionHandler").AddComponent<SessionHandler>();
    });
    platform::SceneManager::Load("Clock");
    Frames(2);  // loaded, then started
  }
  void TearDown() override {
    EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
    platform::World::Reset();
    SessionHandler::ResetRunStatics();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);  // as a new start has it
    // Once the handler has started, the print level stands at warnings or above; it is put back
    // here so that later tests print their information lines again.
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Step();
  }
  // Hands over as the splash does, and lets the clock take its start.
  void HandOver() {
    // The routine is started while canGetTimeFromServer is still false, so it must idle through
    // three frames without a clock base; once the flag is set, one more frame is enough. Calling
    // this with the flag already set would fail the check in the middle.
    handler->StartRoutine(handler->GetServerTime());
    Frames(3);
    EXPECT_FALSE(handler->HasClockBase()) << "the clock must wait for the splash";
    SessionHandler::canGetTimeFromServer = true;
    Frames(1);
  }

  std::shared_ptr<platform::FixedClock> clock;
  SessionHandler* handler = nullptr;
};

TEST_F(ClockTest, TheRawFieldsStartAtTheDevicesTimeAndFollowRealTimeAtAnyTimeScale) {
  EXPECT_TRUE(handler->currentTimeFromServer.IsUnset());
  HandOver();
  ASSERT_TRUE(handler->HasClockBase());
  EXPECT_EQ(handler->currentTimeFromServer, kNow + kZone);
  // One field holds local time and the other UTC, so they stay two hours apart here.
  EXPECT_EQ(handler->currentTimeFromServerUTC, kNow);

  struct Step {
    double timeScale;
    int frames;
    // Counted from the hand-over, not from the step before.
    int secondsLater;
  };
  // Two seconds of play, three paused, one at double speed: six seconds of the wall.
  const Step steps[] = {{1, 120, 2}, {0, 180, 5}, {2, 60, 6}};
  // At sixty frames a second the steps add 2, 3 and 1 seconds, giving 2, 5 and 6. Time that
  // followed the scale would instead read 2, 2 and 4.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.timeScale);
    platform::Time::SetTimeScale(s.timeScale);
    Frames(s.frames);
    EXPECT_EQ(handler->currentTimeFromServer, kNow + kZone + TimeSpan(0, 0, 0, s.secondsLater));
    EXPECT_EQ(handler->currentTimeFromServerUTC, kNow + TimeSpan(0, 0, 0, s.secondsLater));
    EXPECT_EQ(handler->currentTimeFromServerViaTimestamp, handler->currentTimeFromServer);
  }
  // The game clock itself stays the device's local time.
  clock->Advance(TimeSpan(0, 1, 0, 0));
  // The frames above moved the handler's fields by six seconds but left the fixed clock alone, so
  // only the added hour shows here.
  EXPECT_EQ(SessionHandler::CurrentTimeFromServer(), kNow + kZone + TimeSpan(0, 1, 0, 0));
}

TEST_F(ClockTest, TheOnlineStartNeedsANetworkAndASuccessfulLastCheck) {
  struct Case {
    NetworkReachability network;
    bool lastCheckOk;
    bool online;
  };
  const Case cases[] = {
      {NetworkReachability::ReachableViaLocalAreaNetwork, true, true},
      {NetworkReachability::ReachableViaLocalAreaNetwork, false, false},
      {NetworkReachability::NotReachable, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.online);
    Connectivity::SetReachability(c.network);
    MenuSystem::isOnlinePlayer = c.lastCheckOk;
    // Set before the routine starts, so these cases skip the wait for the splash that HandOver
    // checks.
    SessionHandler::canGetTimeFromServer = true;
    handler->StartRoutine(handler->GetServerTime());
    Frames(2);
    EXPECT_EQ(SessionHandler::isRunning, c.online);
    // Only the offline start makes the store's configuration (the splash waits for it).
    EXPECT_EQ(ServerIAPHandler::Instance() != nullptr, !c.online);
    // Removed at once, so that the next case finds no store left over and an offline start has to
    // make its own.
    if (ServerIAPHandler* store = ServerIAPHandler::Instance()) platform::DestroyImmediate(store->node());
    EXPECT_TRUE(handler->HasClockBase());
  }
}

TEST_F(ClockTest, TheOfflineStartAfterASettingsRefreshRestoresTheTimeScale) {
  // The state a refresh from the settings leaves behind: the flag up, the game paused and an old
  // time in the store. The start has to clear all three, and it must get through its wait although
  // the time scale is zero.
  Global::m_bIsRefreshFromSettings = true;
  platform::Time::SetTimeScale(0);
  Global::ServerTime.Set("2027-01-01 00:00:00");
  HandOver();
  EXPECT_FALSE(Global::m_bIsRefreshFromSettings);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_EQ(Global::ServerTime.Get(), "");
}

TEST_F(ClockTest, DebugChatterStopsButWarningsAndErrorsAreStillWritten) {
  EXPECT_GE(platform::LogPrintLevel(), platform::LogLevel::kWarning);
  std::vector<platform::LogLevel> seen;
  platform::SetLogListener([&](platform::LogLevel level, std::string_view) { seen.push_back(level); });
  // A warning is sent rather than an error, because TearDown fails the test on any logged error.
  platform::LogWarning("a warning the player's log keeps");
  // The listener refers to the local vector, so it must be taken off before the test returns.
  platform::SetLogListener(nullptr);
  EXPECT_EQ(seen, std::vector<platform::LogLevel>{platform::LogLevel::kWarning});
}

// ---------------------------------------------------------------------------
// The weekly challenge.

TEST_F(ClockTest, AChallengeRunsFourDaysFromItsTrigger) {
  const int city = 3;
  struct Case {
    const char* what;
    // A negative number puts the trigger in the future.
    double daysAgo;
    bool online;
    bool expired;
  };
  // With a limit of four days, five days old is over and three is not. A trigger in the future
  // counts as over too, so setting the device's clock back does not lengthen a challenge. Offline
  // nothing is judged, and even the five days old one stays open.
  const Case cases[] = {
      {"five days old", 5, true, true},
      {"three days old", 3, true, false},
      {"in the future", -1, true, true},
      {"offline, five days old", 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connectivity::SetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
    // Both results are static and an earlier case may have set them, so they start from false each
    // time.
    SessionHandler::isChallengeExpired = false;
    SessionHandler::SetChallengeExpiredWithoutInternet(false);
    Global::cityIDForEnableChallenge.Set(city);
    // The trigger is stored as local time text: five days ago gives 2027-01-02 14:00:00. Leaving
    // out the zone would shift the age by two hours.
    Global::ChallengeTriggerTime.Set(Global::DateText(kNow + kZone - TimeSpan::FromDays(c.daysAgo)));
    Global::IsChallengeTimerStarted.Set(true);
    Global::isChallangeUnlocked = {};
    Global::isChallengeEnabled = {};
    Global::isChallangeUnlocked[city] = Global::isChallengeEnabled[city] = true;
    // City 7 is given flags without being the challenge city, to show that the check removes them
    // whether the challenge is over or not.
    Global::isChallangeUnlocked[7] = Global::isChallengeEnabled[7] = true;
    // Saved as well as set, so that the memory and the store agree before the check runs.
    Global::SaveChallengeCityDetails();
    SessionHandler::isChallengeDetailsLoaded = false;

    handler->CheckChallengeOver();

    EXPECT_EQ(SessionHandler::isChallengeExpired, c.expired);
    EXPECT_EQ(SessionHandler::IsChallengeExpiredWithoutInternet(), c.expired);
    EXPECT_EQ(Global::isChallangeUnlocked[city], !c.expired);
    EXPECT_EQ(Global::isChallengeEnabled[city], !c.expired);
    EXPECT_FALSE(Global::isChallangeUnlocked[7]);  // only the challenge city keeps its flags
    Global::LoadChallengeCityDetails();            // and what is kept is stored
    EXPECT_EQ(Global::isChallengeEnabled[city], !c.expired);
  }
}

// ---------------------------------------------------------------------------
// The session records.

TEST_F(ClockTest, TheFirstSaveOfAFreshInstallKeepsTheCurrentSessionInBothRecords) {
  clock->Advance(TimeSpan(0, 0, 10, 0));
  handler->SaveSessionData();
  // The length is the ten minutes the clock was advanced, and the start is in local time.
  const std::string expected = R"({"sessionStartTime":"2027-01-07 14:00:00","sessionLength":"00:10:00"})";
  EXPECT_EQ(previousWeekDaySessionData.Get(), expected);
  // The day is a Thursday, yet the week-end record takes the session too, because on a fresh
  // install there is no earlier one to keep.
  EXPECT_EQ(previousWeekEndSessionData.Get(), expected);
}

TEST_F(ClockTest, LeavingTheGameEveryWayKeepsTheSessionAndComingBackDoesNot) {
  clock->Advance(TimeSpan(0, 0, 10, 0));
  struct Case {
    const char* name;
    void (*event)();
    bool kept;
  };
  const Case cases[] = {
      {"sent to the background", [] { platform::BroadcastPause(true); }, true},
      {"back from the background", [] { platform::BroadcastPause(false); }, false},
      {"focus lost", [] { platform::BroadcastFocus(false); }, true},
      {"focus back", [] { platform::BroadcastFocus(true); }, false},
      {"quit", [] { platform::BroadcastQuit(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied before each event, so that any text found afterwards was written by that event. No
    // frame is stepped in between: the save has to happen within the broadcast itself, as the game
    // may get no further frame.
    previousWeekDaySessionData.Set("");
    c.event();
    EXPECT_EQ(!previousWeekDaySessionData.Get().empty(), c.kept);
  }
}

TEST(SessionRecords, EachRecordKeepsItsLongestSession) {
  // Wednesday 2027-01-06 and Saturday 2027-01-09, at noon.
  const DateTime wednesday = DateTime::Utc(2027, 1, 6, 12);
  const DateTime saturday = DateTime::Utc(2027, 1, 9, 12);
  // Each call makes a new object, so the checks below can tell the records apart by identity even
  // if their texts were equal.
  auto record = [](DateTime start, int minutes) {
    return std::make_shared<SessionData>(
        SessionData{Global::DateText(start), DurationText(TimeSpan(0, 0, minutes, 0))});
  };
  struct Case {
    const char* what;
    DateTime now;
    int currentMinutes;
    DateTime weekDayStart;
    int weekDayMinutes;
    DateTime weekEndStart;
    int weekEndMinutes;
    // True when the record must now be the current session itself, not merely one of the same
    // length.
    bool weekDayReplaced;
    bool weekEndReplaced;
  };
  // A longer session of the same day wins, 30 minutes over 20. Age counts as well: the two days
  // old record gives way to 5 minutes although it holds 60. On the Wednesday 120 minutes leave the
  // 90 of the week-end record alone, while on the Saturday they replace it, and the 200 in the
  // week-day record stay.
  const Case cases[] = {
      {"a longer session today", wednesday, 30, wednesday.AddHours(-3), 20, wednesday.AddDays(-3), 90, true, false},
      {"a shorter one today", wednesday, 10, wednesday.AddHours(-3), 20, wednesday.AddDays(-3), 90, false, false},
      {"a week-day record two days old", wednesday, 5, wednesday.AddDays(-2), 60, wednesday.AddDays(-3), 90, true,
       false},
      {"longer on a Wednesday", wednesday, 120, wednesday.AddHours(-3), 20, wednesday.AddDays(-3), 90, true, false},
      {"longer on a Saturday", saturday, 120, saturday.AddHours(-3), 200, saturday.AddDays(-3), 90, false, true},
      {"a week-end record eight days old", wednesday, 5, wednesday.AddHours(-3), 20, wednesday.AddDays(-8), 90, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionBook book;
    // The current session starts with length zero and a start time in the past, so Measure has to
    // work the length out: 30 minutes at noon means a start at 11:30 and a length of 00:30:00.
    book.current = record(c.now - TimeSpan(0, 0, c.currentMinutes, 0), 0);
    auto weekDay = record(c.weekDayStart, c.weekDayMinutes);
    auto weekEnd = record(c.weekEndStart, c.weekEndMinutes);
    book.weekDay = weekDay;
    book.weekEnd = weekEnd;
    book.Measure(c.now);
    EXPECT_EQ(book.current->sessionLength, DurationText(TimeSpan(0, 0, c.currentMinutes, 0)));
    EXPECT_EQ(book.weekDay == book.current, c.weekDayReplaced);
    EXPECT_EQ(book.weekEnd == book.current, c.weekEndReplaced);
    // A week-end record older than seven days is replaced by the week-day record, not by the
    // current session. In the eight days old case the week-day record keeps its 20 minutes, so
    // both entries end up as that one object.
    if (c.now - c.weekEndStart > TimeSpan::FromDays(7)) EXPECT_EQ(book.weekEnd, book.weekDay);
  }
}

TEST(SessionRecords, LengthsReadBackAsWritten) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Days and the fraction are written only when they are not zero, and the fraction has seven
  // digits: 600 milliseconds become .6000000. A minus sign stands before the whole text.
  const Case cases[] = {
      {TimeSpan(0, 0, 0, 0), "00:00:00"},
      {TimeSpan(0, 1, 2, 3), "01:02:03"},
      {TimeSpan(2, 3, 4, 5, 600), "2.03:04:05.6000000"},
      {-TimeSpan(0, 0, 5, 0), "-00:05:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DurationText(c.span), c.text);
    EXPECT_EQ(ParseDuration(c.text), c.span);
  }
  // Refused are missing parts, single digits, 60 minutes, letters and a second day number; the
  // result is then empty and nothing is thrown.
  for (const char* bad : {"", "5", "1:2:3", "00:60:00", "aa:bb:cc", "1.2.03:04:05"}) {
    EXPECT_FALSE(ParseDuration(bad)) << bad;
  }
  // Unlike the duration parser, this one throws on bad text, so a caller reading a stored record
  // has to be ready for that.
  EXPECT_THROW(ParseSessionData("not json"), std::runtime_error);
}

TEST(ServerClock, OnlyTheStandardDateHeaderIsRead) {
  EXPECT_EQ(ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime::Utc(1994, 11, 6, 8, 49, 37));
  // The second text is the older date form with the full weekday name. The others have the right
  // shape but a foreign zone, a day that February lacks or an unknown month name, so checking the
  // layout alone would not be enough.
  for (const char* bad : {"", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 PST",
                          "Sun, 31 Feb 1994 08:49:37 GMT", "Sun, 06 Nox 1994 08:49:37 GMT", "<html>"}) {
    EXPECT_FALSE(ParseHttpDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace kalvette::testing
