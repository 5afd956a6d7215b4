/*
 * Handles the taps on advertisement buttons, the rewards for watched videos, two cool-downs and
 * the offer wall's events. A tap plays a sound, in most cases reports itself, and ends in a plain
 * wait; the rewards are paid by RewardForVideo, which showRewardedVideo starts and which goes by
 * the shared adPlacement. The Capped TV and free-spin cool-downs each keep a start date and a
 * started flag in storage, so Start can resume them in a later scene, and a routine runs one pass
 * a second until the pass finds the time used up. Capped TV measures against the session's server
 * time, while the free spin uses a saved server time plus the seconds counted in tick. Analytics
 * events take their details from Global fields, which are filled before an event is sent.
 */
#include "offers/ad_manager.h"

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/casino_state.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/slot_machine.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_offers.h"
#include "state/stored_settings.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using Sound = SoundLink::Sound;

// The game clock's server time, or none before it has one.
std::optional<platform::DateTime> ServerNow() {
  // Callers must handle the empty result, because an unset clock would otherwise be taken for a
  // real date.
  SessionHandler* clock = SessionHandler::instance();
  if (!clock || clock->currentTimeFromServer.IsUnset()) return std::nullopt;
  return clock->currentTimeFromServer;
}

struct Hms {
  int hours, minutes, seconds;
};
// Days are folded into the hours, so a span of 1 day and 2 hours shows 26 hours instead of 2.
Hms HmsOf(platform::TimeSpan left) { return {left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()}; }

// The free spin's own chance, apart from the game's stream.
platform::Random& SpinRolls() {
  // The generator is made on first use and keeps its state between spins, so each spin continues
  // the same sequence.
  static platform::Random rolls(0xad5a11u);
  return rolls;
}

}  // namespace

AdManager* AdManager::instance() { return platform::Instance<AdManager>::Get(); }

// Clears only what belongs to one run. The stored start dates and started flags are not touched,
// so a cool-down outlives this reset.
void AdManager::ResetRunStatics() {
  adPlacement = AdPlacement::Default;
  itemSelectedForExterior = -1;
  rewardAmountForLevelEarningBooster = 0;
  tick = 0;
  isAdForExteriorUpgradeClicked = false;
  isAdForFreeCoinClicked = false;
  isAdForLevelEarningClicked = false;
  offerWallButtonClicked = false;
}

// This text is the mark for "no cool-down has begun"; the passes compare the start date with it.
std::string AdManager::ZeroDateText() { return Global::DateText(platform::DateTime::MinValue()); }

std::string AdManager::startTimeForCappedTVAdStr() {
  const std::string text = startTimeForCappedTVAdStrStored.Get();
  // An account that has never stored a date reads as the zero date, so the passes need to test for
  // one mark only.
  return text.empty() ? ZeroDateText() : text;
}

std::string AdManager::startTimeForResetFreeSpinAdStr() {
  const std::string text = startTimeForResetFreeSpinAdStrStored.Get();
  return text.empty() ? ZeroDateText() : text;
}

void AdManager::Awake() {
  if (!instance()) platform::Instance<AdManager>::Set(this);
}

// Only the registered manager clears the entry; destroying a second one must not remove the first.
void AdManager::OnDestroy() {
  if (instance() == this) platform::Instance<AdManager>::Set(nullptr);
}

// Cool-downs resume in every scene until they end.
void AdManager::Start() {
  // The stored flag says that a cool-down is due, the running flag that a routine already serves
  // it. Both are tested so that a second loop is not started beside the first.
  if (isTimerStartedForCruseRoyalFreeSpin.Get() && !isTimerRunningForFreeSpin) {
    // The free-spin cool-down needs the seconds counter as well as its own loop, since its clock
    // moves only through tick.
    if (!isTimerRunningForSpin) StartRoutine(SetCurrentServerTime());
    StartRoutine(RunTimerForFreeSpin());
  }
  if (Global::isSuperChefGameMode || Global::isQuilloEventGameMode) {
    // The button's parent is hidden, so whatever else sits in that frame disappears with it.
    if (cappedTVEnabledButton) SetShown(platform::Ref<platform::Node>(cappedTVEnabledButton->Parent()), false);
  }
  if (isTimerStartedForCappedTV.Get() && !isTimerRunningForCappedTV) StartCappedTvTimer();
}

