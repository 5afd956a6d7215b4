// The city map's gifts and notices: the welcome-back gift, the fresh-player
// and lost-data gems, each street's daily location bonus with its 24-hour
// countdown, the half-price street offer with its 8-hour countdown, the
// balloon's notice, the support notice and the stat screen's help popup.

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "missions/mission_system_manager.h"
#include "offers/pitch_system.h"
#include "platform/services.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "save/cloud_data_manager.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/ui_localize.h"
#include "startup/session_handler.h"
#include "startup/session_records.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/save_list.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/stored_unlocks.h"
#include "title/main_menu_state.h"
#include "tutorial/city_map_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// Compared with fractional days: 16.9 days since the recorded session start is too early, 17.0 is
// enough.
constexpr double kWelcomeBackDays = 17;
// Days, hours, minutes, seconds. The countdown's progress bar divides by the same day written as
// 86400 seconds, so a change here needs one there too.
constexpr platform::TimeSpan kBonusPeriod{1, 0, 0, 0};
constexpr platform::TimeSpan kDiscountPeriod{0, 8, 0, 0};
constexpr int kBonusTallyMission = 999;  // coins of daily bonus collected on a street that a mission looks for
constexpr int kPlayerRecord = -1;        // the player-wide block of the save document
constexpr int kBonusCoinIcons = 10;

void Tap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }

