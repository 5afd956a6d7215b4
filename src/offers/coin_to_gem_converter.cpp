/*
 * Runs the party bus: a timed trip that pays gems when the bus is back and the player claims them.
 * Two stored flags hold the state: cooldown on means away, claimable means back, neither means
 * idle. SendPartyBusOut stores the times and sets the first flag, CountdownStep swaps it for the
 * second once the time is up, and ClaimCovertedGems clears that and pays. OnEnableCustom redraws
 * the open screen from the flags, so a trip carries on after a restart. Trip times are measured
 * with the server's clock, not the device's.
 */
#include "offers/coin_to_gem_converter.h"

#include <cmath>
#include <cstdio>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/ad_manager.h"
#include "offers/offer_labels.h"
#include "offers/slot_machine_state.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "save/cloud_data_manager.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_account.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"

namespace kalvette {

namespace {

using SoundLink::Sound;
namespace pending = save::pending;
// Levels run from 0 to 4, so partyBusWheel needs at least five entries.
constexpr int kHighestBusLevel = 4;

// An empty result means the server's time is not known yet. CountdownStep and ReturnBannerDue then
// do nothing and wait for a later call, rather than judge the trip by a wrong clock.
std::optional<platform::DateTime> ServerTime() {
  SessionHandler* clock = SessionHandler::instance();
  if (!clock || clock->currentTimeFromServer.IsUnset()) return std::nullopt;
  return clock->currentTimeFromServer;
}

// For callers that need some value for arithmetic. The minimum date makes a difference to a real
// stored date strongly negative, which ClaimCovertedGems cuts to zero.
platform::DateTime ServerTimeOrZero() { return ServerTime().value_or(platform::DateTime::MinValue()); }

std::string ReplaceAll(std::string text, std::string_view token, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that contains the token is not
  // replaced again. The token must not be empty: an empty one matches at every position and the
  // loop would not end.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size())) {
    text.replace(at, token.size(), with);
  }
  return text;
}

// The shortest decimal form of the trip length ("4", "1.5").
std::string ShortDecimal(float hours) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(hours));
  return buffer;
}

}  // namespace

CoinToGemConverter* CoinToGemConverter::instance() { return platform::Instance<CoinToGemConverter>::Get(); }

bool CoinToGemConverter::IsCoolDownPeriodOn() { return pending::IsCoolDownPeriodOn.Get(); }
void CoinToGemConverter::SetCoolDownPeriodOn(bool on) { pending::IsCoolDownPeriodOn.Set(on); }
bool CoinToGemConverter::CanClaimConvertedReward() { return pending::CanClaimConvertedReward.Get(); }
void CoinToGemConverter::SetCanClaimConvertedReward(bool on) { pending::CanClaimConvertedReward.Set(on); }
platform::DateTime CoinToGemConverter::ConverterTimerStaredTime() {
  return Global::ConvertDate(pending::ConverterTimerStaredTime.Get());
}
// Answers whether the trip's time is up and its banner still unseen. The argument settles only the
// moment of equality: with an end of 12:00:00 and the same server time, strictlyAfter gives false
// and the other form true.
bool CoinToGemConverter::ReturnBannerDue(bool strictlyAfter) {
  const std::optional<platform::DateTime> now = ServerTime();
  // No trip yet: nothing to read.
  if (!now || pending::ConverterTimerStaredTime.Get().empty() || SeenBannerKey.Get()) return false;
  if (ConverterTimerStaredTime().IsUnset()) return false;
  const platform::DateTime end = ConverterTimerEndTime();
  return strictlyAfter ? end < *now : end <= *now;
}

platform::DateTime CoinToGemConverter::ConverterTimerEndTime() {
  return Global::ConvertDate(pending::ConverterTimerEndTime.Get());
}

// If both flags are set the name is empty, and OnEnableCustom then keeps the status it reported
// before.
std::string CoinToGemConverter::StatusName() {
  const bool away = IsCoolDownPeriodOn();
  const bool back = CanClaimConvertedReward();
  if (!away && !back) return "bus_idle";
  if (away && !back) return "bus_busy";
  if (!away && back) return "bus_party_done_reward_ready";
  return "";
}

// Whole days count as hours: 26 hours left read 26H:0M:0S.
std::string CoinToGemConverter::CountdownText(platform::TimeSpan remaining) {
  const std::int64_t ms = remaining.TotalMilliseconds();
  const std::int64_t hours = ms / 3'600'000;
  // Hours come from the total and the other two parts are not padded: 93,784,000 ms reads
  // 26H:3M:4S.
  return std::to_string(hours) + "H:" + std::to_string(remaining.Minutes()) +
         "M:" + std::to_string(remaining.Seconds()) + "S";
}

