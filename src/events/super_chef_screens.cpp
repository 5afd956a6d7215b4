// The chef challenge's screens: what they show and what their buttons do.

#include "events/super_chef_screens.h"

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "customers/customer_handler.h"
#include "events/chef_event_level.h"
#include "events/chef_event_view.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/pause_menu_state.h"
#include "level/play_mode.h"
#include "level/result_popup_line.h"
#include "map/city_map_slots.h"
#include "map/map_view_kit.h"
#include "map/street_map_card.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/widgets/kit.h"
#include "shell/widgets/pop_figure.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using mapview::Text;
namespace at = kit::at;
using namespace chef_view;

// The builders below add offsets to this base: the info, main, result and pause popups stand at
// 72, the mode choice at 73, the end popup at 74, the no-internet and extra-life popups at 75, the
// ticket shop at 76 and the earned-tickets popup at 77. A new popup needs a place in this order,
// or it opens behind the one that called it.
constexpr int kSortOrder = 72;  // over the city map's popups, under the store

void SaveNow() {
  // Without a save manager the call does nothing, so callers can save at the end of a step with no
  // check of their own.
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

int Tickets() { return Global::SuperChefEventTicketsCollected.Get(); }

std::string Localized(std::string_view key) { return TitleLinks::Localize(key); }

// Modes count from 0 here, while the likes multiplier and the stored level number count from 1, so
// mode 2 is the "x3" card and level number 3.
int Mode() { return static_cast<int>(SuperChefMaster::e_superChefModeType); }

bool InLevel() {
  // A missing menu system counts as not being in a level, which keeps callers from touching the
  // time scale.
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::InGameState;
}

template <typename T>
platform::Ref<T> RefTo(T& t) {
  return platform::Ref<T>(&t);
}

}  // namespace

// --- what the controller shows ---

void SuperChefUIHandler::ShowIcon(bool shown) const {
  // The launcher is built only together with the city map, so in a level this handle is empty and
  // the call does nothing.
  if (platform::Node* icon = superChefIcon.Get()) icon->SetActive(shown);
}

void SuperChefUIHandler::ShowTimer(const std::string& text) const {
  SetLabel(CityMapScreenSuperChefTimerText, text);
  SetLabel(superChefMainTimerText, text);
}

void SuperChefUIHandler::ShowEndPopUp(int likes, int gems) const {
  // The totals are written before the popup appears. The main and mode popups are hidden so that
  // the end popup doesn't share the screen with them, but the result screen is left alone; closing
  // the end popup (number 3) then leaves by way of that screen's home path.
  SetLabel(superChefEndPopUpLikeText, std::to_string(likes));
  SetLabel(superChefEndPopUpGemText, std::to_string(gems));
  ShowPopup(superChefMainPopup, false);
  ShowPopup(superChefLevelStartPopUp, false);
  ShowPopup(superChefEndPopUp, true);
}

void SuperChefUIHandler::UpdateLifeCountInHUD(int lives) const { SetLabel(inGame_LifeCount, std::to_string(lives)); }

// --- opening the event ---

void SuperChefUIHandler::TapOnGetStart() {
  // Offline, the press stops here before any flag or label changes, so the same press can simply
  // be repeated later.
  if (!MenuSystem::CheckInternetConnection()) {
    ShowPopup(superChefNoInternetPopUp, true);
    return;
  }
  UpdateTicketCount();
  UpdateUI();
  // This flag is set only when the info popup is closed, and closing it calls this method again. A
  // first visit therefore runs: press, info popup, close, flag set, this branch, main popup. Later
  // visits come straight here.
  if (Global::SuperChefGetStartedClicked.Get()) {
    ShowPopup(superChefMainPopup, true);
    SetCityImageOnSuperChefMainPopUp();
    if (master) master->CheckForReward();
    // The milestones were drawn before the reward check, so they are drawn once more to show
    // whatever the check has collected.
    UpdateUI();
    Tap();
    return;
  }
  // Only the first visit gets this far. The guide is told that the button was pressed before the
  // info popup opens.
  Global::SuperChefBoardingDone.Set(true);
  if (OnBoarding* guide = OnBoarding::Instance()) guide->TappedOnSuperChefButtonForOnBoarding();
  TapOnInfoButton();
}

void SuperChefUIHandler::TapOnInfoButton() {
  ShowPopup(superChefInfoPopUp, true);
  Tap();
}

void SuperChefUIHandler::SetCityImageOnSuperChefMainPopUp() {
  const StreetMapCard* card = Street::At(Global::superChefCityIDFromServer.Get()).MapCard();
  // A street with no map card gives an empty name, which also clears a name left by an earlier
  // call.
  SetLabel(superChefMainCityNameText, card ? Localized(card->nameKey) : std::string());
}

// The milestone being filled: its reward, the likes toward it, the gems so far, the bar and the dots.
void SuperChefUIHandler::FillMilestones(const platform::Ref<platform::UiLabel>& next,
                                        const platform::Ref<platform::UiLabel>& progress,
                                        const platform::Ref<platform::UiLabel>& gems,
                                        const platform::Ref<platform::UiImage>& bar,
                                        const std::array<platform::Ref<platform::UiImage>, 3>& dots) const {
  // The ladder needs the event's values from the master, so without one the widgets keep what they
  // showed before.
  if (!master) return;
  const ChefEventLadder ladder = master->Ladder();
  const auto& m = master->values.milestones;
  const int all = m[0].gems + m[1].gems + m[2].gems;
  // The running milestone counts from 1 and is held at 3, so a finished ladder keeps showing the
  // last milestone. Only the upper end is capped: Running() has to give at least 1, because
  // running - 1 is used as an index below.
  const int running = std::min(ladder.Running(), 3);
  const int likes = Global::SuperChefEventLikesCollected.Get();
  const int before = ladder.Threshold(running - 1);
  const int need = m[static_cast<std::size_t>(running - 1)].likesRequired;
  // Progress is counted from the start of this milestone, not from zero. If the threshold before
  // it is 50 and it needs 100 likes, 80 likes give 30, so the label reads "30/100" and the bar
  // fills to 0.3. With 170 likes the clamp holds it at "100/100". The clamp also needs
  // likesRequired to be zero or more.
  const int into = std::clamp(likes - before, 0, need);
  SetLabel(next, std::to_string(m[static_cast<std::size_t>(running - 1)].gems));
  SetLabel(progress, fmt::format("{}/{}", into, need));
  SetLabel(gems, fmt::format("{}/{}", ladder.GemsCollected(), all));
  // A milestone that needs no likes shows a full bar, which also avoids dividing by zero. The cast
  // makes the division a float one; with two ints the bar would stay empty until the milestone was
  // full.
  if (platform::UiImage* fill = bar.Get()) fill->fillAmount = need > 0 ? static_cast<float>(into) / need : 1.f;
  for (int k = 0; k < 3; ++k) {
    // Dots are indexed from 0 but milestones are asked for from 1, so dots[0] stands for milestone
    // 1.
    if (platform::UiImage* dot = dots[static_cast<std::size_t>(k)].Get())
      kit::SetSprite(*dot, ladder.Collected(k + 1) ? "ChefDotLit" : "ChefDotUnlit", "events");
  }
}

