/*
 * Builds the list of staged pictures for the celebrity-chef event: each entry pairs a name with a
 * function that drives the game to one screen. That function loads the city map, writes an event
 * week in progress into the global state, and then either stays on the map or goes on into a level
 * of the event. Last comes the entry's own action, which opens a popup, shows a lesson or changes
 * a few values first. Since the state is global and carries over from one picture to the next,
 * every plan starts by setting it up again. A plan returns false, with a reason if asked for one,
 * when the event's object is not there after a scene load.
 */
#include <functional>

#include "events/chef_event_variant.h"
#include "events/quillo_event_master.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "platform/scene.h"
#include "playtest/event_shots.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A week under way: the fourth milestone being filled.
void WeekUnderWay(K::QuilloEventMaster& quillo) {
  // The same day is passed to ShowCookBook by the two cook book pictures below, so the dates have
  // to be changed together.
  K::Global::QuilloEventStartDateFromServer.Set("2026-01-03 00:00:00");
  K::Global::QuilloEventGetStartedClicked.Set(true);
  K::Global::QuilloEventBoardingDone.Set(true);
  K::Global::QuilloEventLevelcompleted.Set(2);
  K::Global::QuilloEventTicketsCollected.Set(42);
  // These three flags and the likes total below must agree: three milestones collected means their
  // likes are already part of the total.
  for (const auto* flag : K::CelebrityChefConfig().collected.first(3)) flag->Set(true);
  const auto& m = quillo.values.milestones;
  // The total runs across milestones, so the first three are summed and 95 is left over for the
  // fourth. If they asked for 100, 200 and 300 likes, the total would be 695. The event needs at
  // least three milestones configured.
  K::Global::QuilloEventLikesCollected.Set(m[0].likesRequired + m[1].likesRequired + m[2].likesRequired + 95);
  K::QuilloEventMaster::ticketsCostForPlaying = quillo.values.ticketCost;
  K::Global::noBurnCostQuilloEvent = quillo.values.noBurnCost;
  K::Global::QuilloEventRecipeUnlockNo.Set("100");
  // The event's lessons are behind the player unless the picture is of one.
  for (const auto* done : {&K::Global::QuilloEventNoBurnOnBoardingDone, &K::Global::QuilloEventTicketPressDone,
                           &K::Global::QuilloEventHeartLossBoardingDone, &K::Global::isQuilloFirstOrderOnBoardingDone,
                           &K::Global::isQuilloSecondOrderOnBoardingDone})
    done->Set(true);
}

// Takes a plain int because one of the pictures asks for a step by number alone. Without a guide
// object nothing is shown and the plan still succeeds.
void ShowStep(int id) {
  if (K::OnBoarding* guide = K::OnBoarding::Instance())
    guide->DisplayInGameOnBoarding(static_cast<K::InGameBoardingIDs>(id));
}

// The level-start popup as the player sees it once its lessons are behind them: the chef's reminder first.
void OpenLevelStart(K::QuilloEventMaster& q, bool reminder) {
  // The popup is opened first and the reminder hidden afterwards, so a reminder that came up with
  // the popup is gone from the picture.
  q.quilloEventUIHandler.TapOnGOTOLevelSelectionButton();
  K::OnBoarding* guide = K::OnBoarding::Instance();
  if (!reminder && guide) guide->HideInGameOnBoarding(K::QuilloReminder);
}

// Both kinds of plan begin here. The run statics, play state and mode are set before the load, so
// that the map does not start with what an earlier picture in a level left behind.
bool OnMap(Driver& d, std::string* error) {
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  K::PlayMode::Enter(K::PlayModeKind::kCity);
  K::Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
  d.Wait(1.6);
  // Asked only after the wait, which gives the new scene frames to run in; the instance may be
  // null, and callers dereference it once this returns true.
  if (K::QuilloEventMaster::Instance()) return true;
  if (error) *error = "the city map has no celebrity-chef event";
  return false;
}