// The span form "[-][d.]hh:mm:ss".
std::string CoinToGemConverter::MapTimerText(platform::TimeSpan remaining) {
  std::int64_t ms = remaining.TotalMilliseconds();
  std::string text = ms < 0 ? "-" : "";
  // The sign is already in the text, so the remainders below work on a positive number. For
  // example 93,784,000 ms gives one day and 2 hours, shown as 1.02:03:04, and -5000 ms gives
  // -00:00:05.
  if (ms < 0) ms = -ms;
  const std::int64_t days = ms / 86'400'000;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(ms / 3'600'000 % 24),
                static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60));
  if (days > 0) text += std::to_string(days) + ".";
  // Whole seconds, as the bus page's count-down: a fraction of a second on a
  // ticking map badge only flickers.
  return text + buffer;
}

void CoinToGemConverter::Awake() {
  // The first one made is the scene's.
  if (!platform::Instance<CoinToGemConverter>::Get() || platform::Instance<CoinToGemConverter>::Get() == this) {
    platform::Instance<CoinToGemConverter>::Set(this);
  }
}

void CoinToGemConverter::OnDestroy() {
  // Only the registered converter clears the slot, so destroying a second one does not unregister
  // the first.
  if (instance() == this) platform::Instance<CoinToGemConverter>::Set(nullptr);
}

// --- trip terms and levels ---

void CoinToGemConverter::CalculatePartyBusConfigData() {
  const auto& rows = ServerDataConfigHandler::Current().partyBusConfig;
  // An empty table leaves the current terms in place. Otherwise the first row alone sets payout
  // and duration, whatever the bus level.
  if (rows.empty()) return;
  gemsOffered = rows.front().payoutGem;
  cooldownDurationInHrs = rows.front().coolDownTimeInHours;
  coinsRequired = 0;  // a trip costs no coins
}

// Hides every pair before showing one, so a level change cannot leave two sets of wheels visible.
// The clamp keeps a stored level outside 0 to 4 from indexing past the list.
void CoinToGemConverter::ShowWheelsOfLevel() {
  for (const PartyBusWheel& w : partyBusWheel) {
    SetShown(w.frontWheel, false);
    SetShown(w.backWheel, false);
  }
  const int level = std::clamp(Global::partyBusLevel.Get(), 0, kHighestBusLevel);
  SetShown(partyBusWheel[static_cast<std::size_t>(level)].frontWheel, true);
  SetShown(partyBusWheel[static_cast<std::size_t>(level)].backWheel, true);
}

void CoinToGemConverter::CalculatePartyBusLevel() {
  if (Global::isPartyBusLevelUpEnabled) {
    if (Global::partyBusLevel.Get() > kHighestBusLevel) return;
    const auto& rows = ServerDataConfigHandler::Current().partyBusConfig;
    bool matched = false;
    // There is no break, so the last row whose target is reached wins. With targets 5, 10 and 20
    // and 12 claimed trips, rows 0 and 1 match and the level becomes 2.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].targetSession <= Global::noOfPartyBusRewared.Get()) {
        Global::partyBusLevel.Set(static_cast<int>(i) + 1);
        matched = true;
      }
    }
    if (Global::partyBusLevel.Get() > kHighestBusLevel) Global::partyBusLevel.Set(kHighestBusLevel);
    // With no target reached, the level and the wheels stay as they are.
    if (!matched) return;
  } else {
    if (Global::partyBusLevel.Get() == 0) return;
    Global::partyBusLevel.Set(0);
  }
  ShowWheelsOfLevel();
}

// With the cap on, a limit of 50 lets 49 pass and stops 50. A running countdown passes in any
// case, so a trip under way is not shown as blocked.
bool CoinToGemConverter::MayGo() const { return !partyBusCapEnabled || GameManager::TG() < capLimit || isTimerRunning; }

void CoinToGemConverter::SetCallout(const std::string& text) {
  if (npcCalloutTextReference) PresentText(*npcCalloutTextReference, text);
}

// --- page layouts ---

