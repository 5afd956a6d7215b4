#pragma once
// The seasonal participation event of the city map: announced three days
// before its start date, joined with a buy-in of coins and gems, then open for
// at most five days per player and never past its final end date; clearing
// the series' last level pays its reward, after which everything resets.
//
// The live-operations service names each edition's start ("eventStartDate")
// and final end ("seasonalFinalEndDate"). A new start date is a new edition:
// it opens the end date to be taken again and clears the last edition's
// claimed reward, so every edition can run.
//
// On the city map the event shows as a badge at the top right: the
// announcement with its countdown to the start, then the invitation to join,
// then (once joined) the way into the fifteen levels on the pizza street.

#include "events/event_server_dates.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

namespace seasonal_attributes {
// The resource that carries the seasonal event's dates.
inline constexpr std::string_view kResource = "5b1f7c3e-2a64-4d0b-9a51-6c2f0e8d4b17";
inline constexpr std::string_view kSwitch = "seasonal_event";
inline constexpr std::string_view kStartDate = "eventStartDate";
inline constexpr std::string_view kFinalEndDate = "seasonalFinalEndDate";
}  // namespace seasonal_attributes

namespace Global {
// clang-format off: one stored value, one line.
inline constexpr Stored<Text> eventStartDate{"eventStartDate", ""};
inline constexpr Stored<Text> seasonalEventStartDate{"seasonalEventStartDate", ""};
inline constexpr Stored<Text> seasonalEventEndDate{"seasonalEventEndDate", ""};
inline constexpr Stored<Text> seasonalFinalEndDateText{"seasonalFinalEndDate", ""};
inline constexpr Stored<Text> EventEndDate{"EventEndDate", ""};
inline constexpr Stored<Text> EventParticipationDate{"EventParticipationDate", ""};
inline constexpr Stored<Flag> EventParticipated{"EventParticipated", false};
inline constexpr Stored<Flag> isEventEndedPopUpShown{"isEventEndedPopUpShown", false};
inline constexpr Stored<Flag> isSeasonalEventTimerEnded{"isSeasonalEventTimerEnded", false};
inline constexpr Stored<Flag> IsSeasonalEventSeen{"IsSeasonalEventSeen", false};
inline constexpr Stored<Flag> ShouldFetchTriggerTime{"ShouldFetchTriggerTime", true};
inline constexpr Stored<Flag> EndDateCalculatedOnce{"EndDateCalculatedOnce", false};
inline constexpr Stored<Flag> ShownSeasonalEventAnnouncementPopUp{"ShownSeasonalEventAnnouncementPopUp", false};
inline constexpr Stored<Flag> seasonalEventAnnouncementEnded{"seasonalEventAnnouncementEnded", false};
// The start date of the last edition the service named, kept past the reset so a new one is told apart.
inline constexpr Stored<Text> seasonalEventEditionStart{"seasonalEventEditionStart", ""};
// clang-format on
}  // namespace Global

class SeasonalEventManager : public platform::Component {
 public:
  static SeasonalEventManager* instance();

  static constexpr int totalseasonalEventLevelsPerCity = 15;
  static constexpr int kCoinCost = 16500, kGemCost = 14, kCoinReward = 30000, kGemReward = 30;
  static constexpr int kPlayerDays = 5;
  static constexpr std::string_view kDefaultFinalEnd = "2017-12-26 14:00:00";

  static inline bool isSeasonalEventRunning = false;
  static inline bool isSeasonalEventTriggerRunning = false;
  static inline bool canEventAccouncementBeShown = false;
  static inline bool isConflictsWithChallenge = false;
  static inline bool UpdateSenarioConflits = false;
  static inline int IsSeasonalEventClicked = 0;
  static inline bool isEventEnded = false;
  static void ResetRunStatics();

  static bool EventParticipated() { return Global::EventParticipated.Get(); }
  // The dates as read: an empty text is the zero date; the final end falls back to its default.
  static platform::DateTime StartDate();
  static platform::DateTime PlayerEndDate();
  static platform::DateTime FinalEndDate();
  static void SetFinalEndDate(platform::DateTime date);

  // The service's dates for the edition it names; a new start date is a new edition.
  static void TakeDates(const ResourceReader& plain);

