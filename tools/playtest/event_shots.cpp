/*
 * Builds the named picture plans for the chef challenge and the seasonal event. A plan is a name
 * with a function that receives a running Driver: it writes the game's global and stored state
 * directly, loads a scene, lets frames pass, then calls the event's own screen methods to bring up
 * the popup wanted. Chef plans go through OnMap and RunUnderWay, and those set in a level go on
 * from the map to the event's street. Seasonal plans set their edition's dates with SeasonalDates.
 * The order of writes, scene load and waits matters throughout, because later steps use objects
 * and values that earlier ones put in place.
 */
#include "playtest/event_shots.h"

#include <functional>

#include "events/chef_event_variant.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "map/level_selection.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "playtest/level_open.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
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

// A run under way: the balancing rows read, some likes toward the second milestone.
void RunUnderWay(K::SuperChefMaster& chef) {
  const std::string rows = platform::Resources::ReadText("data/SuperChefVarientData.json").value_or("");
  // Fills the values of this one master, so it has to come before the lines below that copy its
  // costs, city and first milestone elsewhere.
  K::ReadChefChallengeVariant(rows, K::PlayerSuperChefVarient::varient_a, chef.values);
  K::SuperChefMaster::ticketsCostForPlaying = chef.values.ticketCost;
  K::Global::noBurnCostSuperChefMode = chef.values.noBurnCost;
  K::Global::superChefCityIDFromServer.Set(chef.values.city);
  K::Global::SuperChefMilestone1Collected.Set(true);
  // Kept in step with the flag above: the first milestone counts as collected, so the likes must
  // lie past it. Were its requirement 500, the stored total would be 620.
  K::Global::SuperChefEventLikesCollected.Set(chef.values.milestones[0].likesRequired + 120);
  K::Global::SuperChefEventTicketsCollected.Set(85);
  K::Global::SuperChefGetStartedClicked.Set(true);
  // The event's lessons are behind the player unless the picture is of one.
  for (const auto* done : {&K::Global::SuperChefBoardingDone, &K::Global::SuperChefNoBurnOnBoardingDone,
                           &K::Global::SuperChefTicketPressDone, &K::Global::SuperChefHeartLossBoardingDone})
    done->Set(true);
}

// Takes the number of an InGameBoardingIDs entry. With no OnBoarding instance it does nothing and
// sets no error, so the plan still counts as done.
void ShowStep(int id) {
  if (K::OnBoarding* guide = K::OnBoarding::Instance())
    guide->DisplayInGameOnBoarding(static_cast<K::InGameBoardingIDs>(id));
}

bool OnMap(Driver& d, std::string* error) {
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  K::PlayMode::Enter(K::PlayModeKind::kCity);
  // The mode and the flags are set before the load, so they already hold during the frames in
  // which the scene comes up.
  K::Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
  d.Wait(1.6);
  if (K::SuperChefMaster::Instance()) return true;
  if (error) *error = "the city map has no chef challenge";
  return false;
}

// A picture on the city map after `act` on the event's screens.
ShotPlan OnCityMap(std::string name, std::function<void(K::SuperChefUIHandler&)> act) {
  // The plan runs long after this function has returned, so act is captured by copy; a reference
  // to the parameter would dangle.
  return {std::move(name), [act](Driver& d, std::string* error) {
            if (!OnMap(d, error)) return false;
            K::SuperChefMaster& chef = *K::SuperChefMaster::Instance();
            RunUnderWay(chef);
            K::SuperChefUIHandler& ui = chef.superChefUIHandler;
            ui.ShowIcon(true);
            // A fixed span is shown in place of the time left to the event's real end.
            ui.ShowTimer(K::SuperChefMaster::CountdownText(platform::TimeSpan(1, 14, 20, 5)));
            // An empty function is allowed and skipped: chef_launcher passes {} to picture the map
            // with only the icon and timer.
            if (act) act(ui);
            d.Wait(0.6);
            return true;
          }};
}