// The action is captured by value because the plan runs long after this call has returned. An
// empty one, given as {}, leaves just the map with the launcher.
ShotPlan OnCityMap(std::string name, std::function<void(K::QuilloEventMaster&)> act) {
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!OnMap(d, error)) return false;
            K::QuilloEventMaster& quillo = *K::QuilloEventMaster::Instance();
            // Runs before the action, so an action can take back single values, as the no-burn
            // lesson does with its flags.
            WeekUnderWay(quillo);
            K::QuilloEventUIHandler& ui = quillo.quilloEventUIHandler;
            ui.ShowIcon(true);
            // A fixed span instead of one worked out from the clock, so the picture does not
            // depend on when it is taken.
            ui.ShowTimer(K::QuilloEventMaster::CountdownText(platform::TimeSpan(3, 9, 12, 40)));
            if (act) act(quillo);
            d.Wait(0.6);
            return true;
          }};
}

// The wait is the time between loading the level and acting on it. The default of 3 seconds gets
// past the goal panel; a shorter one, such as 1.2, catches it.
ShotPlan InLevel(std::string name, std::function<void(K::QuilloEventUIHandler&)> act, double wait = 3.0) {
  return {std::move(name), [act, wait](Driver& d, std::string* error) {
            if (!OnMap(d, error)) return false;
            // Set once before the level loads, so that the scene starts up with the event's values
            // in place, and again after it.
            WeekUnderWay(*K::QuilloEventMaster::Instance());
            K::ConfigResponse::LoadBalanceDocument();
            K::PlayMode::Enter(K::PlayModeKind::kCelebrityChef);
            K::Global::QuilloEventLevelNo.Set(2);
            K::QuilloEventMaster::e_quilloEventModeType =
                K::QuilloEventMaster::quilloEventModeType::quilloEventModeType_2x;
            K::Global::isGamePlayState = true;
            K::Global::cityID = K::QuilloEventMaster::kEventCity;
            K::Global::TempCityID.Set(K::Global::cityID);
            // City ids count from zero and scene names from one: id 4 would load "City5".
            platform::SceneManager::Load("City" + std::to_string(K::Global::cityID + 1));
            d.Wait(wait);
            // Fetched anew, since the instance used on the map need not be the one that exists
            // after the load.
            K::QuilloEventMaster* quillo = K::QuilloEventMaster::Instance();
            if (!quillo) {
              if (error) *error = "the bakery has no celebrity-chef event";
              return false;
            }
            WeekUnderWay(*quillo);
            // The level's own counters are set after the load and the wait, so that the level's
            // start cannot overwrite them.
            K::Global::quilloEventLikesCollectedInLevel = 45;
            K::Global::noOfCustomersServedInCurrentLevel = 12;
            if (act) act(quillo->quilloEventUIHandler);
            d.Wait(0.6);
            return true;
          }};
}

// Switches the nodes on directly, without going through the event's handler. The parent comes
// first, as a node under an inactive parent stays hidden. An empty reference is skipped, but a
// popup must have a parent.
void ShowRaw(const platform::Ref<platform::Node>& popup) {
  if (platform::Node* p = popup.Get()) {
    p->Parent()->SetActive(true);
    p->SetActive(true);
  }
}

// Three days after the event's start on 3 January, so inside its first week. The lambdas below can
// use it without a capture because it has static storage.
const platform::DateTime kInWeekOne = platform::DateTime::Utc(2026, 1, 6, 10);

}  // namespace