// While the game stands still the free-spin clock goes on in real seconds.
void AdManager::Update() {
  if (platform::Time::timeScale() != 0 || Global::serverTimeForFreeSpin.empty()) {
    // Dropping the fraction when the pause ends keeps it from being added to the next pause.
    pausedTick_ = 0;
    return;
  }
  pausedTick_ += platform::Time::unscaledDeltaTime();
  // A long frame may cover several seconds: 2.5 adds two ticks and leaves 0.5 for the next frame.
  while (pausedTick_ >= 1) {
    pausedTick_ -= 1;
    ++tick;
  }
}

// --- taps ---

void AdManager::TapReport(const char* pitch) {
  // The event call receives only a name, so the source and the pitch have to be in the Global
  // fields before it.
  Global::sourceName = "IronSource";
  Global::pitchID = pitch;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::swrve_ads_tapped);
}

// Callers choose the clock: the interstitial waits in real time, the button taps in game time.
// Nothing follows the wait, so no reward is started from here.
platform::Routine AdManager::WaitAndEnd(double seconds, bool realtime) {
  // No provider serves a video in this edition: the wait ends with no request.
  if (realtime) {
    co_await platform::RealSeconds(seconds);
  } else {
    co_await platform::Seconds(seconds);
  }
}

void AdManager::ShowAdForLevelEarningBooster() {
  if (isAdForLevelEarningClicked) return;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  StartRoutine(WaitAndEnd(0.2));
}

void AdManager::ShowAdForFreeCoin() {
  if (isAdForFreeCoinClicked) return;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  // RewardForVideo chooses the reward by this value, so it is set at the tap, before any video
  // could finish.
  adPlacement = AdPlacement::Free_Coins;
  TapReport("Free Coins");
  // During a level the tap is heard and reported, but no wait is started.
  if (!Global::isGamePlayState) StartRoutine(WaitAndEnd(0.2));
}

void AdManager::ShowAdForExteriorUpgradeSpeedUp() {
  if (isAdForExteriorUpgradeClicked) return;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  // The amounts of an earlier reward are cleared before the report, so this tap does not carry
  // them.
  Global::xpSourced = 0;
  Global::gcSourcedDouble = 0;
  Global::pcSourcedDouble = 0;
  TapReport("Exterior Upgrade Speedup");
  StartRoutine(WaitAndEnd(0.2));
}

void AdManager::ShowAdForCappedTV() {
  if (MenuSystem::isBackDisabled || isAdForCappedTVClicked) return;
  isAdForCappedTVClicked = true;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  TapReport("Capped TV");
  StartRoutine(WaitAndEnd(0.5));
}

void AdManager::ShowAdForPartyBus() {
  if (isAdForPartyBusClicked) return;
  isAdForPartyBusClicked = true;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  TapReport("Party Bus");
  StartRoutine(WaitAndEnd(0.5));
}

void AdManager::ShowAdForFreeSpin() {
  if (isAdForFreeSpinClicked) return;
  if (CasinoState* casino = CasinoState::instance()) SetShown(casino->textPopUp, false);
  isAdForFreeSpinClicked = true;
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  StartRoutine(WaitAndEnd(0.5));
}

void AdManager::ShowAdForPNP() {
  TapReport("PNP_videoAds");
  StartRoutine(WaitAndEnd(0.3));
}

void AdManager::ShowInterStitial() { StartRoutine(WaitAndEnd(0.3, true)); }

// Expects adPlacement to be set already, as this is all that tells the reward step what to pay.
// With the default placement nothing is paid.
void AdManager::showRewardedVideo() {
  Global::xpSourced = 0;
  Global::gcSourcedDouble = 0;
  Global::pcSourcedDouble = 0;
  StartRoutine(RewardForVideo());
}

// --- the reward step ---

void AdManager::CurrencySourced(int coins, int gems, const char* source, const char* pitch, const char* sender) {
  // This reports a payment and adds it to the stored totals, but does not pay it; callers credit
  // the coins or gems themselves beforehand.
  Global::sourceType = source;
  Global::gcSourced = std::to_string(coins);
  Global::pcSourced = std::to_string(gems);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + coins);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + gems);
  Global::sourceName = sender;
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = pitch;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

