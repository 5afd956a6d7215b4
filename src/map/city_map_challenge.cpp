// The city map's side of the weekly challenge: choosing and opening it, the
// street's challenge popup with the buy-in, the countdowns, the reward popup
// and the popup that says the time ran out.

#include <algorithm>

#include "events/seasonal_event_manager.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "map/weekly_challenge.h"
#include "platform/world.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

// A label that is not there is skipped, so the callers below can set texts without checking each
// reference first.
void SetText(const platform::Ref<platform::UiLabel>& label, std::string_view text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

std::string Name(int city) { return TitleLinks::Localize(MapTables::NameKey(city)); }

}  // namespace

// Brings the map's challenge state up to date in a fixed order: the street is chosen, then its
// time window is refreshed, and only then are the buttons drawn from the result. With the
// challenge switched off it just hides the two map buttons and touches no challenge data.
void CitySelectionState::CheckChallengeTrigger() {
  if (!Global::isCarnivalChallengeOn) {
    SetShown(challenge.shortcut, false);
    SetShown(challenge.announcementButton, false);
    return;
  }
  WeeklyChallenge::ChooseCity();
  // Refresh stands first in the condition so that it runs even after the player has closed the
  // time-out popup; the flag only holds back the popup.
  if (WeeklyChallenge::Refresh(WeeklyChallenge::Now()) && !isChallengeOverPopUpShown) {
    ShowPopup(challenge.over, true);
  }
  settingChallengeUI();
}

// Derives the challenge buttons from the current state each time, so it can be called again after
// any change: a refresh, a buy-in or a payout. It may also open one popup by itself, and stored
// flags keep a repeated call from opening it again.
void CitySelectionState::settingChallengeUI() {
  const int city = WeeklyChallenge::City();
  // A negative city means that no street is chosen. Every use of the city below is guarded by this
  // flag, which keeps a negative number from indexing the per-street array.
  const bool on = Global::isCarnivalChallengeOn && city >= 0;
  const WeeklyChallenge::Phase phase = WeeklyChallenge::PhaseAt(WeeklyChallenge::Now());
  // The two share one place on the map: an open cook-off's shortcut wins over the next one's announcement.
  const bool open = on && WeeklyChallenge::IsOpen(city) && !Global::isChallangeCompleted[city];
  SetShown(challenge.announcementButton, on && phase == WeeklyChallenge::Phase::kAnnounced && !open);
  SetShown(challenge.shortcut, open);
  // At most one street shows its button, the challenge's own, and only until the player has bought
  // in.
  for (int c = 0; c < static_cast<int>(cities.size()); ++c) {
    SetShown(cities[c].challangeButton, on && c == city && WeeklyChallenge::IsOpen(c) && !WeeklyChallenge::BoughtIn(c));
  }
  ShowChallengeTimes();
  // The street's invitation opens by itself once per challenge.
  if (on && WeeklyChallenge::IsOpen(city) && !WeeklyChallenge::BoughtIn(city) &&
      !WeeklyChallenge::IscarnivalParticipationPopupSurfaced.Get() && !Global::isPlayerLevelUp.Get()) {
    // Marked as surfaced before the popup opens, so the next pass through here does not open it
    // again.
    WeeklyChallenge::IscarnivalParticipationPopupSurfaced.Set(true);
    Global::LatestPlayedCityID.Set(city);
    isPlayButtonClicked = false;
    Global::cityID = city;
    OnClickCookOffButton();
  } else if (on && phase == WeeklyChallenge::Phase::kAnnounced &&
             WeeklyChallenge::isAnnouncingFirstTimeForTheMonth.Get()) {
    // The announcement comes up by itself once; clearing the flag first keeps later redraws from
    // repeating it.
    WeeklyChallenge::isAnnouncingFirstTimeForTheMonth.Set(false);
    DisplayChallengePopUp();
  }
}

namespace {

// The seasonal event's time left, as a share of the five days a player has for it.
double SeasonalShareLeft() {
  // A player who has joined counts down to their own end date, anyone else to the event's final
  // one.
  const platform::DateTime end = SeasonalEventManager::EventParticipated() ? SeasonalEventManager::PlayerEndDate()
                                                                           : SeasonalEventManager::FinalEndDate();
  const double left = (end - SessionHandler::CurrentTimeFromServer()).TotalSeconds();
  // Five days are 432000 seconds, so 216000 seconds left give 0.5. The clamp keeps the bar full
  // while more than five days remain and empty once the end has passed.
  return std::clamp(left / (5 * 86400.0), 0.0, 1.0);
}

}  // namespace