void CoinToGemConverter::OpenConverterPage() {
  SetShown(doubleDeckerTruckObject, true);
  SetShown(doubDeckerNPCCharacter, true);
  SetShown(doubleDeckerTripObject, false);
  SetShown(participateButton, true);
  // Only a zero answer lights the advertisement's button; none is served in this edition.
  AdManager* ads = AdManager::instance();
  // A missing ad manager counts as not ready, so one of the two buttons is always the visible one.
  const bool adReady = ads && ads->CheckAdStatus(AdPlacement::Party_Bus) == AdStatus::available;
  SetShown(adButton_Gray, !adReady);
  SetShown(adButton_Green, adReady);
  SetShown(claimButton, false);
  if (MayGo()) {
    SetShown(participateButtonParent, true);
    SetCallout(Localization::Get(defaultNPCText));
  } else {
    SetShown(participateButtonParent, false);
    std::string text = Localization::Get(intractionOff);
    // The text names both sides of the limit: with capLimit 50, [X-1] becomes 49 and [X] becomes
    // 50.
    text = ReplaceAll(text, "[X-1]", std::to_string(capLimit - 1));
    text = ReplaceAll(text, "[X]", std::to_string(capLimit));
    SetCallout(text);
  }
  SetShown(cityMapTimerObj, false);
}

void CoinToGemConverter::OpenConvertingPage() {
  SetShown(participateButton, false);
  SetShown(adButton_Green, false);
  SetShown(adButton_Gray, false);
  // After a claim cameFromConverterPage is set, and the truck is left alone so that the drive-out
  // just started can be seen. OnEnableCustom clears it before calling here, so opening the screen
  // in mid-trip shows the trip picture at once.
  if (!cameFromConverterPage) {
    SetShown(doubleDeckerTruckObject, false);
    SetShown(doubDeckerNPCCharacter, false);
    SetShown(doubleDeckerTripObject, true);
  }
  SetShown(cooldownTimerParent, true);
}

void CoinToGemConverter::OpenConvertedPage() {
  SetShown(infoButton, true);
  offers::SetLabel(timerText, "");
  SetShown(timerImg, false);
  SetShown(cooldownTimerParent, false);
  // The arrival plays once for each trip: SendPartyBusOut clears this flag. When it is already
  // set, the claim button appears without the drive.
  if (SeenAnimationOnClaimKey.Get()) {
    SetShown(doubDeckerNPCCharacter, true);
    SetShown(doubleDeckerTripObject, false);
    SetCallout(Localization::Get(npcCalloutTextAtClaim));
    SeenBannerKey.Set(true);
    SetShown(claimButton, true);
  } else {
    SeenBannerKey.Set(true);
    StartTruckIncomingAnimation();
    SoundLink::PlaySFX(Sound::SFX_BUS_START);
  }
  // The map's objects are updated here too, because the countdown can run out while the map is the
  // open screen.
  SetShown(cityMapCoinGemsAnimation, true);
  SetShown(cityMapTruckObject, true);
  if (Global::isCruiseRoyaleOnBoardingDone.Get()) SetShown(cityMapDDPlayButton, true);
  SetShown(cityMapTimerImage, false);
  SetShown(cityMapTimerObj, false);
}

// Without an animator the bus is at the end of its drive at once.
void CoinToGemConverter::StartTruckOutGoingAnimation() {
  SetShown(doubleDeckerTruckObject, true);
  if (doubleDeckerTruckAnimator) {
    doubleDeckerTruckAnimator->SetEnabled(true);
    doubleDeckerTruckAnimator->SetTrigger("Exit");
    return;
  }
  SetShown(doubleDeckerTruckObject, false);
  SetShown(doubleDeckerTripObject, true);
}

// With an animator this only starts the drive: the character, the callout and the claim button are
// not touched here. Without one the arrival counts as seen and the claim page is completed at
// once.
void CoinToGemConverter::StartTruckIncomingAnimation() {
  SetShown(doubleDeckerTruckObject, true);
  if (doubleDeckerTruckAnimator) {
    doubleDeckerTruckAnimator->SetEnabled(true);
    doubleDeckerTruckAnimator->SetTrigger("Entry");
    return;
  }
  SeenAnimationOnClaimKey.Set(true);
  SetShown(doubDeckerNPCCharacter, true);
  SetShown(doubleDeckerTripObject, false);
  SetCallout(Localization::Get(npcCalloutTextAtClaim));
  SetShown(claimButton, true);
}

// --- the trip ---

