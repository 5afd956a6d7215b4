/*
 * Keeps a game clock running from a device or server base time, expires the weekly challenge, and
 * stores the session records. The splash starts GetServerTime, which sets a base from the device
 * and then either asks the server and shows the login panel, or takes the offline start. Update
 * moves the readings on from that base with unscaled time. Session records are loaded in Start and
 * written again on pause, loss of focus and quit, independently of the server clock.
 */
#include "startup/session_handler.h"

#include <cmath>
#include <stdexcept>

#include "analytics/swrve_manager.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/connectivity.h"
#include "shell/menu_system.h"
#include "startup/offer_sheet.h"
#include "startup/server_data_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"

namespace kalvette {
namespace {

// Stored rather than held in a static, so ResetRunStatics leaves it alone and the next run can
// still read it.
inline constexpr Stored<Flag> isChallengeExpiredPopUpShown{"IsChallengeExpiredPopUpShown", false};

// A weekly challenge lasts this many days from its trigger.
constexpr double kChallengeDays = 4;

platform::Ref<SessionHandler> recorded;

platform::DateTime LocalNow() { return platform::Services::Clock().LocalNow(); }

}  // namespace

// The search runs only while no component is recorded; Awake normally records it first. The result
// can be null, so callers check it.
SessionHandler* SessionHandler::instance() {
  if (!recorded) recorded = platform::Ref<SessionHandler>(platform::FindObjectOfType<SessionHandler>(true));
  return recorded.Get();
}

// Unlike instance(), this never gives back null, but it needs an active scene to create the node
// in.
SessionHandler& SessionHandler::Ensure() {
  if (SessionHandler* live = instance()) return *live;
  platform::Node& node = platform::SceneManager::ActiveScene()->CreateNode("SessionHandler");
  return node.AddComponent<SessionHandler>();
}

// Clearing canGetTimeFromServer makes the next GetServerTime wait again until the splash has
// opened the gate in ChangeScene.
void SessionHandler::ResetRunStatics() {
  canGetTimeFromServer = false;
  isServerTimeFetched = false;
  isRunning = false;
  isChallengeExpired = false;
  isChallengeDetailsLoaded = false;
  partyBusDataReadingStarted = false;
  isMiniStoreEnabled = false;
  recorded = nullptr;
}

bool SessionHandler::IsChallengeExpiredWithoutInternet() { return isChallengeExpiredPopUpShown.Get(); }
void SessionHandler::SetChallengeExpiredWithoutInternet(bool expired) { isChallengeExpiredPopUpShown.Set(expired); }

platform::DateTime SessionHandler::CurrentTimeFromServer() {
  SessionHandler* live = instance();
  // The running reading is used only when the component exists, its reading is set and the fetched
  // flag is up; otherwise Global::GameNow() answers.
  if (!live || live->currentTimeFromServer.IsUnset() || !isServerTimeFetched) return Global::GameNow();
  return live->currentTimeFromServer;
}

void SessionHandler::Awake() {
  if (!recorded) recorded = platform::Ref<SessionHandler>(this);
  // The whole tree is kept across scene loads, so the climb goes to the topmost parent first.
  platform::Node* root = &node();
  while (root->Parent()) root = root->Parent();
  platform::SceneManager::DontDestroyOnLoad(*root);
  VX_Data::AddChildList(platform::Ref<platform::Object>(root));
  // Debug chatter goes quiet for the rest of the run; warnings and errors are still written.
  if (platform::LogPrintLevel() < platform::LogLevel::kWarning)
    platform::SetLogPrintLevel(platform::LogLevel::kWarning);
}

void SessionHandler::Start() {
  LoadPreviousSessionData();
  sessions.current->sessionStartTime = Global::DateText(LocalNow());
}

void SessionHandler::Update() { FollowRealTime(); }

// ---------------------------------------------------------------------------
// The raw clock.

void SessionHandler::TakeClockBase(platform::DateTime utc) {
  // The base is held twice, as UTC and shifted by the device's UTC offset; currentTimeFromServer
  // therefore reads as local time.
  serverDateUTC = utc;
  serverDate = utc + platform::Services::Clock().UtcOffset();
  baseUnscaledTime_ = platform::Time::unscaledTime();
  hasBase_ = true;
  tick = -1;  // forces the readings to be written now
  FollowRealTime();
}

// Unscaled time runs at any time scale (a paused level included), so the readings keep up with the wall.
void SessionHandler::FollowRealTime() {
  if (!hasBase_) return;
  // Whole seconds since the base: taken at 100.0 and read at 107.4, this gives 7. The tiny
  // addition keeps a difference of 6.9999999 from rounding down to 6.
  const int seconds = static_cast<int>(std::floor(platform::Time::unscaledTime() - baseUnscaledTime_ + 1e-6));
  // Several frames fall within one second, and the readings are rewritten only when the second
  // changes.
  if (seconds == tick) return;
  tick = seconds;
  const platform::TimeSpan elapsed(0, 0, 0, tick);
  currentTimeFromServer = serverDate + elapsed;
  currentTimeFromServerUTC = serverDateUTC + elapsed;
  currentTimeFromServerViaTimestamp = currentTimeFromServer;
}

// The connectivity page's reply says what time the server has, when its server writes a "Date" header.
void SessionHandler::AskServerTime() {
  const std::string& url = Connectivity::CheckPageUrl();
  if (url.empty()) return;
  platform::HttpRequest request = platform::HttpRequest::Get(url);
  request.timeoutSeconds = 10;
  request.maxReplyBytes = 64 << 10;
  platform::Ref<SessionHandler> self(this);
  platform::Services::Http().Send(std::move(request), [self](const platform::HttpReply& reply) {
    // The reply may come after the component is gone, hence the reference checked here. A failed
    // reply or an unreadable date leaves the present base running.
    SessionHandler* clock = self.Get();
    if (!clock || !reply.ok) return;
    if (std::optional<platform::DateTime> server = ParseHttpDate(reply.Header("Date"))) {
      clock->TakeClockBase(*server);
      clock->baseFromServer_ = true;
    }
  });
}

// Can run more than once, as the splash starts it again when the game regains focus. While no
// server time has been taken, each run renews the device base; once online, each run asks the
// server again and a good answer replaces the base.
platform::Routine SessionHandler::GetServerTime() {
  co_await platform::Until([] { return canGetTimeFromServer; });
  // The device's time serves until the server has answered; a server's time already taken stays.
  if (!baseFromServer_) TakeClockBase(platform::Services::Clock().Now());
  if (MenuSystem::CheckInternetConnection() && MenuSystem::isOnlinePlayer) {
    isRunning = true;
    AskServerTime();
    if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
  } else {
    isRunning = false;
    LoadOfflineData();
  }
  if (SwrveManager* live = SwrveManager::GetInstance()) live->CheckAnyABTestingEnabled();
}

// ---------------------------------------------------------------------------
// The offline start.

void SessionHandler::LoadOfflineData() {
  // Must come before ServerTime is emptied, since the challenge check reads that text to choose
  // between the server's time and the device's.
  CheckChallengeOver();
  Global::ServerTime.Set("");
  ServerDataConfigHandler::Current().ReadPartyConfigFromResources();
  // The splash's LoadScene waits until this handler exists, so the offline start creates it here.
  if (!ServerIAPHandler::Instance() && !Global::isUpdateAvailableForAndroid) {
    platform::SceneManager::ActiveScene()->CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  }
  if (Global::m_bIsRefreshFromSettings) {
    platform::Time::SetTimeScale(1);
    Global::m_bIsRefreshFromSettings = false;
    invokeFBUIAfterDelay();
    // A second call five seconds later; if the first already started the scene load, LoadScene's
    // own guard stops a repeat.
    Invoke(&SessionHandler::invokeFBUIAfterDelay, 5);
  }
}

void SessionHandler::invokeFBUIAfterDelay() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->SetFBUI();
}