// Only builds the plans; no scene is loaded until a plan's function is called with a driver.
std::vector<ShotPlan> CelebrityChefShots() {
  return {
      OnCityMap("celeb_launcher", {}),
      OnCityMap("celeb_lesson_icon", [](K::QuilloEventMaster&) { ShowStep(K::QuilloTapOnMyIcon); }),
      OnCityMap("celeb_lesson_no_burn",
                [](K::QuilloEventMaster& q) {
                  // WeekUnderWay has just marked these lessons as done. They are reopened before
                  // the tap, so that the popup comes up with them still ahead of the player.
                  K::Global::QuilloEventNoBurnOnBoardingDone.Set(false);
                  K::Global::QuilloEventTicketPressDone.Set(false);
                  q.quilloEventUIHandler.TapOnGOTOLevelSelectionButton();
                }),
      OnCityMap("celeb_lesson_pick",
                [](K::QuilloEventMaster& q) {
                  K::Global::QuilloEventNoBurnOnBoardingDone.Set(false);
                  K::Global::QuilloEventTicketPressDone.Set(false);
                  q.quilloEventUIHandler.TapOnGOTOLevelSelectionButton();
                  // One step further than the picture before: the same popup, then the power-up is
                  // chosen.
                  q.quilloEventUIHandler.SetBurningPowerUp();
                }),
      InLevel("celeb_lesson_hearts", [](K::QuilloEventUIHandler&) { ShowStep(K::superChefLikeGainFtue1); }),
      InLevel("celeb_lesson_raspberries", [](K::QuilloEventUIHandler&) { ShowStep(357); }),
      OnCityMap("celeb_info", [](K::QuilloEventMaster& q) { q.quilloEventUIHandler.TapOnQuilloInfoButton(); }),
      OnCityMap("celeb_main", [](K::QuilloEventMaster& q) { q.quilloEventUIHandler.TapOnGetStart(); }),
      OnCityMap("celeb_lesson_reminder", [](K::QuilloEventMaster& q) { OpenLevelStart(q, true); }),
      OnCityMap("celeb_level_start", [](K::QuilloEventMaster& q) { OpenLevelStart(q, false); }),
      OnCityMap("celeb_level_locked",
                [](K::QuilloEventMaster& q) {
                  OpenLevelStart(q, false);
                  q.quilloEventUIHandler.SetBurningPowerUp();
                  q.quilloEventUIHandler.PlayThreeX_Button();
                }),
      OnCityMap("celeb_ticket_shop", [](K::QuilloEventMaster& q) { q.quilloEventUIHandler.TapOnTicketsBuyButton(); }),
      OnCityMap("celeb_end", [](K::QuilloEventMaster& q) { q.quilloEventUIHandler.ShowEndPopUp(3120, 185); }),
      OnCityMap("celeb_no_internet",
                [](K::QuilloEventMaster& q) { ShowRaw(q.quilloEventUIHandler.quilloEventNoInternetPopUp); }),
      OnCityMap(
          "celeb_book",
          [](K::QuilloEventMaster& q) { q.cookBook.ShowCookBook(platform::DateTime::Utc(2026, 1, 3), kInWeekOne); }),
      OnCityMap("celeb_book_locked",
                [](K::QuilloEventMaster& q) {
                  q.cookBook.ShowCookBook(platform::DateTime::Utc(2026, 1, 3), kInWeekOne);
                  // The book must be open before a recipe is picked in it.
                  q.cookBook.selectRecipe(1);
                }),
      InLevel("celeb_hud", {}),
      InLevel("celeb_goal", {}, 1.2),  // the event's own goal panel, before the level starts
      InLevel("celeb_result", [](K::QuilloEventUIHandler& ui) { ui.ShowLevelResultScreen(false); }),
      InLevel("celeb_result_failed",
              [](K::QuilloEventUIHandler& ui) {
                // Set before the result screen is asked for, so the screen is built with the
                // failure already known.
                ui.isquilloEventFailed = true;
                ui.ShowLevelResultScreen(true);
              }),
      InLevel("celeb_quit", [](K::QuilloEventUIHandler& ui) { ui.SetGotoMainMenuPopUp(); }),
      InLevel("celeb_restart", [](K::QuilloEventUIHandler& ui) { ui.SetLevelRestartPopUp(); }),
      InLevel("celeb_extra_life", [](K::QuilloEventUIHandler& ui) { ui.ShowExtraLifePurchasePopUp(); }),
      InLevel("celeb_pastry_refill",
              [](K::QuilloEventUIHandler& ui) {
                // The count goes to zero and the button is made clickable before the click, which
                // then meets an empty stock.
                K::Global::QuilloEventTastyPastryCount.Set(0);
                ui.boosters.tastryPartyClickable = true;
                ui.OnTastryPastryButtonClick();
              }),
      InLevel("celeb_tickets_earned",
              [](K::QuilloEventUIHandler& ui) {
                // The popup takes no argument, so the number of tickets has to be in the global
                // before it opens.
                K::Global::quilloTicketsEarnedPlayingNormalLevels = 3;
                ui.ShowNormalLevelTicketPopUp();
              }),
  };
}

}  // namespace playtest