platform::Routine AdManager::RewardForVideo() {
  co_await platform::Seconds(2);
  co_await platform::Seconds(1);
  MainMenuState* title = MainMenuState::instance();
  // The placement is read here, after three seconds of waiting, and not when the routine was
  // started. A change during the wait therefore changes the reward.
  switch (adPlacement) {
    case AdPlacement::Level_Earning_Booster: {
      // GetRewardAmountForLevelEarningBooster must have run before, since the amount is whatever
      // it last stored, or 0 after ResetRunStatics.
      const int amount = rewardAmountForLevelEarningBooster;
      GameManager::AddTC(amount);
      PlayerExperience::IncreaseXPForSourceAndSync();
      if (title) title->UpdateTreasury();
      CurrencySourced(amount, 0, "Ad View Completion Reward", "Level Earning Booster", "IronSource");
      break;
    }
    case AdPlacement::Free_Coins: {
      GameManager::AddTC(freeCoinGrant);
      PlayerExperience::IncreaseXPForSourceAndSync();
      CurrencySourced(freeCoinGrant, 0, "Ad View Completion Reward", "Free Coins", "IronSource");
      // The coins are credited whether or not the title screen exists; only the treasury display
      // and the pop-up depend on it.
      if (title) {
        title->UpdateTreasury();
        title->DisplayNotificationPopUp(true, Localization::Get("hurray"),
                                        "\n" + Localization::Get("youEarned") + " " + std::to_string(freeCoinGrant) +
                                            " " + Localization::Get("coins"));
      }
      CheckAdStatus(AdPlacement::Free_Coins);
      break;
    }
    case AdPlacement::Exterior_Upgrade_Speedup: {
      const int left = UpgradeManager::CalculateUpgradeRemainingTime(Global::cityID, itemSelectedForExterior);
      InteriorUpgrade* row = UpgradeManager::Exterior(Global::cityID, itemSelectedForExterior);
      // A remaining time of -1 or a missing row ends the step with nothing changed or saved.
      if (left == -1 || !row) break;
      // Whole-number division drops the fraction: with 25 seconds left and a cut of 50 percent, 12
      // seconds are taken off.
      const int back = left * reducePercentForExteriorUpgradeSpeedup / 100;
      // The upgrade is shortened by moving its start into the past, as if it had begun earlier,
      // and the row is then saved so that the gain is kept.
      row->startDate = Global::DateText(Global::ConvertDate(row->startDate).AddSeconds(-back));
      UpgradeManager::SaveSingleObject(Global::cityID, itemSelectedForExterior);
      break;
    }
    case AdPlacement::Capped_TV: {
      isAdForCappedTVClicked = false;
      if (const auto now = ServerNow(); now && MenuSystem::CheckInternetConnection()) {
        // The cool-down is measured from this moment. Without a connection or a server time the
        // old start date stays and the label shows a fixed text instead.
        startTimeForCappedTVAdStr(Global::DateText(*now));
      } else if (cappedTVTimer) {
        cappedTVTimer->text = Localization::Get("freeGems1");
      }
      // The flag is the loop condition of RunTimerForCappedTV, so it must be true before the
      // routine starts, or the loop would end at once.
      isTimerStartedForCappedTV.Set(true);
      StartRoutine(RunTimerForCappedTV());
      CheckAdStatus(AdPlacement::Capped_TV);
      cappTVAdState = AdStatus::Default;
      break;
    }
    case AdPlacement::Free_Spin: {
      isAdForFreeSpinClicked = false;
      const auto now = ServerNow();
      if (!Global::serverTimeForFreeSpin.empty() && MenuSystem::CheckInternetConnection() && now) {
        Global::serverTimeForFreeSpin = Global::DateText(*now);
        // The ticks count from the saved server time. As that time has just been renewed, keeping
        // the old ticks would add seconds that are already part of it.
        tick = 0;
        // Start and clock are now the same, so the first pass finds the full cool-down left.
        startTimeForResetFreeSpinAdStr(Global::serverTimeForFreeSpin);
      } else if (freeSpinTimer) {
        freeSpinTimer->text = "-h:-m:-s";
      }
      isTimerStartedForCruseRoyalFreeSpin.Set(true);
      if (!isTimerRunningForSpin) StartRoutine(SetCurrentServerTime());
      StartRoutine(RunTimerForFreeSpin());
      // A machine assigned to this component goes before the registered one; with neither, the
      // cool-down still starts but nothing rolls.
      if (SlotMachine* machine = slotMachineManagerScript ? slotMachineManagerScript : SlotMachine::instance()) {
        // The outcome is drawn before the roll starts, so the roll has its combination from the
        // beginning.
        machine->SetComboType(SpinRolls().Range(0.0f, 100.0f));
        machine->DoRoll();
      }
      CheckAdStatus(AdPlacement::Free_Spin);
      break;
    }
    // These placements have no reward in this step.
    case AdPlacement::Default:
    case AdPlacement::Party_Bus:
    case AdPlacement::PNP_videoAds:
      break;
  }
}