// Only the clocks' texts and the bar change here, no state, so it can run at every tick as well as
// before a popup opens. The stat screen's timer and bar are shared: they follow the seasonal event
// when that is chosen, the weekly challenge otherwise.
void CitySelectionState::ShowChallengeTimes() {
  const platform::DateTime now = WeeklyChallenge::Now();
  const std::string left = WeeklyChallenge::TimeLeftText(now);
  SetText(challenge.shortcutTimer, left);
  const bool seasonal = SeasonalChosen();
  SetText(stats.challangeTimer, seasonal ? SeasonalEventManager::TimeLeftText() : left);
  if (platform::UiImage* bar = stats.challangeTimerProgressBar.Get()) {
    bar->fillAmount = static_cast<float>(seasonal ? SeasonalShareLeft() : WeeklyChallenge::FractionLeft(now));
  }
  const platform::TimeSpan toOpen = WeeklyChallenge::Trigger() - now;
  // One day, three hours and twenty minutes read "1d:3h:20m". Each part is held at zero or above,
  // so no minus sign appears once the opening time has passed.
  const std::string opens = std::to_string(std::max(0, toOpen.Days())) +
                            "d:" + std::to_string(std::max(0, toOpen.Hours())) +
                            "h:" + std::to_string(std::max(0, toOpen.Minutes())) + "m";
  SetText(challenge.announcementTimer, opens);
  SetText(challenge.announcementButtonTimer, opens);
}

// Once a second while the map shows: the clocks, and the challenge's own window.
void CitySelectionState::CountDown() {
  if (!Global::isCarnivalChallengeOn || WeeklyChallenge::City() < 0) return;
  // The pace is counted in frames, not on a clock: the rest runs on every sixtieth frame.
  if (platform::Time::frameCount() % 60 != 0) return;
  ShowChallengeTimes();
  // Read before Refresh, which can change it; comparing the two shows the moment the challenge
  // opens, and only then are the buttons redrawn.
  const bool wasOpen = WeeklyChallenge::IsOpen(WeeklyChallenge::City());
  if (WeeklyChallenge::Refresh(WeeklyChallenge::Now())) {
    if (!isChallengeOverPopUpShown) ShowPopup(challenge.over, true);
    settingChallengeUI();
  } else if (!wasOpen && WeeklyChallenge::IsOpen(WeeklyChallenge::City())) {
    settingChallengeUI();
  }
}

void CitySelectionState::CheckChallengeCompleted() {
  // An empty result means nothing was paid, and then nothing on the map changes. The treasury
  // display is updated only after a payout.
  std::optional<WeeklyChallenge::Reward> paid = WeeklyChallenge::PayIfWon(true);
  if (!paid) return;
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  SetText(challenge.rewardCoins, std::to_string(paid->coins));
  SetText(challenge.rewardGems, std::to_string(paid->gems));
  ShowPopup(challenge.reward, true);
  CheckCities();
  settingChallengeUI();
}

void CitySelectionState::ClickOnChallengeRewardPopUp() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  ShowPopup(challenge.reward, false);
  SetShownWithParent(CityMapScreenCanvas, true);
}