void SetText(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

// Start stamps are written from this local time and later measured against it, so both ends of
// each countdown come from one clock.
platform::DateTime Now() { return platform::Services::Clock().LocalNow(); }

// Where a node stands in the flying icons' layout: reference pixels from the middle of the screen, y up.
glm::vec3 LayoutPosition(const platform::Node* node) {
  // Any missing link (no node, no rect, no canvas, a scale of zero or less) gives the origin,
  // which is the middle of the screen. Example: a centre at (1000, 200) on a screen centred at
  // (640, 360) with scale 2 is (360, -160) / 2 = (180, -80), returned as (180, 80, 0) once y is
  // flipped.
  const platform::UiRect* rect = node ? node->GetComponent<platform::UiRect>() : nullptr;
  const platform::UiCanvas* canvas = rect ? rect->Canvas() : nullptr;
  const platform::UiRect* screen = canvas ? canvas->node().GetComponent<platform::UiRect>() : nullptr;
  if (!screen || canvas->Scale() <= 0) return glm::vec3(0);
  const glm::vec2 d = (rect->ScreenCenter() - screen->ScreenCenter()) / canvas->Scale();
  return {d.x, -d.y, 0};
}

// The bonus, already in the wallet, flies from the claim button to the coin counter.
void FlyBonusCoins(const platform::Node* from) {
  // Purely visual: the coins are credited by the caller beforehand, so returning early here costs
  // the player nothing.
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  MainMenuState* title = MainMenuState::instance();
  if (!icons || !title) return;
  const platform::UiLabel* counter = title->menuHudTotalCoins.Get();
  icons->GenerateCoins(kBonusCoinIcons, LayoutPosition(from), LayoutPosition(counter ? &counter->node() : nullptr));
}

// Syncs the experience before the counters are redrawn. Without a main menu the redraw is skipped
// and the sync still happens.
void RefreshCounters() {
  PlayerExperience::IncreaseXPForSourceAndSync();
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

// Every gift tells the analytics what it gave.
void ReportGift(const std::string& name, int coins, int gems, const std::string& place = "null") {
  // The event is sent with nothing but its name, so its details travel through these shared
  // globals and must all be set before the send. The offer and pitch fields are overwritten with
  // the text "null" so that an earlier offer's values do not linger beside a gift. The two
  // monetized totals are running sums, while the other fields describe this one gift.
  Global::sourceType = name;
  Global::gcSourced = std::to_string(coins);
  Global::gcSourcedDouble = coins;
  Global::pcSourced = std::to_string(gems);
  Global::pcSourcedDouble = gems;
  Global::monetizedGCCollection.Set(Global::monetizedGCCollection.Get() + coins);
  Global::monetizedPCCollection.Set(Global::monetizedPCCollection.Get() + gems);
  Global::sourceName = place;
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

void GiveGems(int gems) { GameManager::AddTG(gems); }

// A label that follows a text key shows another key from now on (empty: no text).
void Rekey(const platform::Ref<platform::UiLabel>& label, const std::string& key) {
  // Both the key and the visible text change, so the label and its UiLocalize component stay in
  // step. An empty key skips the lookup and presents an empty text.
  platform::UiLabel* l = label.Get();
  if (!l) return;
  if (UiLocalize* localize = l->node().GetComponent<UiLocalize>()) localize->key = key;
  TitleLinks::Present(*l, key.empty() ? std::string() : TitleLinks::Localize(key));
}

}  // namespace

// ---------------------------------------------------------------------------
// Welcome back, fresh player, lost data.

void CitySelectionState::CheckWelcomeBackReward() {
  // Without a session record or a readable start time there is nothing to measure, so no gift is
  // offered. The checked flag is set only when the gift really appears, which leaves a check that
  // came too early free to run again.
  SessionHandler* session = SessionHandler::instance();
  if (!session || !session->sessions.weekDay || session->sessions.weekDay->sessionStartTime.empty()) return;
  const platform::DateTime started = Global::ConvertDate(session->sessions.weekDay->sessionStartTime);
  if (started.IsUnset() || isFifteenDayRewardChecked) return;
  if ((Now() - started).TotalDays() < kWelcomeBackDays) return;
  isFifteenDayRewardChecked = true;
  ShowPopup(rewards.welcomeBackRewardPopUp, true);
  // The map stays hidden behind the gift until the claim shows it again.
  SetShownWithParent(CityMapScreenCanvas, false);
}

// The popup's own visibility is the guard against a double claim. It is therefore hidden before
// any gems are given, and a second call returns at the first line.
void CitySelectionState::OnClickClaimWelcomeBackReward() {
  if (!Shown(rewards.welcomeBackRewardPopUp)) return;  // one claim, whatever taps or keys follow
  MainMenuState::dontUpdateHUD = false;
  Tap();
  ShowPopup(rewards.welcomeBackRewardPopUp, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  GiveGems(Global::welcomeBackRewardAmount);
  PlayerExperience::IncreaseXPForSourceAndSync();
  ReportGift("Welcome Back Reward", 0, Global::welcomeBackRewardAmount);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
}

// All four conditions must hold: a fresh player, gems not yet awarded, the switch on, and the
// welcoming lessons not finished. Otherwise neither the popup nor the map is touched.
void CitySelectionState::EnableFreshUserRewardPopup() {
  if (!Global::isFreshUser.Get() || Global::isFreshUserAwardedWithGems.Get() || !Global::isFreshUserRewardSwitchOn ||
      Global::isWelcomingOnBoardingDone.Get())
    return;
  ShowPopup(rewards.freshUserGemRewardPopup, true);
  SetShownWithParent(CityMapScreenCanvas, false);
}

// The popup stays up for another 0.2 seconds after the claim, so its visibility cannot stop a
// second tap as it does for the welcome-back gift. The stored awarded flag does that, and it also
// keeps EnableFreshUserRewardPopup from offering the gift again.
void CitySelectionState::OnClickClaimForFreshUserRewardPopup() {
  if (Global::isFreshUserAwardedWithGems.Get()) return;
  Tap();
  GiveGems(Global::gemValueForFreshUserReward);
  RefreshCounters();
  Global::isFreshUserAwardedWithGems.Set(true);
  ReportGift("Fresh User Reward", 0, Global::gemValueForFreshUserReward);
  Invoke(&CitySelectionState::DisableFreshUserRewardPopup, 0.2);
}

void CitySelectionState::DisableFreshUserRewardPopup() {
  ShowPopup(rewards.freshUserGemRewardPopup, false);
  SetShownWithParent(CityMapScreenCanvas, true);
}

// Guarded by a stored flag for the same reason as the fresh-player gift: the popup outlives the
// tap by 0.2 seconds.
void CitySelectionState::OnClickClaimForDataLossRewardPopup() {
  if (Global::isRewardGivenForDataLoss.Get()) return;
  Tap();
  GiveGems(Global::gemValueForDataLossReward);
  PlayerExperience::IncreaseXPForSourceAndSync();
  ReportGift("Data Loss Reward", 0, Global::gemValueForDataLossReward);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  // Set before the upload is requested below, so the gift is already marked as given by then.
  Global::isRewardGivenForDataLoss.Set(true);
  auto& pushed = Global::listOfKeysToBePushedtoCloud;
  // The player's block is queued at most once by this method, and the upload is requested only
  // when it was newly added to the list.
  if (std::find(pushed.begin(), pushed.end(), kPlayerRecord) == pushed.end()) {
    pushed.push_back(kPlayerRecord);
    if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
  }
  Invoke(&CitySelectionState::DisableDataLossRewardPopup, 0.2);
}

void CitySelectionState::DisableDataLossRewardPopup() {
  ShowPopup(rewards.dataLossRewardPopUp, false);
  SetShownWithParent(CityMapScreenCanvas, true);
}

// ---------------------------------------------------------------------------
// The daily location bonus.

void CitySelectionState::ShowDailyBonus(int city, int amount) {
  // The city must be a valid index here, as it is used unchecked. The row is in one of three
  // states. An amount equal to the street's default means no bonus: the text is "0", with neither
  // button nor countdown. Otherwise an ended countdown shows the claim button, and one still going
  // shows the timer and its bar.
  SetShown(stats.dailyBonusRow, Global::dailyEarningsFactorFromSwrve != 0);
  const bool none = amount == MapTables::DefaultDailyBonus(city);
  const bool claimable = !none && isDailyBonustimerEnd[static_cast<std::size_t>(city)];
  SetShown(stats.dailyBonusClaimButton, claimable);
  for (const auto& part :
       {stats.dailyBonusTimer.Get() ? &stats.dailyBonusTimer.Get()->node() : nullptr,
        stats.dailyBonusTimerProgressBar.Get() ? &stats.dailyBonusTimerProgressBar.Get()->node() : nullptr,
        stats.dailyBonusTimerProgressBarBG.Get()}) {
    if (part) part->SetActive(!none && !claimable);
  }
  SetText(stats.dailyBonusText, none ? "0" : std::to_string(amount));
  if (none || claimable) return;
  std::string& start = Global::dailyBonusTimer[static_cast<std::size_t>(city)];
  // The first look at a street that has a bonus starts its day. Later looks find the stamp and
  // carry on from it instead of starting over.
  if (start.empty()) {
    start = Global::DateText(Now());
    Global::SaveDailyBonus(city);
  }
  // Must be true before the routine starts, because the routine loops on this flag and would
  // otherwise finish at once.
  isDailyBonustimerRunning[static_cast<std::size_t>(city)] = true;
  RunBonusTimer(city);
}

// The streets share one set of timer widgets, so the previous routine is stopped first. Two
// running together would write different times into the same label.
void CitySelectionState::RunBonusTimer(int city) {
  StopRoutine(bonusTimer_);
  bonusTimer_ = StartRoutine(StartDailyBonusTimer(city));
}

void CitySelectionState::OnClickDailyBonusClaimButton() {
  const int city = Global::cityID;
  if (city < 0 || city >= static_cast<int>(isDailyBonustimerEnd.size())) return;
  const std::size_t c = static_cast<std::size_t>(city);
  // A second tap before the screen redraws finds the button gone.
  if (!Shown(stats.dailyBonusClaimButton) || !isDailyBonustimerEnd[c]) return;
  // The amount is read once, so the wallet, the lifetime total, the report and the street's tally
  // all get the same number.
  const int amount = Global::dailyBonusAmount[c];
  Tap();
  lessons::DailyBonusClaimed();
  SetShown(stats.dailyBonusClaimButton, false);
  // ShowDailyBonus had these switched off while the bonus was claimable, so they are brought back
  // for the new countdown.
  if (platform::UiLabel* timer = stats.dailyBonusTimer.Get()) timer->node().SetActive(true);
  if (platform::UiImage* bar = stats.dailyBonusTimerProgressBar.Get()) bar->node().SetActive(true);
  SetShown(stats.dailyBonusTimerProgressBarBG, true);
  // The next day counts from the moment of the claim, not from when the bonus became ready. A
  // bonus ready at 09:00 and claimed at 15:00 is ready again at 15:00 the next day.
  Global::dailyBonusTimer[c] = Global::DateText(Now());
  Global::SaveDailyBonus(city);
  isDailyBonustimerRunning[c] = true;
  isDailyBonustimerEnd[c] = false;
  Global::totalCoinsEarnedThroughoutTheGame.Set(Global::totalCoinsEarnedThroughoutTheGame.Get() + amount);
  isDailyBonustimerstarted[c] = false;
  GameManager::AddTC(amount);
  RefreshCounters();
  ReportGift("Daily Location Reward", amount, 0, MapTables::AnalyticsName(city));
  // Only streets whose table entry names a tally counter take part. The test is strictly greater:
  // a tally of 950 plus 49 gives 999 and checks nothing, while 950 plus 50 gives 1000 and checks
  // the missions.
  if (const Stored<Int>* tally = MapTables::Look(city).bonusTally) {
    tally->Set(tally->Get() + amount);
    if (tally->Get() > kBonusTallyMission) MissionSystemManager::CheckMissions();
  }
  FlyBonusCoins(stats.dailyBonusClaimButton.Get());
  RunBonusTimer(city);
  // A lesson that is at the bonus step is closed by the claim itself. A lesson at another step is
  // left alone.
  if (OnBoarding* lesson = OnBoarding::Instance(); lesson && lesson->currentBoardingID == kStatsEarningInfoStep) {
    lesson->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(kStatsEarningInfoStep));
    lesson->onBoardingPlaying = false;
  }
}

// Days are folded into the hours, so a full period of one day reads "24:00:00" and not "00:00:00".
std::string CitySelectionState::BonusTimerText(platform::TimeSpan remaining) {
  return fmt::format("{:02}:{:02}:{:02}", remaining.Days() * 24 + remaining.Hours(), remaining.Minutes(),
                     remaining.Seconds());
}

// Looks at the clock once a second for as long as the street's running flag is set. The time left
// is worked out afresh from the stored stamp on each pass, so late or missed ticks add no drift.
platform::Routine CitySelectionState::StartDailyBonusTimer(int city) {
  const std::size_t c = static_cast<std::size_t>(city);
  while (isDailyBonustimerRunning[c]) {
    const std::string& start = Global::dailyBonusTimer[c];
    if (!start.empty()) {
      isDailyBonustimerstarted[c] = true;
      const platform::TimeSpan elapsed = Now() - Global::ConvertDate(start);
      const platform::TimeSpan remaining = kBonusPeriod - elapsed;
      SetText(stats.dailyBonusTimer, BonusTimerText(remaining));
      if (platform::UiImage* bar = stats.dailyBonusTimerProgressBar.Get()) {
        // Six hours in gives 21600 / 86400 = 0.25 of the bar. The hours part starts again from 0
        // after a full day, but the bar is hidden in that same pass.
        bar->fillAmount =
            static_cast<float>(elapsed.Hours() * 3600 + elapsed.Minutes() * 60 + elapsed.Seconds()) / 86400.f;
      }
      // True once less than a second is left, and also when the time left is negative because the
      // day ran out earlier.
      if (remaining.TotalHours() < 1 && remaining.TotalMinutes() < 1 && remaining.TotalSeconds() < 1) {
        // With a bonus waiting, the flags change over to claimable and the loop ends after its
        // wait. Without one the widgets are hidden and the loop goes on, so an amount set later is
        // still noticed.
        const bool bonus = Global::dailyBonusAmount[c] != MapTables::DefaultDailyBonus(city);
        if (bonus) {
          isDailyBonustimerEnd[c] = true;
          isDailyBonustimerRunning[c] = false;
        }
        SetShown(stats.dailyBonusClaimButton, bonus);
        if (platform::UiLabel* timer = stats.dailyBonusTimer.Get()) timer->node().SetActive(false);
        if (platform::UiImage* bar = stats.dailyBonusTimerProgressBar.Get()) bar->node().SetActive(false);
        SetShown(stats.dailyBonusTimerProgressBarBG, false);
      }
    }
    co_await platform::Seconds(1);
  }
}

// ---------------------------------------------------------------------------
// The half-price offer of a street's unlock.

void CitySelectionState::ShowLocationDiscount(int city) {
  if (city < 0 || city >= Global::totalNumberOfCities) return;
  // The sale needs a street that is still locked, a player who has reached its level, the switch
  // on, and an offer that has not run out.
  if (Global::citiesUnlocked[static_cast<std::size_t>(city)] ||
      PlayerExperience::PL() < Global::unlockCityExperienceLevel[static_cast<std::size_t>(city)] ||
      !Global::isDiscountAvailableForCity || Global::IsLocationDiscountTimerExpired.Get())
    return;
  if (!Global::IsLocationDiscountShown.Get()) Global::IsLocationDiscountShown.Set(true);
  // Whole-number halves: a price of 75 shows as 37. The prices are written before the early return
  // below, so they follow the street even when the countdown is already running.
  SetText(rewards.cityUnlockPopUpDiscountCoinAmount,
          std::to_string(Global::unlockCityCoinsRequired[static_cast<std::size_t>(city)] / 2));
  SetText(rewards.cityUnlockPopUpDiscountGemAmount,
          std::to_string(Global::unlockCityGemsRequired[static_cast<std::size_t>(city)] / 2));
  // One start time serves the whole offer, not one per street, and is stamped only when empty, so
  // coming back to the map does not extend the sale.
  if (Global::LocationDiscountStartTime.Get().empty()) Global::LocationDiscountStartTime.Set(Global::DateText(Now()));
  // Keeps later calls from starting a second countdown routine.
  if (isLocationDiscountUI) return;
  isLocationDiscountUI = true;
  SetShown(rewards.forSaleDiscountTag, true);
  SetShown(rewards.cityUnlockPopUpDiscountTimerObject, true);
  StartRoutine(LocationDiscountTimer());
}

// Started at 10:00 and asked at 12:30, this gives 5 hours 30 minutes. It turns negative once the
// sale is over.
platform::TimeSpan CitySelectionState::SaleTimeLeft() {
  return Global::ConvertDate(Global::LocationDiscountStartTime.Get()) + kDiscountPeriod - Now();
}

std::string CitySelectionState::SaleTimeLeftText() {
  const platform::TimeSpan remaining = SaleTimeLeft();
  return fmt::format("{}d:{}h:{}m", remaining.Days(), remaining.Hours(), remaining.Minutes());
}

// Waits before its first update, so the text is written a second after the start. Clearing the
// start time is what ends the loop.
platform::Routine CitySelectionState::LocationDiscountTimer() {
  while (!Global::LocationDiscountStartTime.Get().empty()) {
    co_await platform::Seconds(1);
    const platform::TimeSpan remaining = SaleTimeLeft();
    SetText(rewards.cityUnlockPopUpDiscountTimer, SaleTimeLeftText());
    if (remaining.TotalHours() < 1 && remaining.TotalMinutes() < 1 && remaining.TotalSeconds() < 1) {
      SetShown(rewards.forSaleDiscountTag, false);
      Global::LocationDiscountStartTime.Set("");
      SetShown(rewards.cityUnlockPopUpDiscountTimerObject, false);
      // Belongs with the clearing of the start time: without this flag ShowLocationDiscount would
      // find the time empty, stamp a new one and begin the sale again.
      Global::IsLocationDiscountTimerExpired.Set(true);
    }
  }
}

// ---------------------------------------------------------------------------
// Notices.

void CitySelectionState::OnClickHotAirBalloon() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  // Borrows the popup that ShowComingSoon also uses, with its title left blank.
  Rekey(cityNotImplementedName, "");
  Rekey(cityNotImplementedDesc, "hotAirBaloonDesc");
  ShowPopup(cityNotUnlockedPopUp, true);
  SetShownWithParent(CityMapScreenCanvas, false);
}

// Sets both texts each time, because the balloon's notice may have left the title empty and its
// own description in place.
void CitySelectionState::ShowComingSoon() {
  Rekey(cityNotImplementedName, "mapComingSoonTitle");
  Rekey(cityNotImplementedDesc, "mapComingSoonText");
  ShowPopup(cityNotUnlockedPopUp, true);
}

void CitySelectionState::EnableCustomerSupportPopup() {
  ShowPopup(rewards.customerSupportPopup, true);
  SetShownWithParent(CityMapScreenCanvas, false);
  if (MenuSystem* menu = MenuSystem::instance(); menu && menu->CurrentStateID() == StateID::CitySelectionState)
    CheckCities();  // the street cards' sale texts
}

// Acts by the screen underneath. The level map is entered again to refresh it. On the city map,
// what follows waits until the popup is gone and the map is back: the cruise lesson from level 7
// up, the offer check and the street sale.
void CitySelectionState::DisableCustomerSupportPopup() {
  Tap();
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::LevelSelectionState) {
    if (MenuState* levels = menu->CurrentState()) levels->OnEnter();  // a refresh of the level map
  }
  ShowPopup(rewards.customerSupportPopup, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  if (menu && menu->CurrentStateID() == StateID::CitySelectionState) {
    if (PlayerExperience::PL() > 6) ShowCruiseRoyaleOnBoarding();
    if (PitchSystem* pitch = PitchSystem::instance()) pitch->CheckOfferPackTriggerCondition();
    ShowLocationDiscount(MapTables::SaleStreet());
  }
}

void CitySelectionState::OnClickShowHelpPopUp(int index) {
  static constexpr const char* kHelp[] = {"earnReward24hrs", "upgradeAdvantage", "purchaseAndUpgradeTo"};
  Tap();
  // The index follows the order of the help buttons in AddStatHelp: bonus, upgrades, levels. Any
  // other index opens the popup with the text it had before.
  if (index >= 0 && index < 3) SetText(stats.infoText, TitleLinks::Localize(kHelp[index]));
  SetShownWithParent(stats.levelRewardPopUp, true);
}

void CitySelectionState::OnClickCloseHelpPopUp() {
  Tap();
  SetShownWithParent(stats.levelRewardPopUp, false);
}

}  // namespace kalvette