  // The city map's entry, the scene's start and the online check.
  void EvaluateSeasonalEvent();
  void RunStartUpWork() { EvaluateSeasonalEvent(); }
  void CalculateTime();
  // The weekly cook-off against the announcement window, and the cook-off's next Thursday.
  void CheckChallengeConflict();
  static void CalculateNextChallengeTriggerDate();
  // A cook-off the player joined holds the feast back: its badge says it is coming soon.
  static bool ConflictHold();
  void CheckForSeasonalEventAnnouncement();
  void CheckForseasonalEventTrigger();

  // Whether the player may buy in (city 1 passed its last product level).
  static bool Eligible();
  enum class BuyIn { kJoined, kNotEligible, kNotEnoughCoins, kNotEnoughGems };
  BuyIn OnClickParticipate2();
  // The series' last level won while the event runs: pays the reward once, then resets.
  static bool ClaimSeasonalReward(int levelNumber);
  // The end popup's due: shows it half a second later, and resets.
  void ShowOfferEndedFunction();
  static void ResetSeasonalVariable();

  // The countdown text of a span: its days, hours and minutes, as "2d:5h:13m".
  static std::string CountdownText(platform::TimeSpan left);
  // What the player's window has left, as the level map's ribbon shows it.
  static std::string TimeLeftText();

  // --- the city map's pieces (set by the view; an empty one is skipped) ---
  platform::Ref<platform::Node> CityMapCanvas;
  platform::Ref<platform::Node> seasonalEventAnnouncementPopUp;   // the map's announcement badge
  platform::Ref<platform::Node> seasonalEventAnnouncementPopUp1;  // the announcement itself
  platform::Ref<platform::UiLabel> announcementTimerText;
  platform::Ref<platform::UiLabel> announcementButtonTimerText;
  platform::Ref<platform::Node> AnnouncementButton;
  platform::Ref<platform::Node> HalloweenParticipatePopup;
  platform::Ref<platform::Node> HalloweenParticipateButton;
  platform::Ref<platform::Node> ParticipateEnable;
  platform::Ref<platform::Node> ParticipateDisable;
  platform::Ref<platform::Node> Need18LevlsToClear;
  platform::Ref<platform::UiLabel> GemsRequired, CoinsRequired, GemsReward, CoinsReward;
  platform::Ref<platform::Node> HalloweenChallengeButton;
  platform::Ref<platform::UiLabel> HaloweenPopUpTimerText;
  platform::Ref<platform::UiLabel> seasonalEventTimerText;
  platform::Ref<platform::UiLabel> joinedTimerText;  // under the joined player's badge
  platform::Ref<platform::Node> EventEndPopUp;
  // The feast on the map's landscape, shown while the event is open.
  platform::Ref<platform::Node> HalloweenObjects;
  // The strings of lights between the street cards: fairground bulbs, or the feast's lanterns while it is open.
  platform::Ref<platform::Animator> CityCarnivalLightsAnimator;
  std::shared_ptr<const platform::AnimatorController> carnivalAnimator, seasonalAnimator;

  // The taps of the map's badges and popups.
  void SetAnnouncementPopUp();
  void SetAnnouncementPopUpForButton();
  void OnClickCloseAnnouncementPopUp();
  void OnClickCloseAnnouncementPopUp1();
  void OnClickParticipate();
  void CloseButton();
  // The participation popup's button: the buy-in, with its refusals shown.
  void TapParticipate();
  void ForParticipateButtonState();
  void SetSeasonaleventUI();
  // The joined player's badge: the event's levels on the pizza street.
  void OpenSeasonalLevels();
  void CloseSeasonalEventEndPopup();
  // Whether a popup of the event stands over the map.
  bool PopupShown() const;

  bool canShowAnnouncementTimerForSeasonalEvent = false;
  bool showTimerForSeasonalEvent = false;
  bool isSeasonalEventTimerRunning = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static platform::DateTime Now();
  platform::Routine AnnouncementCountdown();
  platform::Routine EventCountdown();
  platform::Routine ShowEndPopupSoon();
  void ShowMapCanvas(bool shown);
  void WriteEventTimers();
  void ShowBadges();
  void UseLights(const std::shared_ptr<const platform::AnimatorController>& look);
  static SeasonalEventManager* live_;
};

// Builds the event's badges on the city map's screen and its popups, with the manager.
SeasonalEventManager& BuildSeasonalEventScreens(platform::Scene& scene, platform::Node* cityMapScreen,
                                                platform::Node* cityMapCanvas);

}  // namespace kalvette
