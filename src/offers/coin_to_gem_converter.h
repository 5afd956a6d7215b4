#pragma once
// The party bus: a double-decker that takes the player's guests on a trip
// and comes back with gems. The player sends it from the party-bus screen;
// it stays away for the sheet's number of hours; when it is back the gems
// wait for the claim. A trip costs no coins; while the wallet already holds
// the cap of gems the bus stays at home. The first trip is the guided one.
//
// The trip lives in stored flags and dates; the count-down compares the
// stored end with the game clock, so a trip that ended while the game was
// closed is found over at the next step.

#include <array>
#include <string>

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/dates.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "state/stored.h"

namespace kalvette {

class SlotMachineState;

struct PartyBusWheel {
  platform::Ref<platform::Node> frontWheel;
  platform::Ref<platform::Node> backWheel;
};

class CoinToGemConverter : public platform::Component {
 public:
  static constexpr Stored<Flag> IsGoingFirstTimeKey{"IsGoingFirstTime", true};
  static constexpr Stored<Flag> SeenBannerKey{"SeenBanner", false};
  static constexpr Stored<Flag> SeenAnimationOnClaimKey{"SeenAnimationOnClaim", false};
  static constexpr Stored<Text> PartyStartedDateKey{"PartyStartedDateTime", ""};
  static constexpr Stored<Int> PartiesDayKey{"PartiesDay", 0};

  static CoinToGemConverter* instance();
  // Set by the remote switches: whether the party bus caps its gems, and the cap.
  static inline bool partyBusCapEnabled = true;
  static inline int capLimit = 40;
  static inline double timeInMinForAnalytic = 0;

  // The bus's state, stored.
  static bool IsCoolDownPeriodOn();
  static void SetCoolDownPeriodOn(bool on);
  static bool CanClaimConvertedReward();
  static void SetCanClaimConvertedReward(bool on);
  static platform::DateTime ConverterTimerStaredTime();
  static platform::DateTime ConverterTimerEndTime();
  // A trip has ended by the game clock (at its end, or only after it when
  // `strictlyAfter`) and its banner has not shown yet.
  static bool ReturnBannerDue(bool strictlyAfter);
  static void SetSeenAnimationOnClaim(bool seen) { SeenAnimationOnClaimKey.Set(seen); }
  // "bus_idle", "bus_busy" or "bus_party_done_reward_ready"; empty for both flags set.
  static std::string StatusName();

  // The count-down's text: total hours, minutes and seconds ("26H:0M:0S").
  static std::string CountdownText(platform::TimeSpan remaining);
  // The map's timer: two-digit hours, minutes and seconds, after the days and a point.
  static std::string MapTimerText(platform::TimeSpan remaining);

  // Trip terms.
  int coinsRequired = 0;
  int gemsOffered = 5;
  float cooldownDurationInHrs = 4;
  int gemsRequired = 0, coinsOffered = 0;
  platform::TimeSpan remaingTime;
  bool isTimerRunning = false;
  bool cameFromConverterPage = true;
  bool shouldFireAnalyticsEvent = true;
  int counter = 0;

  // The bus page.
  std::array<PartyBusWheel, 5> partyBusWheel{};
  platform::Ref<platform::Node> doubleDeckerTruckObject;
  platform::Ref<platform::Animator> doubleDeckerTruckAnimator;
  platform::Ref<platform::Node> doubDeckerNPCCharacter;
  platform::Ref<platform::Node> doubleDeckerTripObject;
  platform::Ref<platform::Node> participateButton;
  platform::Ref<platform::Node> participateButtonParent;
  platform::Ref<platform::Node> adButton_Green;
  platform::Ref<platform::Node> adButton_Gray;
  platform::Ref<platform::Node> claimButton;
  platform::Ref<platform::Node> infoButton;
  platform::Ref<platform::Node> timerImg;
  platform::Ref<platform::Node> errorPopUp;
  platform::Ref<platform::Node> cooldownTimerParent;
  platform::Ref<platform::UiLabel> npcCalloutTextReference;
  platform::Ref<platform::UiLabel> gemValue;
  platform::Ref<platform::UiLabel> timerText;
  platform::Ref<platform::UiLabel> cooldownTimer;
  std::string defaultNPCText = "partyBusDefaultCallout";
  std::string intractionOff = "partyBusCapCallout";
  std::string npcCalloutTextAtTrip = "partyBusTripCallout";
  std::string npcCalloutTextAtClaim = "partyBusClaimCallout";
  // The map widget.
  platform::Ref<platform::Node> cityMapTruckObject;
  platform::Ref<platform::Node> cityMapDDPlayButton;
  platform::Ref<platform::Node> cityMapCoinGemsAnimation;
  platform::Ref<platform::Node> cityMapTimerObj;
  platform::Ref<platform::Node> cityMapTimerImage;
  platform::Ref<platform::UiLabel> cityMapTimerText;
  platform::Ref<SlotMachineState> slotMachineState;

  void Awake() override;
  void OnDestroy() override;

  void OnEnableCustom();
  void OnExitCustom() {}
  void ConvertCoinsToGems();
  void SendPartyBusOut();
  platform::Routine RunConverterTimer();
  void ClaimCovertedGems();
  void ClaimPartyBusGemsOnQuestOnVariant();
  void SetNewTimerAfterWatchinAds();
  void CalculatePartyBusConfigData();
  void CalculatePartyBusLevel();
  void OpenConverterPage();
  void OpenConvertingPage();
  void OpenConvertedPage();
  void StartTruckOutGoingAnimation();
  void StartTruckIncomingAnimation();

  // Whether the bus may be sent now (the gem cap).
  bool MayGo() const;
  // One count-down step at the game clock's reading; true when the trip ended at it.
  bool CountdownStep();

 private:
  static constexpr int kClaimGemIcons = 2;
  void FlyClaimedGems();
  void ShowWheelsOfLevel();
  void SetCallout(const std::string& text);
  void StartClock();
};

}  // namespace kalvette