void SuperChefUIHandler::UpdateUI() {
  // One call fills one set of dots. This one pairs the main popup's labels and bar with the mode
  // popup's dots, so the main popup's own dots need the second call, where the other handles are
  // passed empty.
  FillMilestones(superChefNextRewardGemsText, superChefNextRewardInText, superChefGemsRewardText,
                 superChefLikesProgressBarImage, superChefLevelStartGreenDotImage);
  FillMilestones({}, {}, {}, {}, superChefMainDots);
}

void SuperChefUIHandler::UpdateTicketCount() {
  // One count feeds three places: the main popup, the mode popup and the level's HUD. None of them
  // follows the stored value by itself, so this has to run again after tickets are earned or
  // spent.
  const std::string tickets = std::to_string(Tickets());
  SetLabel(superChefMainTotalTicketsCountText, tickets);
  SetLabel(superChefLevelStartTotalTicketsCountText, tickets);
  SetLabel(inGame_Tickets, tickets);
}

// --- playing an event level ---

int SuperChefUIHandler::ModeCost(int mode) const {
  // The booster adds the same flat amount in each mode: with a base cost of 2 and an addition of
  // 1, the price is 3. An out-of-range mode is clamped, so -1 is priced as mode 0. Since the
  // result depends on the booster flag, price labels must be written again whenever that flag
  // changes.
  const int cost = SuperChefMaster::ticketsCostForPlaying[static_cast<std::size_t>(std::clamp(mode, 0, 2))];
  return Global::isNoBurnBoosterOn ? cost + Global::noBurnCostSuperChefMode : cost;
}

void SuperChefUIHandler::TapOnGOTOLevelSelectionButton() {
  // The booster is switched off before the loop below, because ModeCost reads the flag; in the
  // other order the buttons could show prices with the addition while the panel says the booster
  // is off.
  Global::isNoBurnBoosterOn = false;
  for (int k = 0; k < 3; ++k) SetLabel(modeTicketTexts[static_cast<std::size_t>(k)], std::to_string(ModeCost(k)));
  SetShown(superChefLevelStartPopUpNoBurnPowerUpOffPanel, true);
  SetLabel(noBurnCostText, "+" + std::to_string(Global::noBurnCostSuperChefMode));
  UpdateTicketCount();
  UpdateUI();
  // This method is reached both from the main popup's play button and from the result screen's
  // next button, so both are hidden before the mode popup opens.
  ShowPopup(superChefMainPopup, false);
  ShowPopup(superChef_ResultScreen, false);
  ShowPopup(superChefLevelStartPopUp, true);
  Tap();
  // The popup's lessons: the no-burn booster first, then the ticket press;
  // when the event is held in city 8, the ticket press alone.
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  if (Global::superChefCityIDFromServer.Get() == 8) {
    // It is the panel's parent that is switched off, so everything beside the panel under that
    // parent goes too. The flag was cleared above, so the prices stay at their base cost.
    if (platform::Node* noBurn = superChefLevelStartPopUpNoBurnPowerUpOffPanel.Get(); noBurn && noBurn->Parent())
      noBurn->Parent()->SetActive(false);
    if (!Global::SuperChefTicketPressDone.Get()) guide->DisplayInGameOnBoarding(superChefTicketpress);
  } else if (!Global::SuperChefNoBurnOnBoardingDone.Get()) {
    guide->DisplayInGameOnBoarding(superChefTapTap);
  }
}

void SuperChefUIHandler::SetBurningPowerUp() {
  // While tapped is set the press is ignored, so the booster and the prices don't change under a
  // start that is already under way. Drawing the level's result clears it.
  if (tapped) return;
  if (OnBoarding* guide = OnBoarding::Instance()) {
    // One press is reported to at most one lesson. A player who still has both to do reports the
    // booster's lesson on this press and the ticket lesson on a later one.
    if (!Global::SuperChefNoBurnOnBoardingDone.Get())
      guide->TappedOnSuperChefNoBurnButtonForOnBoarding();
    else if (!Global::SuperChefTicketPressDone.Get())
      guide->TappedOnSuperChefTicketPressForOnBoarding();
  }
  Tap();
  // The flag is flipped before the panel and the prices are refreshed, because both are derived
  // from it. The panel stands for "off", so it is shown when the flag is false.
  Global::isNoBurnBoosterOn = !Global::isNoBurnBoosterOn;
  SetShown(superChefLevelStartPopUpNoBurnPowerUpOffPanel, !Global::isNoBurnBoosterOn);
  for (int k = 0; k < 3; ++k) SetLabel(modeTicketTexts[static_cast<std::size_t>(k)], std::to_string(ModeCost(k)));
}