// A picture in an event level of the event's street, after `act`.
ShotPlan InLevel(std::string name, std::function<void(Driver&, K::SuperChefUIHandler&)> act, double wait = 3.0) {
  return {std::move(name), [act, wait](Driver& d, std::string* error) {
            if (!OnMap(d, error)) return false;
            // This first call stores the event's city, which is read back below to choose the
            // street to load.
            RunUnderWay(*K::SuperChefMaster::Instance());
            K::ConfigResponse::LoadBalanceDocument();  // the kitchen's prices, as the start-up road leaves them
            // Has to follow OnMap, which enters the city mode and would replace this one.
            K::PlayMode::Enter(K::PlayModeKind::kChefChallenge);
            K::Global::superChefLevelNo.Set(2);
            K::SuperChefMaster::e_superChefModeType = K::SuperChefMaster::superChefModeType::SuperChefModeType_2x;
            K::Global::isGamePlayState = true;
            K::Global::cityID = K::Global::superChefCityIDFromServer.Get();
            K::Global::TempCityID.Set(K::Global::cityID);
            // City numbers count from zero and scene names from one, so city 0 loads "City1".
            platform::SceneManager::Load("City" + std::to_string(K::Global::cityID + 1));
            d.Wait(wait);
            // Asked for again after the load instead of keeping the map's pointer, since the
            // master belongs to the scene that is up.
            K::SuperChefMaster* chef = K::SuperChefMaster::Instance();
            if (!chef) {
              if (error) *error = "the street has no chef challenge";
              return false;
            }
            // The balancing values are a member of the master, so the street's own one has to be
            // filled as well. The call also puts likes, tickets and lesson flags back to the known
            // figures before act runs.
            RunUnderWay(*chef);
            K::Global::SuperChefLikesCollectedInLevel = 45;
            if (act) act(d, chef->superChefUIHandler);
            d.Wait(0.6);
            return true;
          }};
}

}  // namespace

// Only describes the pictures; nothing is driven until a plan's function is called. RunUnderWay
// marks the lessons as done before act runs, so a lesson's plan either clears the flags it needs
// inside act or shows its step directly.
std::vector<ShotPlan> ChefChallengeShots() {
  return {
      OnCityMap("chef_launcher", {}),
      OnCityMap("chef_lesson_icon",
                [](K::SuperChefUIHandler&) {
                  K::Global::SuperChefBoardingDone.Set(false);
                  ShowStep(K::superChefIntro);
                }),
      OnCityMap("chef_lesson_no_burn",
                [](K::SuperChefUIHandler& ui) {
                  // Cleared before the tap, so that the screen opens with these lessons still
                  // ahead of the player.
                  K::Global::SuperChefNoBurnOnBoardingDone.Set(false);
                  K::Global::SuperChefTicketPressDone.Set(false);
                  ui.TapOnGOTOLevelSelectionButton();
                }),
      OnCityMap("chef_lesson_ticket",
                [](K::SuperChefUIHandler& ui) {
                  K::Global::SuperChefNoBurnOnBoardingDone.Set(false);
                  K::Global::SuperChefTicketPressDone.Set(false);
                  ui.TapOnGOTOLevelSelectionButton();
                  // The one step that sets this plan apart from chef_lesson_no_burn. It comes
                  // after the tap because it acts on the screen the tap opens.
                  ui.SetBurningPowerUp();
                }),
      InLevel("chef_lesson_likes", [](Driver&, K::SuperChefUIHandler&) { ShowStep(K::superChefLikeGainFtue1); }),
      InLevel("chef_lesson_lives", [](Driver&, K::SuperChefUIHandler&) { ShowStep(K::superChefHeartLossFtue1); }),
      OnCityMap("chef_info", [](K::SuperChefUIHandler& ui) { ui.TapOnInfoButton(); }),
      OnCityMap("chef_main", [](K::SuperChefUIHandler& ui) { ui.TapOnGetStart(); }),
      OnCityMap("chef_level_start", [](K::SuperChefUIHandler& ui) { ui.TapOnGOTOLevelSelectionButton(); }),
      OnCityMap("chef_level_start_no_burn",
                [](K::SuperChefUIHandler& ui) {
                  ui.TapOnGOTOLevelSelectionButton();
                  ui.SetBurningPowerUp();
                }),
      OnCityMap("chef_end", [](K::SuperChefUIHandler& ui) { ui.ShowEndPopUp(640, 30); }),
      OnCityMap("chef_ticket_shop", [](K::SuperChefUIHandler& ui) { ui.TapOnTicketsBuyButton(); }),
      OnCityMap("chef_no_internet",
                [](K::SuperChefUIHandler& ui) {
                  if (platform::Node* p = ui.superChefNoInternetPopUp.Get()) {
                    // The parent is switched on too, since an active node under an inactive parent
                    // does not show. If the popup's node is missing, the map is left as it is.
                    p->Parent()->SetActive(true);
                    p->SetActive(true);
                  }
                }),
      InLevel("chef_hud", {}),
      InLevel("chef_goal", {}, 1.2),  // the goal panel, before the level starts
      InLevel("chef_result", [](Driver&, K::SuperChefUIHandler& ui) { ui.ShowLevelResultScreen(false); }),
      InLevel("chef_result_failed",
              [](Driver&, K::SuperChefUIHandler& ui) {
                // The failed case is given twice, by this flag and by the argument; chef_result
                // passes false and leaves the flag alone.
                ui.isSuperChefFailed = true;
                ui.ShowLevelResultScreen(true);
              }),
      InLevel("chef_quit", [](Driver&, K::SuperChefUIHandler& ui) { ui.SetGotoMainMenuPopUp(); }),
      InLevel("chef_restart", [](Driver&, K::SuperChefUIHandler& ui) { ui.SetLevelRestartPopUp(); }),
      InLevel("chef_extra_life", [](Driver&, K::SuperChefUIHandler& ui) { ui.ShowExtraLifePurchasePopUp(); }),
      InLevel("chef_pastry_refill",
              [](Driver&, K::SuperChefUIHandler& ui) {
                // The count is emptied and the button made clickable before the tap, so that the
                // tap meets a player who has run out.
                K::Global::SuperChefTastyPastryCount.Set(0);
                ui.boosters.tastryPartyClickable = true;
                ui.OnTastryPastryButtonClick();
              }),
      InLevel("chef_ticket_shop_in_level", [](Driver&, K::SuperChefUIHandler& ui) { ui.TapOnTicketsBuyButton(); }),
      InLevel("chef_tickets_earned",
              [](Driver&, K::SuperChefUIHandler& ui) {
                K::Global::ticketsEarnedPlayingNormalLevels = 3;
                K::Global::starsAchievedPerLevel[8] = 1;
                ui.ShowNormalLevelTicketPopUp();
              }),
  };
}