// Fills the buy-in popup from scratch at each opening: costs, rewards and whether the player has
// come far enough. It serves the street's button, the shortcut and the automatic invitation alike.
void CitySelectionState::OnClickCookOffButton() {
  const int city = WeeklyChallenge::City();
  if (city < 0 || MenuSystem::isBackDisabled) return;
  Global::cityID = city;
  const WeeklyChallenge::Reward reward = WeeklyChallenge::RewardOf(city);
  SetText(challenge.participateText,
          TitleLinks::Localize("complete15SpecialLvls") + " " + Name(city) + " " + TitleLinks::Localize("andearn"));
  SetText(challenge.coinCost, std::to_string(Global::challengeCoinCost[city]));
  SetText(challenge.gemCost, std::to_string(Global::challengeGemCost[city]));
  SetText(challenge.coinReward, std::to_string(reward.coins));
  SetText(challenge.gemReward, std::to_string(reward.gems));
  int won = 0;
  while (won < MapTables::LevelsIn(city) && CityProgress::StarsOf(city, CityProgress::Board::kNormal, won) > 0) ++won;
  // Counts the unbroken run of starred levels from the first one. Stars of 3, 2, 0, 1 give won = 2
  // and an unlocked level of 3; the star after the gap does not count.
  Global::latestLevelUnlocked[city] = won + 1;
  const int required = WeeklyChallenge::RequiredLevels(city);
  // The unlocked level is one past the levels won, so "greater than" means at least the required
  // number is won: with 2 required, 2 won gives 3 > 2, which is enough.
  const bool ready = Global::latestLevelUnlocked[city] > required;
  SetShown(challenge.participateEnabled, ready);
  SetShown(challenge.participateDisabled, !ready);
  SetText(challenge.requirementText,
          ready ? ""
                : TitleLinks::Localize("carnivalRequirementComplete") + " " + std::to_string(required) + " " +
                      TitleLinks::Localize("carnivalRequirementLevelsOf") + " " + Name(city) + " " +
                      TitleLinks::Localize("carnivalRequirementToParticipate"));
  ShowChallengeTimes();
  ShowPopup(challenge.participate, true);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

void CitySelectionState::closechallangeModepopup() {
  // Without this check a call while the popup is closed would still bring the map's canvas up and
  // play the tap sound.
  if (!Shown(challenge.participate)) return;
  ShowPopup(challenge.participate, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
}

// Participate decides the outcome and this method only reacts to it. After a purchase the
// treasury, the streets and the challenge buttons are redrawn before the street's stat screen is
// set up; missing levels give only a sound, and a shortage leads to the store message.
void CitySelectionState::OnClickPaticipate() {
  const int city = WeeklyChallenge::City();
  if (city < 0) return;
  Global::cityID = city;
  switch (WeeklyChallenge::Participate(city)) {
    case WeeklyChallenge::BuyIn::kBought:
      ShowPopup(challenge.participate, false);
      if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
      isPlayButtonClicked = false;
      CheckCities();
      settingChallengeUI();
      SetStatScreen(city);
      isPlayButtonClicked = false;
      RefreshStatScreen(city);
      return;
    case WeeklyChallenge::BuyIn::kNeedsLevels:
      TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
      return;
    case WeeklyChallenge::BuyIn::kShortOfCoins:
      return ChallengeShortage(true);
    case WeeklyChallenge::BuyIn::kShortOfGems:
      return ChallengeShortage(false);
  }
}

// The buy-in's own shortage message asks the player to the store.
void CitySelectionState::ChallengeShortage(bool coinsShort) {
  // Kept for OnStoreClick, which opens this store when the player agrees: 0 after a shortage of
  // coins, 1 after one of gems.
  storeID = coinsShort ? 0 : 1;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->DisplayTextPopUp(
        true, TitleLinks::Localize(coinsShort ? "challengeNotEnoughCoins" : "challengeNotEnoughGems"), true, 0);
  }
  SetShown(storeOkButton, true);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
}

void CitySelectionState::OnStoreClick() {
  // While a level-up is still to be shown, the tap gives only the disabled sound, and the message
  // and its button stay as they are.
  if (Global::isPlayerLevelUp.Get()) return TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  SetShown(storeOkButton, false);
  if (MainMenuState* title = MainMenuState::instance()) {
    title->isNotEnoughCurrencyPitch = true;
    title->DisplayTextPopUp(false, "", false, 0);
  }
  TitleLinks::OpenStore(storeID);
}

// Leads to the buy-in popup while the challenge is open and not yet bought, and otherwise straight
// to the street's stat screen.
void CitySelectionState::CarnivalShortcut() {
  const int city = WeeklyChallenge::City();
  if (city < 0 || MenuSystem::isBackDisabled) return;
  isPlayButtonClicked = false;
  if (WeeklyChallenge::IsOpen(city) && !WeeklyChallenge::BoughtIn(city)) {
    OnClickCookOffButton();
  } else {
    SetStatScreen(city);
    isPlayButtonClicked = false;
    RefreshStatScreen(city);
  }
}

void CitySelectionState::closeChallengeOverPopUp() {
  // Must be set before CheckChallengeTrigger runs below, since that call would otherwise be free
  // to show the same popup again.
  isChallengeOverPopUpShown = true;
  ShowPopup(challenge.over, false);
  SetShownWithParent(CityMapScreenCanvas, true);
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  CheckChallengeTrigger();
}

void CitySelectionState::DisplayChallengePopUp() {
  if (!Global::isCarnivalChallengeOn) return;
  ShowChallengeTimes();
  ShowPopup(challenge.announcement, true);
}

void CitySelectionState::CloseCarnivalAnnouncementPopup() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  ShowPopup(challenge.announcement, false);
}

}  // namespace kalvette