void SuperChefUIHandler::Play(int mode) {
  // The connection is checked before anything is paid or recorded, so an offline press costs no
  // tickets.
  if (!MenuSystem::CheckInternetConnection()) {
    Tap();
    ShowPopup(superChefNoInternetPopUp, true);
    return;
  }
  if (OnBoarding* guide = OnBoarding::Instance(); guide && !Global::SuperChefTicketPressDone.Get())
    guide->TappedOnSuperChefTicketPressForOnBoarding();
  // Set after the check above, which needs the old value, and before payment, so the lesson counts
  // as done even if the player turns out to be short of tickets.
  Global::SuperChefTicketPressDone.Set(true);
  const int cost = ModeCost(mode);
  // Nothing below runs unless payment succeeds, so a refused start leaves the chosen mode and the
  // level number as they were. The callback gives the payment step a way into the ticket shop.
  if (!PayForEventLevel(ChefChallengeLevel(), tapped, cost, [this] { TapOnTicketsBuyButton(); })) return;
  Global::superChef_Analytics_TicketsSpentOnALevel = cost;
  // The mode and the level number are recorded before the level starts, since the result screen
  // and the restart popup later read the mode back through Mode(). Saving comes last, so it takes
  // in the payment as well.
  SuperChefMaster::e_superChefModeType = static_cast<SuperChefMaster::superChefModeType>(mode);
  Global::superChefLevelNo.Set(mode + 1);
  SuperChefStartLevel();
  SaveNow();
}

void SuperChefUIHandler::SuperChefStartLevel() {
  // These two flags make the result's sound and its analytics event happen once per level. Left
  // set from the last level, they would silence the next result.
  audioPlayed = analyticsSent = false;
  StartEventLevel(ChefChallengeLevel(), PlayModeKind::kChefChallenge, Global::superChefCityIDFromServer.Get(),
                  superChefLevelStartPopUp, superChef_ResultScreen);
}

// --- the level's end ---

void SuperChefUIHandler::ShowLevelResultPopUp() { LoseEventLevel(isSuperChefFailed); }

// --- the ticket shop and the extra life ---

void SuperChefUIHandler::TapOnTicketsBuyButton() {
  // The packs are filled from the event's current values at each opening, so the labels, which are
  // built empty, have text before the popup is shown.
  if (master) {
    master->superChefTicketsBuying.TakeValues(master->values);
    master->superChefTicketsBuying.UpdateUI();
  }
  // Over a level the game stands still while the shop is open.
  if (PlayMode::Current().Is(PlayModeKind::kChefChallenge) && InLevel()) platform::Time::SetTimeScale(0);
  ShowPopup(superChefTicketBuyingPopUp, true);
  Tap();
}

void SuperChefUIHandler::ShowLevelResultScreen(bool failed) {
  const int mode = Mode();
  const int likes = Global::SuperChefLikesCollectedInLevel;
  // Either sign of failure, the stored flag or the argument, is enough to show the failed result
  // and report it to analytics.
  const bool lost = isSuperChefFailed || failed;
  if (!isSuperChefFailed) {
    // The mode multiplies the likes by 1, 2 or 3: 40 likes in mode 2 add 120. The addition
    // saturates, so a very large total stops at the limit instead of wrapping round. Unlike the
    // sound and the analytics, this step has no once-only flag, so each call that gets here adds
    // the likes again.
    Global::SuperChefEventLikesCollected.Set(
        SaturatingAdd(Global::SuperChefEventLikesCollected.Get(), likes * (mode + 1)));
  }
  // The order matters: the likes are added first, so the reward check sees the new total, and the
  // save follows both. The ladder is drawn further down, after any milestone has been collected.
  if (master) master->CheckForReward();
  SaveNow();
  ShowResultRows({superChef_LevelCleared, superChef_LevelFailed, superChef_LikesCollectedText, superChef_BonusXText,
                  superChef_BonusValueText, superChef_TotalLikesCollectedText},
                 lost, likes, mode, audioPlayed);
  FillMilestones(superChef_NextGemRewardText, superChef_TotalLikesCollectedMilestone, superChef_GemsEarned,
                 superChef_LevelResultFillImg, superChef_LevelResultGreenDotImage);
  if (!analyticsSent) {
    int* attempts[] = {&Global::superChef_Analytics_OneXAttempts, &Global::superChef_Analytics_TwoXAttempts,
                       &Global::superChef_Analytics_ThreeXAttempts};
    // The array lines up with the modes, so mode 1 raises the TwoX counter. The clamp keeps an odd
    // mode value from pointing outside it.
    ++*attempts[std::clamp(mode, 0, 2)];
    Global::superChef_Analytics_DifficultyLevel = ModeTypeName("SuperChefModeType", mode);
    Global::superChef_Analytics_NoBurnStatus = std::string(Global::isNoBurnBoosterOn ? "NoBurn_True" : "NoBurn_False");
    Global::superChef_Analytics_LevelResultStatus =
        std::string(lost ? "SuperChef Level Failed" : "SuperChef Level Cleared");
    // The call passes only the event's name, so the counters and texts have to be in their globals
    // before it.
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::superchef_level_complete);
    analyticsSent = true;
  }
  // Lets the next play or restart through, and makes the booster's button work again.
  tapped = false;
  UpdateTicketCount();
  // The event's result takes the player's taps at once; the street's own result is not shown.
  MenuSystem::isBackDisabled = false;
  ShowPopup(superChef_ResultScreen, true);
  SetLabel(resultGemCount, std::to_string(GameManager::TG()));
}

void SuperChefUIHandler::ShowMilestoneGems() {
  // The wallet figures are refreshed before the gems fly. On the result screen they travel from
  // the ladder's reward gem to the wallet row between the buttons; the third point is the same gem
  // in the main popup, for a reward collected on the map.
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  SetLabel(resultGemCount, std::to_string(GameManager::TG()));
  if (master) FlyMilestoneGemsHere(*master, gemParticleStartPoint, gemParticleEndPoint, mapGemParticleStartPoint);
}

void SuperChefUIHandler::ShowNormalLevelTicketPopUp() {
  // A popup for no tickets would tell the player nothing (the event's values not read yet).
  if (Global::starsAchievedPerLevel[8] > 0 && Global::ticketsEarnedPlayingNormalLevels > 0) {
    // Reached only with at least one star at index 8 and at least one ticket earned; 3 tickets
    // read "x3".
    SetLabel(superChef_NormalLevelTicketPopUp_TicketCount,
             "x" + std::to_string(Global::ticketsEarnedPlayingNormalLevels));
    // It takes its turn among the popups over the result.
    result_popups::Show(superChef_NormalLevelTicketPopUp);
    // The three-star talk of the same result waits until these words are read.
    if (LevelReselection* talks = LevelReselection::instance(); talks && superChef_NormalLevelTicketPopUp)
      talks->WaitBehind(*superChef_NormalLevelTicketPopUp);
  }
  // Outside the condition on purpose of order: the progress is saved whether or not the popup was
  // shown.
  SaveNow();
}