void CoinToGemConverter::StartClock() {
  // Both stored times come from one reading, so they lie exactly one cooldown apart: a start at
  // 10:00 with 4 hours ends at 14:00. The flag follows last, since it tells the countdown that the
  // end time is there to read.
  const platform::DateTime now = ServerTimeOrZero();
  pending::ConverterTimerEndTime.Set(Global::DateText(now.AddHours(cooldownDurationInHrs)));
  pending::ConverterTimerStaredTime.Set(Global::DateText(now));
  SetCoolDownPeriodOn(true);
}

// Despite the name this neither takes coins nor starts the trip. It asks for the advertisement
// when there is a connection, and shows the error popup when there is none.
void CoinToGemConverter::ConvertCoinsToGems() {
  if (MenuSystem::CheckInternetConnection()) {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
    if (AdManager* ads = AdManager::instance()) ads->ShowAdForPartyBus();
  } else {
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP_DISABLE);
    SetShown(errorPopUp, true);
  }
}

void CoinToGemConverter::SendPartyBusOut() {
  if (IsCoolDownPeriodOn() || CanClaimConvertedReward()) return;  // one trip at a time
  SoundLink::PlaySFX(Sound::SFX_BUS_START);
  // The first trip skips the coin check and the deduction, and sends its own onboarding event
  // besides the usual one.
  if (IsGoingFirstTimeKey.Get()) {
    SetShown(doubDeckerNPCCharacter, true);
    StartClock();
    IsGoingFirstTimeKey.Set(false);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::party_bus_ftue_done);
    Global::noOfPartyBusFunded.Add(1);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::party_bus_funded);
  } else {
    // Leaves before StartClock, so a refused trip stores no times and sets no cooldown. Once a
    // config row has been read coinsRequired is 0, and the deduction below takes nothing.
    if (GameManager::TC() < coinsRequired) {
      SeenAnimationOnClaimKey.Set(false);
      return;
    }
    SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
    // Re-arms ReturnBannerDue for the new trip; it stays silent while this flag is set.
    SeenBannerKey.Set(false);
    StartClock();
    GameManager::AddTC(-coinsRequired);
    PlayerExperience::IncreaseXPForSourceAndSync();
    Global::noOfPartyBusFunded.Add(1);
    // The stored level counts from 0 and the reported one from 1, so level 0 is sent as level_01.
    const int level = Global::partyBusLevel.Get() + 1;
    char twoDigits[8];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", level);
    Global::sinkType = "Party Bus Funded";
    Global::gcSunk = std::to_string(coinsRequired);
    Global::pcSunk = "0";
    Global::gcSunkDouble = coinsRequired;
    Global::pcSunkDouble = 0;
    Global::upgradeName = std::to_string(Global::noOfPartyBusFunded.Get());
    Global::itemCurrentUpgradeLevel = level;
    Global::currencySunkNameForSwrve = std::string("party_bus.party_started.level_") + twoDigits;
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::party_bus_funded);
    PlayerExperience::IncreaseXPForSourceAndSync();
  }
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  if (slotMachineState) slotMachineState->UpdateHUD();
  if (!isTimerRunning && IsCoolDownPeriodOn()) {
    // Worked out here because the callout needs the time left before the countdown has made its
    // first step.
    remaingTime = ConverterTimerEndTime() - ServerTimeOrZero();
    SetCallout(ReplaceAll(Localization::Get(npcCalloutTextAtTrip), "[HH:MM:SS]", MapTimerText(remaingTime)));
    StartTruckOutGoingAnimation();
    StartRoutine(RunConverterTimer());
  }
  OpenConvertingPage();
  SeenAnimationOnClaimKey.Set(false);
}

// Returns true only when the trip has just ended. False covers both a trip still running and a
// moment when nothing can be judged, such as no server time or no connection; the routine then
// asks again a second later.
bool CoinToGemConverter::CountdownStep() {
  const std::optional<platform::DateTime> now = ServerTime();
  if (!now || !MenuSystem::CheckInternetConnection() || !IsCoolDownPeriodOn()) return false;
  remaingTime = ConverterTimerEndTime() - *now;
  const std::string text = CountdownText(remaingTime);
  offers::SetLabel(cooldownTimer, text);
  SetCallout(ReplaceAll(Localization::Get(npcCalloutTextAtTrip), "[HH:MM:SS]", text));
  offers::SetLabel(cityMapTimerText, MapTimerText(remaingTime));
  // The trip ends inside its last second: 1000 ms left still counts as running, 999 ms does not. A
  // trip that ran out while the game was closed has a negative rest and ends on the first step.
  if (remaingTime.TotalMilliseconds() >= 1000) return false;
  offers::SetLabel(cooldownTimer, CountdownText({}));
  if (CitySelectionState* map = CitySelectionState::instance()) map->CheckForConverterTimerEnd();
  offers::SetLabel(cityMapTimerText, MapTimerText(remaingTime));
  SetShown(doubDeckerNPCCharacter, false);
  // Cleared here rather than in the routine, so that the next trip can start a countdown of its
  // own.
  isTimerRunning = false;
  // The bus is back: both flags change in the same frame, so a kill finds it away or back.
  SetCoolDownPeriodOn(false);
  SetCanClaimConvertedReward(true);
  OpenConvertedPage();
  // Saved after both flags have changed, so the cloud copy holds the bus as back.
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  return true;
}