// ---------------------------------------------------------------------------
// The weekly challenge.

void SessionHandler::CheckChallengeOver() {
  // The arrays are loaded before they are changed, because the save at the end writes them back
  // whole.
  if (!isChallengeDetailsLoaded) {
    Global::LoadChallengeCityDetails();
    isChallengeDetailsLoaded = true;
  }
  // An index outside the arrays, such as -1, matches no city, so the loop locks them all and the
  // date test below is skipped.
  const int c = Global::cityIDForEnableChallenge.Get();
  const int cities = static_cast<int>(Global::isChallangeUnlocked.size());
  for (int i = 0; i < cities; ++i) {
    if (i == c) continue;
    Global::isChallangeUnlocked[i] = false;
    Global::isChallengeEnabled[i] = false;
  }
  const std::string triggerText = Global::ChallengeTriggerTime.Get();
  const platform::DateTime trigger = triggerText.empty() ? platform::DateTime() : Global::ConvertDate(triggerText);
  // Year 1 is the unset date, which stands for an empty trigger text. The range test also protects
  // the indexing by c below.
  const bool known = c >= 0 && c < cities && trigger.Year() != 1;
  if (!triggerText.empty() && known && MenuSystem::CheckInternetConnection()) {
    const std::string serverText = Global::ServerTime.Get();
    const bool serverKnown = !serverText.empty();
    const platform::DateTime now = serverKnown ? Global::ConvertDate(serverText) : LocalNow();
    const double days = (now - trigger).TotalDays();
    // With a trigger 3.9 days ago the challenge still runs; at exactly 4 days, or with a trigger
    // in the future, it is closed. Within the window only a server time unlocks the city; the
    // device's time leaves the flags as they were.
    if (days >= 0 && days < kChallengeDays) {
      if (serverKnown) Global::isChallangeUnlocked[c] = true;
    } else {
      // Expiry is announced only for a challenge whose timer had started, though the city is
      // locked either way.
      if (Global::IsChallengeTimerStarted.Get()) {
        isChallengeExpired = true;
        if (!serverKnown) SetChallengeExpiredWithoutInternet(true);
      }
      Global::isChallangeUnlocked[c] = false;
      Global::isChallengeEnabled[c] = false;
    }
  }
  Global::SaveChallengeCityDetails();
}