bool SuperChefUIHandler::CheckForEventEnd() {
  // Reaching the ladder's total exactly already ends the event. Without a master there is no total
  // to compare with, so the answer is false and play goes on.
  if (!master || Global::SuperChefEventLikesCollected.Get() < master->Ladder().Total()) return false;
  master->ShowSuperChefEventEndPopUp();
  return true;
}

void SuperChefUIHandler::SuperChefLevelResultNextButton() {
  Tap();
  // When the event has ended, its end popup is already open by now, so the mode popup must not be
  // opened on top.
  if (!CheckForEventEnd()) TapOnGOTOLevelSelectionButton();
}

void SuperChefUIHandler::SuperChefLevelResultHomeButton() {
  // Back presses on the result screen come here too, as does closing the end popup or the mode
  // popup away from the city map, so every one of these exits follows the same path.
  LeaveEventResult(ChefChallengeLevel(), superChef_ResultScreen, superChefLevelStartPopUp);
}

// One back press that closes an event popup must not also leave the pause screen.
void SuperChefUIHandler::GuardPause() {
  if (master) master->GuardPause();
}

void SuperChefUIHandler::SetLevelRestartPopUp() {
  SetLabel(superChef_LevelRestartPopUp_TicketCount, std::to_string(Tickets()));
  SetLabel(superChef_LevelRestartPopUp_Mode, Multiplier(Mode()));
  // The cost comes from the same ModeCost(Mode()) call that LevelRestartWithMode charges, so the
  // price shown and the price paid agree, booster included.
  SetLabel(superChef_LevelRestartPopUp_Cost, std::to_string(ModeCost(Mode())));
  ShowPopup(superChef_LevelRestartPopUp, true);
}

void SuperChefUIHandler::LevelRestartWithMode() {
  RestartEventLevel(ChefChallengeLevel(), tapped, ModeCost(Mode()), superChef_LevelRestartPopUp,
                    [this] { TapOnTicketsBuyButton(); });
}

void SuperChefUIHandler::SetGotoMainMenuPopUp() { ShowPopup(superChef_LevelQuitPopUp, true); }

// Leaves the event level; the tickets it cost stay spent.
void SuperChefUIHandler::GoingToMainMenu() {
  LeaveEventLevel(ChefChallengeLevel(), superChef_LevelQuitPopUp, inGameHud);
}

bool SuperChefUIHandler::CloseRestartOrQuitPopUp() {
  // The numbers are the ones DisablePopUp understands. The quit popup wins if both are open, so
  // one call closes one popup. Zero means that neither is open; it is never passed on, since
  // DisablePopUp(0) would close the main popup.
  const int open = Shown(superChef_LevelQuitPopUp.Get()) ? 6 : Shown(superChef_LevelRestartPopUp.Get()) ? 7 : 0;
  if (open) DisablePopUp(open);
  return open != 0;
}

// Returns true when the back press was used up here, and false when the caller still has to deal
// with it. At most one thing is closed per press.
bool SuperChefUIHandler::OnBackSuperChef() {
  MenuSystem* menu = MenuSystem::instance();
  const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
  // In the store and on the city map the press is left to the caller, even if an event popup is
  // open.
  if (screen == StateID::StoreMenuState || screen == StateID::CitySelectionState) return false;
  MiniStoreScript* mini = MiniStoreScript::instance();
  const bool shop = Shown(superChefTicketBuyingPopUp.Get());
  const bool result = Shown(superChef_ResultScreen.Get());
  // The tests run roughly from the front popup to the back one: the connection warning, the small
  // store over the ticket shop, the shop, the mode popup over the result, the result itself, then
  // the extra-life offer. Moving the result test above the shop's would leave the level while the
  // shop is still open.
  if (Shown(superChefNoInternetPopUp.Get())) {
    DisablePopUp(9);
  } else if (shop && mini && mini->IsOpen()) {
    mini->DisableMiniStore();
  } else if (shop) {
    DisablePopUp(2);
  } else if (result && Shown(superChefLevelStartPopUp.Get())) {
    DisablePopUp(1);
  } else if (result) {
    SuperChefLevelResultHomeButton();
  } else if (Shown(ExtraLifePopUp().Get())) {
    DisablePopUp(5);
  } else {
    return false;
  }
  return true;
}

// The numbers are a contract with the Close and OnClick calls in the builders below and with the
// back handling above, so renumbering a case means changing those too. An unknown number plays the
// tap and closes nothing.
void SuperChefUIHandler::DisablePopUp(int number) {
  MenuSystem* menu = MenuSystem::instance();
  // While the store is on screen nothing closes, and not even the tap sounds.
  if (menu && menu->CurrentStateID() == StateID::StoreMenuState) return;
  Tap();
  switch (number) {
    case 0:
      ShowPopup(superChefMainPopup, false);
      break;
    case 1:
      ShowPopup(superChefLevelStartPopUp, false);
      // A booster chosen but not played is dropped, so its extra cost isn't carried into a later
      // price.
      Global::isNoBurnBoosterOn = false;
      if (OnBoarding* guide = OnBoarding::Instance()) {
        // The booster's lesson is not left over the map; it is still due next time.
        guide->PutOffStep(superChefTapTap);
        if (!Global::SuperChefTicketPressDone.Get()) guide->TappedOnSuperChefTicketPressForOnBoarding();
      }
      // With the result screen behind it, closing the mode popup just uncovers the result. Without
      // it, and away from the city map, nothing would be left to return to, so the next line takes
      // the way home.
      if (Shown(superChef_ResultScreen.Get())) break;
      if (menu && menu->CurrentStateID() != StateID::CitySelectionState) SuperChefLevelResultHomeButton();
      break;
    case 2:
      ShowPopup(superChefTicketBuyingPopUp, false);
      GuardPause();
      // The shop can be opened over any of these three, and closing it must not set the game
      // running behind them. Only when none is showing does the level's time start again.
      if (Shown(ExtraLifePopUp().Get()) || Shown(superChef_LevelRestartPopUp.Get()) ||
          Shown(superChef_ResultScreen.Get()))
        break;
      if (InLevel()) platform::Time::SetTimeScale(1);
      break;
    case 5:
      GuardPause();
      CloseExtraLifePurchasePopUp(false);
      break;
    case 3:
      // The launcher goes away together with the end popup, so a finished event can't be opened
      // from the map again through it.
      ShowIcon(false);
      ShowPopup(superChefEndPopUp, false);
      if (menu && menu->CurrentStateID() != StateID::CitySelectionState) SuperChefLevelResultHomeButton();
      break;
    case 4:
      ShowPopup(superChefInfoPopUp, false);
      if (!Global::SuperChefGetStartedClicked.Get()) {
        // The flag must be set before the call below. TapOnGetStart opens this same info popup
        // while the flag is false, so in the other order closing it would bring it straight back.
        Global::SuperChefGetStartedClicked.Set(true);
        TapOnGetStart();
      }
      break;
    case 6:
      ShowPopup(superChef_LevelQuitPopUp, false);
      GuardPause();
      break;
    case 7:
      ShowPopup(superChef_LevelRestartPopUp, false);
      GuardPause();
      break;
    case 8:
      ShowPopup(superChef_NormalLevelTicketPopUp, false);
      break;
    case 9:
      ShowPopup(superChefNoInternetPopUp, false);
      break;
    default:
      break;
  }
}