platform::Routine CoinToGemConverter::RunConverterTimer() {
  // Several places start this routine; the guard keeps a single loop alive. The first step runs
  // without waiting a second, so the labels are filled as soon as the routine runs.
  if (isTimerRunning) co_return;
  isTimerRunning = true;
  while (!CountdownStep()) co_await platform::Seconds(1);
}

// Stores a new end from remaingTime, which must already hold the shortened rest: one hour at 12:00
// gives 13:00. The next CountdownStep reads the stored end again, so changing remaingTime alone
// would have no lasting effect.
void CoinToGemConverter::SetNewTimerAfterWatchinAds() {
  pending::ConverterTimerEndTime.Set(Global::DateText(ServerTimeOrZero() + remaingTime));
}

// The gems fly from the claim button to the screen's gem counter; the claim pays them itself.
void CoinToGemConverter::FlyClaimedGems() {
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  if (!icons) return;
  const platform::UiLabel* counter = slotMachineState ? slotMachineState->gemText.Get() : nullptr;
  icons->GenerateGolds(kClaimGemIcons, GenerateCollectableCoins::HolderPosition(claimButton.Get()),
                       GenerateCollectableCoins::HolderPosition(counter ? &counter->node() : nullptr));
}

// The gems and the bus's return home are stored in the same frame.
void CoinToGemConverter::ClaimCovertedGems() {
  if (!CanClaimConvertedReward()) return;
  // Cleared before anything is paid, so a second tap stops at the check above and the gems are
  // added once.
  SetCanClaimConvertedReward(false);
  SoundLink::PlaySFX(Sound::SFX_BUTTON_TAP);
  FlyClaimedGems();
  SetShown(cityMapTimerObj, false);
  GameManager::AddTG(gemsOffered);
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (slotMachineState) slotMachineState->UpdateHUD();
  // Keeps the delayed refresh below from reporting the screen as newly shown; OnEnableCustom turns
  // reporting on again at its end. Both flags are off by then, so on the bus screen it opens the
  // converter page.
  shouldFireAnalyticsEvent = false;
  cameFromConverterPage = true;
  Invoke(&CoinToGemConverter::OnEnableCustom, 1);
  counter = 0;
  Global::noOfPartyBusRewared.Add(1);
  Global::sourceType = "Party Bus Claim";
  Global::pcSourced = std::to_string(gemsOffered);
  Global::gcSourced = "0";
  Global::pcSourcedDouble = gemsOffered;
  Global::gcSourcedDouble = 0;
  Global::sourceName = std::to_string(Global::noOfPartyBusRewared.Get());
  Global::offerID = "null";
  Global::pitchResult = "null";
  // Read before CalculatePartyBusLevel, so the events carry the level the trip was made with, not
  // one this claim may unlock.
  Global::pitchID = std::to_string(Global::partyBusLevel.Get());
  Global::monetizedPCCollection.Add(gemsOffered);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::party_bus_reward_claimed);
  // Needs the claim count raised above, and comes before the save so that a new level is stored
  // with it.
  CalculatePartyBusLevel();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  const double minutes = (ServerTimeOrZero() - ConverterTimerStaredTime()).TotalMinutes();
  // Measures from departure to claim, including the time the bus stood waiting. A negative span,
  // as when the server's time is unknown, is reported as 0.
  timeInMinForAnalytic = minutes < 0 ? 0 : minutes;
  SeenBannerKey.Set(true);
}