namespace {

// The seasonal edition as the service would name it: starting `startIn` days from now, ending 21 days later.
void SeasonalDates(double startIn, bool joined, bool eligible = true) {
  // Each date hangs on this single reading of the server's clock. With startIn at 2.4 the edition
  // is still to come, at -2 it has 19 days left, and at -30 it ended nine days ago.
  const platform::DateTime now = K::SessionHandler::CurrentTimeFromServer();
  const platform::DateTime start = now.AddDays(startIn);
  // Comes first, so that the reset cannot undo what is written below.
  K::SeasonalEventManager::ResetRunStatics();
  K::Global::isPastaOnBoardingDone.Set(true);
  K::Global::eventStartDate.Set(K::Global::DateText(start));
  K::SeasonalEventManager::SetFinalEndDate(start.AddDays(21));
  K::Global::ShouldFetchTriggerTime.Set(true);
  K::Global::EndDateCalculatedOnce.Set(joined);
  K::Global::isSeasonalEventRewardClaimed.Set(false);
  K::Global::EventParticipated.Set(joined);
  if (joined) {
    // A player who has joined gets an end of their own, 3 days and 7 hours from now whatever
    // startIn is. For an edition begun two days ago that falls well before its final end.
    K::Global::seasonalEventEndDate.Set(K::Global::DateText(now.AddDays(3).AddHours(7)));
    K::Global::EventEndDate.Set(K::Global::DateText(now.AddDays(3).AddHours(7)));
  }
  // Places the player relative to the street's threshold: were it 12, an eligible player would
  // stand at 13 and one still locked out at 2.
  K::Global::latestLevelUnlocked[1] = K::Global::Lfirebase_allproductUnlockedIncity[1] + (eligible ? 1 : -10);
}

// Here before runs once the map is already up, not ahead of the load, so the dates it writes
// arrive too late for anything the scene checked while starting.
ShotPlan SeasonalOnMap(std::string name, std::function<void()> before,
                       std::function<void(K::SeasonalEventManager&)> act) {
  return {std::move(name), [before, act](Driver& d, std::string* error) {
            if (!OnMap(d, error)) return false;
            if (before) before();
            K::SeasonalEventManager* m = K::SeasonalEventManager::instance();
            if (!m) {
              if (error) *error = "the city map has no seasonal event";
              return false;
            }
            // Called by hand for that reason: the manager has to look again at the dates just
            // written before its badge and popups can match them.
            m->EvaluateSeasonalEvent();
            d.Wait(1.2);
            if (act) act(*m);
            d.Wait(0.8);
            return true;
          }};
}

// Counts from zero, like cityID. SeasonalDates writes the same street as a literal index 1, so the
// two have to change together.
constexpr int kFeastStreet = 1;  // the feast is cooked on the pizza street

// The seasonal board on the pizza street's level map, with `won` levels won.
ShotPlan SeasonalBoard(std::string name, int won, std::function<void(K::LevelSelection&)> act = {}) {
  // Loads the street's scene directly and does not pass through OnMap, so it sets the menu and
  // city state itself.
  return {std::move(name), [won, act](Driver& d, std::string* error) {
            SeasonalDates(-2, true);
            // The kitchen's prices, as the start-up road leaves them: the pizza kitchen prices its
            // dishes as its scene is built, under the level map.
            K::ConfigResponse::LoadBalanceDocument();
            K::MenuSystem::ResetRunStatics();
            K::Global::isGamePlayState = false;
            K::Global::cityID = kFeastStreet;
            K::Global::TempCityID.Set(kFeastStreet);
            K::Global::loadLevelSelectionScreen = true;
            // All 15 entries are written, which also clears wins left by an earlier plan. With won
            // at 4, entries 0 to 3 get one star, entries 4 to 14 get none, and the current level
            // becomes index 4, the first one not yet won.
            for (int i = 0; i < 15; ++i)
              K::Global::starsAchievedPerSeasonalEvent[static_cast<std::size_t>(i)] = i < won ? 1 : 0;
            // Saved as well as set in memory, so that progress read back from storage agrees with
            // the arrays.
            K::Global::SaveEventStarsAchievedPerLevel();
            K::Global::seasonalEventCurrentLevelNo = K::Global::seasonalEventNextLevelNo = won;
            K::Global::SaveEventCurrentLevelOfCities();
            platform::SceneManager::Load(K::Street::At(kFeastStreet).SceneName());
            d.Wait(0.2);
            // The city map found the edition open, and the badge's tap chose the series.
            K::SeasonalEventManager::isSeasonalEventRunning = true;
            K::SeasonalEventManager::IsSeasonalEventClicked = 1;
            d.Wait(1.8);
            K::MenuSystem* menu = K::MenuSystem::instance();
            // Guards the lines below, which take the LevelSelection component from the menu's node
            // without testing for null.
            if (!menu || menu->CurrentStateID() != K::StateID::LevelSelectionState) {
              if (error) *error = "the street did not open on its level map";
              return false;
            }
            auto& board = *menu->node().GetComponent<K::LevelSelection>();
            // The level map may have been entered before the two seasonal flags were set, so it is
            // entered again to be laid out with them in place.
            board.OnEnter();
            if (act) act(board);
            d.Wait(0.7);
            return true;
          }};
}

}  // namespace