// --- the view ---

namespace {

template <typename Handler>
void OnClick(platform::UiButton& button, platform::Component& owner, Handler handler) {
  // The handler is looked up at the moment of the press instead of being captured, so a press with
  // no master alive does nothing. The small function itself is copied into the callback, so what
  // it captures by value stays valid.
  button.onClick.Add(owner, [handler] {
    if (SuperChefMaster* master = SuperChefMaster::Instance()) handler(master->superChefUIHandler);
  });
}

void Close(const kit::Popup& popup, platform::Component& owner, int number) {
  // A popup built without a close button is skipped.
  if (popup.close) OnClick(*popup.close, owner, [number](SuperChefUIHandler& ui) { ui.DisablePopUp(number); });
}

// The milestone ladder: three dots over a bar of likes, the next reward and the gems so far.
struct LadderView {
  platform::Ref<platform::UiLabel> next, progress, gems;
  platform::Ref<platform::UiImage> bar;
  std::array<platform::Ref<platform::UiImage>, 3> dots;
  platform::Ref<platform::Node> gem;  // the next reward's gem
};

// Builds the same ladder for the main popup and the result screen. It touches no handler fields:
// each caller copies the returned handles into its own, which is why FillMilestones takes its
// widgets as arguments.
LadderView AddLadder(platform::Node& page, glm::vec2 position) {
  LadderView v;
  platform::UiRect& box = kit::AddRect(page, "Ladder", at::kTop, position, {620, 170});
  platform::Node& n = box.node();
  for (int k = 0; k < 3; ++k) {
    // The dots stand at x = 110, 230 and 350 and start unlit; UpdateUI or the result screen lights
    // the collected ones.
    v.dots[static_cast<std::size_t>(k)] = RefTo(Picture(n, "Dot" + std::to_string(k + 1), "ChefDotUnlit", at::kTopLeft,
                                                        {110.f + 120.f * static_cast<float>(k), 0}, {36, 36}));
  }
  Picture(n, "LikeIcon", "ChefLike", at::kTopLeft, {0, -40}, {56, 56});
  kit::ProgressBar bar = kit::AddProgressBar(n, "Bar", at::kTopLeft, {66, -48}, {300, 40});
  v.bar = RefTo(bar.fill);
  v.progress = RefTo(bar.label);
  platform::UiRect& reward = kit::AddRect(n, "NextReward", at::kTopRight, {0, -36}, {246, 84});
  platform::UiLabel& heading =
      Text(reward.node(), "Heading", "nextReward", kit::TextRole::kSmall, at::kTop, {0, 0}, {246, 38});
  heading.style.wrap = false;  // one line, shrunk to fit
  heading.style.minSize = 14;
  v.gem = RefTo(kit::AddIcon(reward.node(), "Gem", kit::Icon::kGem, 34, at::kBottom, {-36, 4}).node());
  v.next = RefTo(Text(reward.node(), "Gems", "", kit::TextRole::kCounter, at::kBottom, {24, 2}, {70, 40}));
  platform::UiRect& earned = kit::AddRect(n, "GemsEarned", at::kBottom, {0, 6}, {460, 44});
  Text(earned.node(), "Heading", "gemsEarned", kit::TextRole::kBody, at::kLeft, {0, 0}, {260, 40}).style.alignment =
      platform::UiAlign::kRight;
  kit::AddIcon(earned.node(), "Gem", kit::Icon::kGem, 34, at::kLeft, {270, 0});
  platform::UiLabel& gems = Text(earned.node(), "Gems", "", kit::TextRole::kCounter, at::kLeft, {310, 0}, {150, 40});
  gems.style.alignment = platform::UiAlign::kCenter;
  v.gems = RefTo(gems);
  return v;
}

void AddLauncher(platform::Node& screen, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Button b =
      kit::AddButton(screen, "ChefChallengeButton",
                     {.kind = kit::ButtonKind::kOther, .size = {mapslots::kLauncherSize, mapslots::kLauncherSize}},
                     at::kTopRight, mapslots::kChefChallenge);
  Picture(b.node, "Hat", "ChefHat", at::kCenter, {0, 6}, {88, 88});
  platform::UiRect& pill =
      kit::AddRect(b.node, "TimerPill", at::kBottom, {0, -22}, {mapslots::kLauncherTimerWidth, 40});
  kit::AddImage(pill.node(), "Toast");
  ui.CityMapScreenSuperChefTimerText =
      RefTo(Text(pill.node(), "Timer", "", kit::TextRole::kSmall, at::kCenter, {0, 0}, {136, 34}, true));
  OnClick(b.button, owner, [](SuperChefUIHandler& h) { h.TapOnGetStart(); });
  ui.superChefIcon = RefTo(b.node);
  // The launcher starts hidden and appears only through ShowIcon(true), so nobody can open the
  // event before it is announced.
  b.node.SetActive(false);
}

void AddInfoPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "SuperChefInfoPopUp", "chefChallenge", {800, 580}, kSortOrder);
  Close(p, owner, 4);
  platform::Node& page = p.content;
  Picture(page, "Hat", "ChefHat", at::kTopLeft, {16, -8}, {120, 120});
  const struct {
    const char* name;
    const char* sprite;
    const char* key;
  } rows[] = {{"Tickets", "ChefTicket", "chefInfoTickets"},
              {"Likes", "ChefLike", "chefInfoLikes"},
              {"Lives", "ChefHeart", "chefInfoLives"}};
  float y = -12;
  for (const auto& r : rows) {
    // Each row drops 96 units for a height of 86, so the three rows start at -12, -108 and -204
    // with a gap of 10.
    IconRow(page, r.name, r.sprite, r.key, at::kTopLeft, {150, y}, {540, 86}, kit::TextRole::kBody);
    y -= 96;
  }
  kit::Button go = mapview::Go(page, "GetStarted", "chefGetStarted", at::kBottom, {0, 14});
  // The button takes the same route as the popup's close button, so either one marks the first
  // visit as done and leads on to the main popup.
  OnClick(go.button, owner, [](SuperChefUIHandler& h) { h.DisablePopUp(4); });
  ui.superChefInfoPopUp = RefTo(p.node);
}

void AddMainPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "SuperChefMainPopup", "chefChallenge", {800, 580}, kSortOrder);
  Close(p, owner, 0);
  platform::Node& page = p.content;
  Picture(page, "Banner", "ChefBanner", at::kTop, {0, 4}, {480, 96});
  ui.superChefMainCityNameText =
      RefTo(Text(page, "City", "", kit::TextRole::kHeading, at::kTop, {0, -18}, {360, 44}, true));
  platform::UiRect& clock = kit::AddRect(page, "Clock", at::kTop, {0, -100}, {240, 44});
  kit::AddIcon(clock.node(), "Icon", kit::Icon::kClock, 38, at::kLeft, {0, 0});
  ui.superChefMainTimerText =
      RefTo(Text(clock.node(), "Timer", "", kit::TextRole::kCounter, at::kLeft, {46, 0}, {190, 40}));
  LadderView ladder = AddLadder(page, {0, -160});
  ui.superChefNextRewardGemsText = ladder.next;
  ui.superChefNextRewardInText = ladder.progress;
  ui.superChefGemsRewardText = ladder.gems;
  ui.superChefLikesProgressBarImage = ladder.bar;
  // The reward gem doubles as the place where collected gems start to fly when the player is on
  // the map.
  ui.mapGemParticleStartPoint = ladder.gem;
  ui.superChefMainDots = ladder.dots;
  ui.superChefMainTotalTicketsCountText =
      RefTo(TicketCount(page, at::kBottomLeft, {30, 26}, chef_view::kChefChallengeTicket));
  kit::Button info = kit::AddButton(page, "Info", {.kind = kit::ButtonKind::kOther, .text = "?", .size = {120, 80}},
                                    at::kBottom, {0, 20});
  OnClick(info.button, owner, [](SuperChefUIHandler& h) { h.TapOnInfoButton(); });
  kit::Button play = mapview::Go(page, "Play", "chefPlay", at::kBottomRight, {-24, 20});
  OnClick(play.button, owner, [](SuperChefUIHandler& h) { h.TapOnGOTOLevelSelectionButton(); });
  ui.superChefMainPopup = RefTo(p.node);
}

void AddLevelStartPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "SuperChefLevelStartPopUp", "chefChooseMode", {840, 540}, kSortOrder + 1);
  Close(p, owner, 1);
  platform::Node& page = p.content;
  for (int k = 0; k < 3; ++k) {
    // These dots belong to the mode popup but are filled by the first call in UpdateUI, at x =
    // -60, 0 and 60.
    ui.superChefLevelStartGreenDotImage[static_cast<std::size_t>(k)] =
        RefTo(Picture(page, "Dot" + std::to_string(k + 1), "ChefDotUnlit", at::kTop,
                      {-60.f + 60.f * static_cast<float>(k), -10}, {40, 40}));
  }
  for (int k = 0; k < 3; ++k) {
    // The cards stand at x = -240, 0 and 240; being 210 wide, they leave gaps of 30.
    const float x = -240.f + 240.f * static_cast<float>(k);
    platform::UiRect& card = kit::AddRect(page, "Mode" + std::to_string(k + 1), at::kCenter, {x, 26}, {210, 230});
    kit::AddImage(card.node(), "Card");
    Text(card.node(), "Level", "", kit::TextRole::kHeading, at::kTop, {0, -8}, {190, 44}).text = Multiplier(k);
    Picture(card.node(), "Like", "ChefLike", at::kCenter, {-30, 22}, {52, 52});
    Text(card.node(), "Times", "", kit::TextRole::kCounter, at::kCenter, {30, 22}, {70, 44}).text =
        "x" + std::to_string(k + 1);
    kit::Button play = kit::AddButton(
        card.node(), "Play", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {180, 64}}, at::kBottom, {0, 14});
    Picture(play.node, "Ticket", "ChefTicket", at::kLeft, {18, 2}, {44, 44});
    // The price is built empty and written by TapOnGOTOLevelSelectionButton, then again after each
    // booster press.
    ui.modeTicketTexts[static_cast<std::size_t>(k)] =
        RefTo(Text(play.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-18, 2}, {96, 44}, true));
    // k is captured by value; a reference to the loop variable would be dangling by the time a
    // button is pressed.
    OnClick(play.button, owner, [k](SuperChefUIHandler& h) {
      if (k == 0) h.PlayOneX_Button();
      if (k == 1) h.PlayTwoX_Button();
      if (k == 2) h.PlayThreeX_Button();
    });
  }
  chef_view::NoBurnView noBurn = chef_view::AddNoBurn(page);
  ui.noBurnCostText = RefTo(noBurn.cost);
  ui.superChefLevelStartPopUpNoBurnPowerUpOffPanel = RefTo(noBurn.off);
  OnClick(noBurn.button.button, owner, [](SuperChefUIHandler& h) { h.SetBurningPowerUp(); });
  ui.superChefLevelStartTotalTicketsCountText =
      RefTo(TicketCount(page, at::kBottomRight, {-30, 26}, chef_view::kChefChallengeTicket));
  ui.superChefLevelStartPopUp = RefTo(p.node);
}

void AddEndPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  chef_view::EndView v =
      chef_view::AddEndPopup(scene, "SuperChefEndPopUp", "chefEventOver", "ChefHat", "ChefLike", kSortOrder + 2);
  Close(v.popup, owner, 3);
  ui.superChefEndPopUpLikeText = RefTo(v.likes);
  ui.superChefEndPopUpGemText = RefTo(v.gems);
  OnClick(v.ok.button, owner, [](SuperChefUIHandler& h) { h.DisablePopUp(3); });
  ui.superChefEndPopUp = RefTo(v.popup.node);
}

void AddNoInternetPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Popup p = chef_view::AddNoInternetPopup(scene, "SuperChefNoInternetPopUp", "chefChallenge", "chefNoInternet",
                                               kSortOrder + 3);
  Close(p, owner, 9);
  ui.superChefNoInternetPopUp = RefTo(p.node);
}

// Declared ahead because the builders below pass its address before its body appears. It finds the
// boosters when called and gives null when there is no master, so nothing has to hold a pointer to
// them.
ChefEventBoosters* LiveBoosters();

// "MinusLikes" drops a red "-1" from the likes and takes it away; each
// throw into the bin starts it again.
std::shared_ptr<const platform::AnimatorController> MinusLikesController() {
  // The controller is made on the first call and shared by later HUDs, so rebuilding the scene
  // doesn't make it again.
  static const auto made = kit::PopFigureController("MinusLikes", "MinusLikes", 0.9f);
  return made;
}

platform::Animator& AddMinusLikes(platform::Node& likesRow) {
  platform::UiRect& box = kit::AddRect(likesRow, "MinusLikes", at::kBottomRight, {0, -44}, {80, 44});
  platform::UiRect& figure = kit::AddFill(box.node(), "Figure");
  platform::UiLabel& label = kit::AddLabel(figure.node(), "Text", "-1", kit::TextRole::kCounter, {}, true);
  label.color = {0.86f, 0.16f, 0.12f, 1};
  // The figure starts off, so no "-1" is seen until the animation plays. The Animator goes on the
  // box around it, which stays active.
  figure.node().SetActive(false);
  return box.node().AddComponent<platform::Animator>(MinusLikesController());
}

void AddHud(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  chef_view::HudView v =
      chef_view::AddHud(scene, "Canvas_SuperChefHUD", "SuperChefHUD", "ChefLike", chef_view::kChefChallengeTicket);
  chef_view::AddPastryButton(v, "SuperChef_TastryPastryPurchasePopUp", chef_view::kChefChallengeTicket, owner,
                             ui.boosters, &LiveBoosters);
  ui.inGame_LifeCount = RefTo(v.lives);
  ui.inGame_Likes = RefTo(v.likes);
  // The "-1" hangs on the row that holds the likes label, so it moves with the counter.
  ui.inGame_minusLikesAnim = platform::Ref(&AddMinusLikes(*v.likes.node().Parent()));
  ui.inGame_Tickets = RefTo(v.tickets);
  ui.inGameHud = RefTo(v.canvas.node());
  // The HUD is built in any level scene but is visible from the start only if the chef challenge
  // is the current mode.
  v.canvas.node().SetActive(PlayMode::Current().Is(PlayModeKind::kChefChallenge));
}

void AddResultPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "SuperChefResultScreen", "chefChallenge", {820, 660}, kSortOrder, false);
  platform::Node& page = p.content;
  platform::UiLabel& cleared =
      Text(page, "Cleared", "chefLevelCleared", kit::TextRole::kHeading, at::kTop, {0, -6}, {520, 48});
  // Both headings occupy the same spot, so only one may be shown at a time; ShowResultRows is
  // given both, along with whether the level was lost.
  platform::UiLabel& failed =
      Text(page, "Failed", "chefLevelFailed", kit::TextRole::kHeading, at::kTop, {0, -6}, {720, 48});
  ui.superChef_LevelCleared = RefTo(cleared.node());
  ui.superChef_LevelFailed = RefTo(failed.node());
  auto line = [&](const char* name, const char* key, float y) -> platform::UiLabel& {
    return chef_view::ResultLine(page, name, key, y, 520);
  };
  ui.superChef_LikesCollectedText = RefTo(line("Likes", "chefLikes", -62));
  ui.superChef_BonusValueText = RefTo(line("Bonus", "chefBonus", -110));
  // The name must match the row made just above, and that row must exist first, because the
  // pointer found here is used at once.
  platform::Node* bonus = page.FindDeep("Bonus");
  ui.superChef_BonusXText = RefTo(Text(*bonus, "Times", "", kit::TextRole::kCounter, at::kCenter, {60, 0}, {80, 44}));
  ui.superChef_TotalLikesCollectedText = RefTo(line("Total", "chefTotal", -158));
  LadderView ladder = AddLadder(page, {0, -214});
  ui.superChef_NextGemRewardText = ladder.next;
  ui.superChef_TotalLikesCollectedMilestone = ladder.progress;
  ui.superChef_GemsEarned = ladder.gems;
  ui.superChef_LevelResultFillImg = ladder.bar;
  ui.superChef_LevelResultGreenDotImage = ladder.dots;
  ui.gemParticleStartPoint = ladder.gem;
  // The wallet's gems between the two buttons: where a milestone's gems land.
  GemCountView gems = WalletGemCount(page, at::kBottom, {0, 40});
  ui.resultGemCount = RefTo(gems.count);
  ui.gemParticleEndPoint = RefTo(gems.row);
  kit::Button home = mapview::Go(page, "Home", "chefHome", at::kBottomLeft, {40, 16}, kit::ButtonKind::kOther);
  OnClick(home.button, owner, [](SuperChefUIHandler& h) { h.SuperChefLevelResultHomeButton(); });
  kit::Button next = mapview::Go(page, "Next", "chefNext", at::kBottomRight, {-40, 16});
  OnClick(next.button, owner, [](SuperChefUIHandler& h) { h.SuperChefLevelResultNextButton(); });
  ui.superChef_ResultScreen = RefTo(p.node);
}