void CoinToGemConverter::ClaimPartyBusGemsOnQuestOnVariant() {
  // Accepts a bus that is away as well as one that is back, and ends the trip early in the first
  // case. The claim is counted towards the bus level, but no gems are added here.
  if (!IsCoolDownPeriodOn() && !CanClaimConvertedReward()) return;
  CalculatePartyBusConfigData();
  SetCoolDownPeriodOn(false);
  SetCanClaimConvertedReward(false);
  shouldFireAnalyticsEvent = false;
  counter = 0;
  cameFromConverterPage = true;
  Global::noOfPartyBusRewared.Add(1);
  Global::lastPartyClaimTime.Set(Global::DateText(SessionHandler::CurrentTimeFromServer()));
  platform::DateTime started = Global::ConvertDate(PartyStartedDateKey.Get());
  // With no stored start date today stands in, so the claim raises the day's count by one instead
  // of resetting it.
  if (started.IsUnset()) started = platform::Services::Clock().LocalNow();
  const bool sameDay = started.Day() == platform::Services::Clock().LocalNow().Day();
  PartiesDayKey.Set(sameDay ? PartiesDayKey.Get() + 1 : 0);
  CalculatePartyBusLevel();
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// --- the refresh of the current screen's face ---

void CoinToGemConverter::OnEnableCustom() {
  // Any value other than 0 turns the whole refresh off, including the restart of the countdown.
  if (Global::ZBK_Feature_Enabled.Get() != 0) return;
  SetShown(infoButton, false);
  CalculatePartyBusConfigData();
  const bool away = IsCoolDownPeriodOn();
  const bool back = CanClaimConvertedReward();
  MenuSystem* menu = MenuSystem::instance();
  const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
  if (screen == StateID::CitySelectionState) {
    if (away && !back) {
      // After a restart the stored flag says away but no loop is running, so opening the map takes
      // the countdown up again.
      if (!isTimerRunning) StartRoutine(RunConverterTimer());
      Global::IsPartyBusOnBoardingDone.Set(true);
      SetShown(cityMapTruckObject, false);
      SetShown(cityMapDDPlayButton, false);
      SetShown(cityMapCoinGemsAnimation, false);
      SetShown(cityMapTimerImage, true);
      SetShown(cityMapTimerObj, true);
      offers::SetLabel(cityMapTimerText, MapTimerText(remaingTime));
      cameFromConverterPage = false;
    } else if (back && !away) {
      Global::IsPartyBusOnBoardingDone.Set(true);
      SetShown(cityMapTimerObj, false);
      SetShown(cityMapTimerImage, false);
      SetShown(cityMapCoinGemsAnimation, true);
      SetShown(cityMapTruckObject, true);
      if (Global::isCruiseRoyaleOnBoardingDone.Get()) SetShown(cityMapDDPlayButton, true);
    } else {
      SetShown(cityMapTimerObj, false);
      SetShown(cityMapTimerImage, false);
      SetShown(cityMapCoinGemsAnimation, false);
      SetShown(cityMapTruckObject, true);
      if (Global::isCruiseRoyaleOnBoardingDone.Get()) SetShown(cityMapDDPlayButton, true);
    }
    // The map has no bus page to fill, and the screen event below belongs to the bus screen alone.
    return;
  }
  if (screen != StateID::SlotMachineState) return;
  ShowWheelsOfLevel();
  SetShown(timerImg, true);
  if (slotMachineState) SetShown(slotMachineState->backButton, true);
  offers::SetLabel(gemValue, std::to_string(gemsOffered));
  // Four hours read 4hrs and one and a half 1.5hrs. OpenConvertedPage blanks this label again when
  // the bus is back, so it has to run later.
  offers::SetLabel(timerText, ShortDecimal(cooldownDurationInHrs) + "hrs");
  if (away || back) {
    SetShown(participateButton, false);
    SetShown(adButton_Green, false);
    SetShown(adButton_Gray, false);
  } else {
    OpenConverterPage();
  }
  if (away) {
    // Has to come before OpenConvertingPage, which reads it to choose between the truck and the
    // trip picture.
    cameFromConverterPage = false;
    OpenConvertingPage();
    if (!isTimerRunning) StartRoutine(RunConverterTimer());
  } else if (back) {
    OpenConvertedPage();
  }
  Global::sourceName = "City Map Screen";
  if (std::string status = StatusName(); !status.empty()) Global::partyBusStatus = status;
  if (shouldFireAnalyticsEvent) AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::party_bus_screen_shown);
  // The suppression lasts for one refresh only, so the next opening of the screen is reported
  // again.
  shouldFireAnalyticsEvent = true;
}

}  // namespace kalvette