// ---------------------------------------------------------------------------
// The session records.

void SessionHandler::LoadPreviousSessionData() {
  // One try covers both records: an unreadable weekday record also skips the weekend one, while a
  // bad weekend record leaves the weekday one loaded.
  try {
    if (std::string day = previousWeekDaySessionData.Get(); !day.empty()) {
      sessions.weekDay = std::make_shared<SessionData>(ParseSessionData(day));
    }
    if (std::string end = previousWeekEndSessionData.Get(); !end.empty()) {
      sessions.weekEnd = std::make_shared<SessionData>(ParseSessionData(end));
    }
  } catch (const std::exception& e) {
    platform::LogWarning("the stored session records cannot be read: {}", e.what());
  }
}

// A game sent to the background may never come back: its session is kept first.
void SessionHandler::OnApplicationPause(bool paused) {
  if (paused) SaveSessionData();
}

void SessionHandler::OnApplicationFocus(bool focused) {
  if (!focused) SaveSessionData();
}

void SessionHandler::OnApplicationQuit() { SaveSessionData(); }

// Pause and loss of focus may both arrive for one departure, so this can run several times in a
// session, each time replacing the stored texts. It measures with the device's local clock, the
// same one that stamped the start.
void SessionHandler::SaveSessionData() {
  try {
    sessions.Measure(LocalNow());
    previousWeekDaySessionData.Set(SessionDataJson(*sessions.weekDay));
    previousWeekEndSessionData.Set(SessionDataJson(*sessions.weekEnd));
  } catch (const std::exception& e) {
    platform::LogWarning("Catched:\t{}", e.what());
  }
}

}  // namespace kalvette