void AddPausePopups(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  chef_view::PauseView v = chef_view::AddPausePopups(scene, "SuperChefLevelRestartPopUp", "SuperChefLevelQuitPopUp",
                                                     kSortOrder, chef_view::kChefChallengeTicket);
  Close(v.restart, owner, 7);
  ui.superChef_LevelRestartPopUp_TicketCount = RefTo(v.count);
  ui.superChef_LevelRestartPopUp_Mode = RefTo(v.mode);
  ui.superChef_LevelRestartPopUp_Cost = RefTo(v.cost);
  OnClick(v.again.button, owner, [](SuperChefUIHandler& h) { h.LevelRestartWithMode(); });
  ui.superChef_LevelRestartPopUp = RefTo(v.restart.node);
  Close(v.quit, owner, 6);
  // Staying and the close button both mean number 6, so either returns to the pause screen under
  // the same guard. Only the leave button ends the level.
  OnClick(v.stay.button, owner, [](SuperChefUIHandler& h) { h.DisablePopUp(6); });
  OnClick(v.leave.button, owner, [](SuperChefUIHandler& h) { h.GoingToMainMenu(); });
  ui.superChef_LevelQuitPopUp = RefTo(v.quit.node);
}

void AddTicketsEarnedPopup(platform::Scene& scene, platform::Component& owner, SuperChefUIHandler& ui) {
  chef_view::TicketsEarnedView v =
      chef_view::AddTicketsEarnedPopup(scene, "SuperChefNormalLevelTicketPopUp", "chefChallenge", "chefTicketsEarned",
                                       kSortOrder + 5, chef_view::kChefChallengeTicket);
  Close(v.popup, owner, 8);
  OnClick(v.ok.button, owner, [](SuperChefUIHandler& h) { h.DisablePopUp(8); });
  ui.superChef_NormalLevelTicketPopUp_TicketCount = RefTo(v.count);
  ui.superChef_NormalLevelTicketPopUp = RefTo(v.popup.node);
}

// The ticket shop: three packs side by side, the player's tickets under them.
void AddTicketShopPopup(platform::Scene& scene, platform::Component& owner, SuperChefMaster& master) {
  // Takes the master instead of the handler because the shop's labels belong to the buying object,
  // while the popup's own handle is stored with the other screens.
  SuperChefTicketsBuying& shop = master.superChefTicketsBuying;
  kit::Popup p = mapview::PopupOn(scene, "SuperChefTicketBuyingPopUp", "chefTickets", {860, 560}, kSortOrder + 4);
  Close(p, owner, 2);
  platform::Node& page = p.content;
  constexpr std::array<const char*, 3> kPictures = {"ChefTicket", "ChefTicketStack", "ChefTicketPile"};
  for (std::size_t k = 0; k < 3; ++k) {
    const float x = -250.f + 250.f * static_cast<float>(k);
    platform::UiRect& card = kit::AddRect(page, "Pack" + std::to_string(k + 1), at::kCenter, {x, 30}, {226, 300});
    kit::AddImage(card.node(), "Card");
    Picture(card.node(), "Picture", kPictures[k], at::kTop, {0, -14}, {120, 120});
    shop.ticketTexts[k] =
        RefTo(Text(card.node(), "Tickets", "", kit::TextRole::kHeading, at::kCenter, {0, -8}, {206, 48}, true));
    kit::Button buy = kit::AddButton(card.node(), "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {180, 70}},
                                     at::kBottom, {0, 16});
    kit::AddIcon(buy.node, "Gem", kit::Icon::kGem, 40, at::kLeft, {20, 2});
    shop.costTexts[k] =
        RefTo(Text(buy.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-18, 2}, {100, 48}, true));
    shop.collectionStartPos[k] = RefTo(buy.node);
    // Packs are numbered from 1 for buying, though the arrays here count from 0: the middle card,
    // k = 1, buys option 2.
    const int option = static_cast<int>(k) + 1;
    OnClick(buy.button, owner, [option](SuperChefUIHandler& h) {
      if (h.master) h.master->superChefTicketsBuying.BuyTicketForSuperChef(option);
    });
  }
  platform::UiLabel& total = chef_view::ShopTicketCount(page, at::kBottom, {0, 22}, chef_view::kChefChallengeTicket);
  shop.totalTickets = RefTo(total);
  // Purchases have a start point at each buy button and a shared end point at the row around the
  // ticket total, hence the label's parent and not the label.
  shop.collectionEndPos = RefTo(*total.node().Parent());
  master.superChefUIHandler.superChefTicketBuyingPopUp = RefTo(p.node);
}

ChefEventBoosters* LiveBoosters() {
  SuperChefMaster* master = SuperChefMaster::Instance();
  return master ? &master->superChefUIHandler.boosters : nullptr;
}

}  // namespace

// Runs once per scene, and the pointer decides which kind: with a city map it adds the launcher,
// and with null it adds the level's HUD, result, pause and extra-life screens. The popups at the
// end are built in both cases. Handles of the other kind are not filled here, so code shared by
// both has to cope with empty ones.
void BuildChefChallengeScreens(platform::Scene& scene, SuperChefMaster& master, platform::Node* cityMapScreen) {
  SuperChefUIHandler& ui = master.superChefUIHandler;
  // Set before any screen is built, since the ladder, the rewards and the shop's buy buttons all
  // go through this pointer and do nothing without it.
  ui.master = &master;
  if (cityMapScreen) AddLauncher(*cityMapScreen, master, ui);
  if (!cityMapScreen) {
    AddHud(scene, master, ui);
    AddResultPopup(scene, master, ui);
    AddPausePopups(scene, master, ui);
    AddTicketsEarnedPopup(scene, master, ui);
    Close(chef_view::AddExtraLifePopup(scene, "SuperChefExtraLifePurchasePopUp", "chefExtraLife", kSortOrder + 3,
                                       "ChefLike", chef_view::kChefChallengeTicket, master, ui.boosters, &LiveBoosters),
          master, 5);
    chef_view::AddBlastPool(scene, "SuperChefBlasts", master.superchefparticlehandler);
    // Has to come after AddHud, which hands ui.boosters to the builder of the pastry button.
    master.superchefparticlehandler.buttonWidget = ui.boosters.pastryButton;
  }
  AddTicketShopPopup(scene, master, master);
  AddInfoPopup(scene, master, ui);
  AddMainPopup(scene, master, ui);
  AddLevelStartPopup(scene, master, ui);
  AddEndPopup(scene, master, ui);
  AddNoInternetPopup(scene, master, ui);
}

}  // namespace kalvette