int AdManager::GetRewardAmountForLevelEarningBooster(int basicAmount) {
  // Multiplying before dividing keeps small amounts: 30 at 50 percent gives 15, whereas 50 / 100
  // in whole numbers would give 0. The result is also stored for the later payment.
  rewardAmountForLevelEarningBooster = basicAmount * rewardPercentForLevelEarningBooster / 100;
  return rewardAmountForLevelEarningBooster;
}

// --- the availability check ---

AdStatus AdManager::CheckAdStatus(AdPlacement placement) {
  // In the demo level and the two special modes the buttons are left exactly as they are. The
  // result is Default on every path, so the effect of a call lies in what it shows and hides.
  if (ServerDataHandler::OpenDemoLevel() || Global::isSuperChefGameMode || Global::isQuilloEventGameMode) {
    return AdStatus::Default;
  }
  if (!Global::isAdEnabledFromServer && cappedTVEnabledButton) {
    SetShown(platform::Ref<platform::Node>(cappedTVEnabledButton->Parent()), false);
  }
  if (placement == AdPlacement::Capped_TV) {
    SetShown(cappedTVEnabledButton, false);
    SetShown(cappedTVDisabledButton, true);
    // The timer's frame is hidden here even when a cool-down has just begun; the next CappedTvPass
    // with a connection and a server time shows it again.
    if (cappedTVTimer) SetShown(platform::Ref<platform::Node>(cappedTVTimer->node().Parent()), false);
  }
  return AdStatus::Default;
}

void AdManager::OnClickCapTVAdDisabled() {
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  // The remaining time in the pop-up is written by CappedTvPass, not here.
  SetShown(NextAdAvailablePopup, true);
}

void AdManager::DisableCapTVAdPopup() {
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  SetShown(NextAdAvailablePopup, false);
}

bool AdManager::NextAdPopupShown() const { return Shown(NextAdAvailablePopup); }

// --- the cool-downs ---

std::string AdManager::CappedTvText(platform::TimeSpan left) {
  const Hms p = HmsOf(left);
  // Each part is padded to two digits, so 1 hour, 5 minutes and 5 seconds read "01:05:05"; the
  // pop-up's form is "01h:05m:05s".
  return fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
}
std::string AdManager::CappedTvPopupText(platform::TimeSpan left) {
  const Hms p = HmsOf(left);
  return fmt::format("{:02}h:{:02}m:{:02}s", p.hours, p.minutes, p.seconds);
}
std::string AdManager::FreeSpinText(platform::TimeSpan left) { return CappedTvPopupText(left); }

void AdManager::StartCappedTvTimer() { StartRoutine(RunTimerForCappedTV()); }

void AdManager::CappedTvPass() {
  const bool online = MenuSystem::CheckInternetConnection();
  const std::string start = startTimeForCappedTVAdStr();
  const auto now = ServerNow();
  platform::Ref<platform::Node> frame =
      cappedTVTimer ? platform::Ref<platform::Node>(cappedTVTimer->node().Parent()) : platform::Ref<platform::Node>();
  // Time is counted only with a connection, a server time and a start date that has been set, so
  // the device's own clock plays no part.
  if (online && now && start != ZeroDateText()) {
    // What is left is the cool-down less the time since the start. With 30 minutes, a start at
    // 12:00:00 and a clock at 12:10:30, the label reads "00:19:30".
    const platform::TimeSpan left =
        platform::TimeSpan::FromMinutes(coolDownTimerForCappedTVInMin) - (*now - Global::ConvertDate(start));
    timeRemainingForCappedTV = CappedTvText(left);
    if (cappedTVTimer) {
      SetShown(frame, true);
      cappedTVTimer->text = timeRemainingForCappedTV;
      if (NextAdAvailablePopupTimerText) NextAdAvailablePopupTimerText->text = CappedTvPopupText(left);
    }
    const Hms p = HmsOf(left);
    // Testing each part for less than 1, not for exactly 0, also ends a cool-down whose parts have
    // gone negative, as after a long absence.
    if (p.seconds < 1 && p.minutes < 1 && p.hours < 1) {
      // The zero date keeps later passes from counting, and the cleared stored flag ends the
      // routine at its next test. The running flag is cleared here because the routine does not do
      // so itself.
      startTimeForCappedTVAdStr(ZeroDateText());
      SetShown(frame, true);
      isTimerStartedForCappedTV.Set(false);
      isTimerRunningForCappedTV = false;
      CheckAdStatus(AdPlacement::Capped_TV);
      cappTVAdState = AdStatus::Default;
    }
  } else if (!online && start != ZeroDateText() && cappedTVTimer) {
    // Offline the frame stays visible with its last text. Since the start date is kept, the time
    // spent offline counts once the connection is back.
    SetShown(frame, true);
  }
}