// The first argument of SeasonalDates picks the phase: 2.4 is announced, -1 open but not joined,
// -2 joined and under way, -30 over. The locked variant passes false for eligible, which puts the
// player below the street's threshold.
std::vector<ShotPlan> SeasonalShots() {
  return {
      SeasonalOnMap("seasonal_announced", [] { SeasonalDates(2.4, false); }, {}),
      SeasonalOnMap(
          "seasonal_announcement", [] { SeasonalDates(2.4, false); },
          [](K::SeasonalEventManager& m) { m.SetAnnouncementPopUpForButton(); }),
      SeasonalOnMap("seasonal_invited", [] { SeasonalDates(-1, false); }, {}),
      SeasonalOnMap(
          "seasonal_participate", [] { SeasonalDates(-1, false); },
          [](K::SeasonalEventManager& m) { m.OnClickParticipate(); }),
      SeasonalOnMap(
          "seasonal_participate_locked", [] { SeasonalDates(-1, false, false); },
          [](K::SeasonalEventManager& m) { m.OnClickParticipate(); }),
      // Short of gems for the buy-in: the message and its way to the store.
      SeasonalOnMap(
          "seasonal_participate_short",
          [] {
            SeasonalDates(-1, false);
            K::GameManager::SetTC(20000);
            K::GameManager::SetTG(3);
          },
          [](K::SeasonalEventManager& m) {
            m.OnClickParticipate();
            // The second tap, made on the offer that seasonal_participate pictures; with the purse
            // set above it ends in the message about gems.
            m.TapParticipate();
          }),
      SeasonalOnMap("seasonal_joined", [] { SeasonalDates(-2, true); }, {}),
      SeasonalOnMap(
          "seasonal_end", [] { SeasonalDates(-30, false); },
          [](K::SeasonalEventManager& m) { m.ShowOfferEndedFunction(); }),
      SeasonalBoard("seasonal_board", 4),
      // A feast level in the pizza kitchen, under the feast's night.
      {"seasonal_kitchen",
       [](Driver& d, std::string* error) {
         // The edition is set running and joined before OpenLevel is asked for a seasonal level.
         // If that fails, the error text is the one OpenLevel gave.
         SeasonalDates(-2, true);
         if (!OpenLevel(d, {.street = kFeastStreet, .seasonal = true, .level = 3, .upgrades = Upgrades::expected},
                        error))
           return false;
         d.Wait(6.0);
         return true;
       }},
      SeasonalBoard("seasonal_reward", 0,
                    [](K::LevelSelection& board) {
                      // The board here has no levels won. Completion comes from this flag and the
                      // popup from the direct call, so the reward is pictured without playing the
                      // series.
                      K::Global::isSeasonalEventCompleted.Set(true);
                      board.EnableSeasonalEventRewardPopup();
                    }),
  };
}

}  // namespace playtest
