#pragma once
// The game clock and the session records, alive from the first scene to the
// end of the run. Offers, cool-downs, events and the daily reward read the
// clock; the splash hands over to its online or offline start through
// GetServerTime; the weekly challenge's expiry is checked here.
//
// The clock has two faces. CurrentTimeFromServer is the device's local time.
// The raw fields (currentTimeFromServer and its neighbours), which several
// checks read directly, are unset until GetServerTime has taken a base (the
// server's time when the server tells it, else the device's); from then on
// they follow real time, paused game or not.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/routine.h"
#include "startup/session_records.h"
#include "state/game_clock.h"
#include "state/stored.h"

namespace kalvette {

class SessionHandler : public platform::Component {
 public:
  // The live clock, or none before one was made.
  static SessionHandler* instance();
  // The clock, made on a node of its own that lives across scene loads when there is none yet.
  static SessionHandler& Ensure();

  // The splash sets it when it changes scene; GetServerTime waits for it.
  static inline bool canGetTimeFromServer = false;
  // A server's time became the game clock. Never set in this edition: the game clock is the device's.
  static inline bool isServerTimeFetched = false;
  // The online start was taken (and not yet undone by an offline start).
  static inline bool isRunning = false;
  // The weekly challenge ran out; the city map reads and clears it.
  static inline bool isChallengeExpired = false;
  static inline bool isChallengeDetailsLoaded = false;
  static inline bool partyBusDataReadingStarted = false;
  // Written by the live-operations A/B reader, read by the menu.
  static inline bool isMiniStoreEnabled = false;

  // A fresh run: the flags above back to their start values.
  static void ResetRunStatics();

  // The challenge ran out while the server's time was unknown; the city map shows its popup.
  static bool IsChallengeExpiredWithoutInternet();
  static void SetChallengeExpiredWithoutInternet(bool expired);

  // The game clock: the device's local time, unless a server's time was taken.
  static platform::DateTime CurrentTimeFromServer();
  // Whether an offer window is open now: the starter pack's for a non-payer,
  // the monthly or fortnightly one for a payer (offer_windows.cpp).
  static bool IsOfferAvailable();

  // The sheets (offer_sheet_checks.cpp): a new version is downloaded and kept
  // enciphered in the account's folder; otherwise the kept copy, or the shipped
  // sheet, is read. The city map starts the party-bus check once per run.
  platform::Routine CheckPartyBusConfigSheet();
  // The server's offer settings, when it sends any: member name to text.
  using OfferSettings = std::vector<std::pair<std::string, std::string>>;
  platform::Routine CheckOfferConfigSheet(std::optional<OfferSettings> settings);

  // The raw clock: the base (local and UTC) and the readings that follow it.
  platform::DateTime serverDate;
  platform::DateTime serverDateUTC;
  platform::DateTime currentTimeFromServer;
  platform::DateTime currentTimeFromServerUTC;
  platform::DateTime currentTimeFromServerViaTimestamp;
  // Whole seconds of real time since the base was taken.
  int tick = 0;

  SessionBook sessions;

  // Waits for the splash's hand-over, then takes the online or the offline start.
  platform::Routine GetServerTime();
  void LoadOfflineData();
  void invokeFBUIAfterDelay();
  void CheckChallengeOver();
  void LoadPreviousSessionData();
  // Closes the current session into the records. Runs when the game is paused,
  // loses focus or quits, and when the back key leaves the game.
  void SaveSessionData();

  // Starts the raw clock at this moment (UTC).
  void TakeClockBase(platform::DateTime utc);
  bool HasClockBase() const { return hasBase_; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void Start() override;
  void Update() override;

 private:
  void AskServerTime();
  void FollowRealTime();

  bool hasBase_ = false;
  bool baseFromServer_ = false;
  double baseUnscaledTime_ = 0;
};

// A reply's "Date" header ("Sun, 06 Nov 1994 08:49:37 GMT"); nothing for another form.
std::optional<platform::DateTime> ParseHttpDate(std::string_view text);

}  // namespace kalvette