platform::Routine AdManager::RunTimerForCappedTV() {
  // Set before the first pass, so Start and RewardedVideoAdOpenedEvent can see that a loop is
  // already there.
  isTimerRunningForCappedTV = true;
  while (isTimerStartedForCappedTV.Get()) {
    CappedTvPass();
    co_await platform::Seconds(1);
  }
}

void AdManager::FreeSpinPass() {
  const bool online = MenuSystem::CheckInternetConnection();
  const std::string start = startTimeForResetFreeSpinAdStr();
  if (online && !Global::serverTimeForFreeSpin.empty() && start != ZeroDateText()) {
    // The clock is the saved server time moved on by the counted seconds: 12:00:00 with 90 ticks
    // is 12:01:30. No new server time is needed for each pass.
    const platform::DateTime clock = Global::ConvertDate(Global::serverTimeForFreeSpin).AddSeconds(tick);
    const platform::TimeSpan left =
        platform::TimeSpan::FromMinutes(coolDownTimerForFreeSpinInMin) - (clock - Global::ConvertDate(start));
    if (freeSpinTimer) freeSpinTimer->text = FreeSpinText(left);
    const Hms p = HmsOf(left);
    if (p.seconds < 1 && p.minutes < 1 && p.hours < 1) {
      startTimeForResetFreeSpinAdStr(ZeroDateText());
      isTimerStartedForCruseRoyalFreeSpin.Set(false);
      isTimerRunningForFreeSpin = false;
      tick = 0;
      // With the saved time empty, Update stops adding ticks and later passes have no clock to
      // count with until a new time is saved.
      Global::serverTimeForFreeSpin.clear();
      CheckAdStatus(AdPlacement::Free_Spin);
    }
  } else if (!online && start != ZeroDateText() && freeSpinTimer) {
    // The placeholder replaces the countdown while offline; the start date remains, so counting
    // can go on later.
    freeSpinTimer->text = "-h:-m:-s";
  }
}

platform::Routine AdManager::RunTimerForFreeSpin() {
  isTimerRunningForFreeSpin = true;
  while (isTimerStartedForCruseRoyalFreeSpin.Get()) {
    FreeSpinPass();
    co_await platform::Seconds(1);
  }
}

platform::Routine AdManager::SetCurrentServerTime() {
  // A second counter would add two ticks each second and halve the cool-down.
  if (isTimerRunningForSpin) co_return;
  isTimerRunningForSpin = true;
  while (Global::serverTimeForFreeSpin.empty()) co_await platform::NextFrame();
  // The loop has no end of its own and goes on after a cool-down is over, which is why tick is set
  // back to 0 wherever a new count begins. Update does the counting while game time stands still.
  for (;;) {
    co_await platform::Seconds(1);
    ++tick;
  }
}

// --- video events ---

void AdManager::RewardedVideoAdOpenedEvent() {
  SoundLink::StopBGSound();
  SoundLink::StopPartyBusBG();
  isAdForPartyBusClicked = false;
  if (adPlacement == AdPlacement::Party_Bus) {
    if (CoinToGemConverter* bus = CoinToGemConverter::instance()) bus->SendPartyBusOut();
  } else if (adPlacement == AdPlacement::Capped_TV) {
    // The cool-down counts from the server's time, so the clock is asked for it first.
    SessionHandler* clock = SessionHandler::instance();
    if (clock && !SessionHandler::isRunning) StartRoutine(clock->GetServerTime());
    // If no server time is known yet, the earlier start date is kept instead of being overwritten.
    if (const auto now = ServerNow()) startTimeForCappedTVAdStr(Global::DateText(*now));
    isTimerStartedForCappedTV.Set(true);
    // The loop reads the start date afresh on each pass, so one that is already running picks up
    // the new date.
    if (!isTimerRunningForCappedTV) StartCappedTvTimer();
  }
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->LogFacebookAdEvent("ad_impression", "rewarded_video");
}

void AdManager::RewardedVideoAdStartedEvent() {
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::swrve_ads_startedToPlay);
}

void AdManager::RewardedVideoAdClosedEvent() {
  MenuSystem* menu = MenuSystem::instance();
  const bool partyScreen =
      menu && (menu->CurrentStateID() == StateID::SlotMachineState || menu->CurrentStateID() == StateID::CasinoState);
  // The slot machine and casino screens do not get the main music back. Without a menu system the
  // main music is played.
  if (!partyScreen) SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
}

void AdManager::InterstitialAdClosedEvent() {
  Global::isFirstLevelAttemptInSession = false;
  Global::levelAttemptCountInSession = 0;
  Global::IsPredictedNonPayer.Set(true);
  AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties::predicted_non_buyer, "True");
}

void AdManager::InterstitialAdShowSucceededEvent() {
  // Showing an interstitial already applies the whole closing step. When the closed event follows,
  // the same values are set again, so the counters come out the same, but the user property is
  // sent twice.
  InterstitialAdClosedEvent();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::smart_segment_interstitial_shown);
}

// --- the offer wall (its service raises these; none is attached in this edition) ---

void AdManager::HandleConnectSuccess() { contentReady_ = false; }

void AdManager::HandlePlacementContentReady() {
  contentReady_ = true;
  // The enabled button needs both a connection and the server's switch, while the disabled one is
  // hidden whatever they say.
  if (offerWallEnableButton && MenuSystem::CheckInternetConnection() && Global::isOfferWallEnabledFromServer) {
    SetShown(offerWallEnableButton, true);
  }
  SetShown(offerWallDisableButton, false);
}

void AdManager::ShowPlacementContent() {
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  Global::sourceName = "TapJoy";
  Global::placementName = std::string(placementName);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::incent_install_offerwall_opened);
}

void AdManager::HandlePlacementContentShow() {
  offerWallButtonClicked = true;
  SoundLink::StopBGSound();
}

void AdManager::HandlePlacementContentDismiss(bool contentLeft) {
  offerWallButtonClicked = false;
  SoundLink::PlayBGSound(Sound::BG_MUSIC_MAIN);
  // Content still waiting brings the enabled button back only while the server allows the offer
  // wall; otherwise the disabled one is shown.
  if (contentLeft && Global::isOfferWallEnabledFromServer) {
    SetShown(offerWallEnableButton, true);
  } else {
    SetShown(offerWallDisableButton, true);
  }
}

// Every earned amount is paid in gems, and saved with the payment.
void AdManager::HandleEarnedCurrency(const std::string&, int amount) {
  // The gems are credited first, so the treasury display and the report that follow describe a
  // payment already made. The currency's name is ignored.
  GameManager::AddTG(amount);
  PlayerExperience::IncreaseXPForSourceAndSync();
  MainMenuState* title = MainMenuState::instance();
  if (title) {
    title->DisplayNotificationPopUp(true, Localization::Get("hurray"),
                                    Localization::Get("youEarned") + " " + std::to_string(amount) + " " +
                                        Localization::Get(amount > 1 ? "gems" : "singleGem"));
    title->UpdateTreasury();
  }
  CurrencySourced(0, amount, "Offerwall Offer Completion Reward", "Offerwall Store", "TapJoy");
  StartRoutine(CountOfferCompleted());
}

platform::Routine AdManager::CountOfferCompleted() {
  // The completed offer is counted a second after the payment, in a routine of its own, so the
  // handler returns without waiting.
  co_await platform::Seconds(1);
  UpdateTapjoyOffersCompletedCount();
}

void AdManager::UpdateTapjoyOffersCompletedCount() {
  // The count is raised before the cloud save and the user property, so both carry the new number:
  // after a fourth offer they hold 4, not 3.
  Global::totalOffersCompleted.Set(Global::totalOffersCompleted.Get() + 1);
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SavePropertiesData();
  if (AnalyticsManager::Existing()) {
    AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties::total_offers_completed,
                                              std::to_string(Global::totalOffersCompleted.Get()));
  }
}

}  // namespace kalvette
