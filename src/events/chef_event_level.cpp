/*
 * Takes an event level from its ticket payment through its result and back to the map, steering
 * the street's own level, pause and result screens. ChefLevelSide points to one event's tickets,
 * level likes and result flag, which lets both events share these functions. Payment and start are
 * separate steps: StartEventLevel takes no tickets, so PayForEventLevel has to succeed first,
 * while RestartEventLevel does its own paying. The level's likes and result flag are cleared
 * between tries, and the popups are closed on the way.
 */
#include "events/chef_event_level.h"

#include <algorithm>

#include "events/chef_event_view.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/pause_menu_state.h"
#include "map/city_selection_state.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_session.h"

namespace kalvette {

namespace {

// Does nothing when there is no save manager.
void SaveNow() {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

// Shared by restart and leave. Without the clearing, the next level would begin with the abandoned
// one's likes and served customers.
void LevelAfresh(const ChefLevelSide& side) {
  SaveNow();
  *side.likesInLevel = 0;
  *side.resultShown = false;
  Global::noOfCustomersServedInCurrentLevel = 0;
}

}  // namespace

const ChefLevelSide& ChefChallengeLevel() {
  static const ChefLevelSide kSide{&Global::SuperChefEventTicketsCollected, &Global::SuperChefLikesCollectedInLevel,
                                   &LevelResultState::allowSuperChefResultScreen};
  return kSide;
}

const ChefLevelSide& CelebrityChefLevel() {
  static const ChefLevelSide kSide{&Global::QuilloEventTicketsCollected, &Global::quilloEventLikesCollectedInLevel,
                                   &LevelResultState::allowQuilloEventResultScreen};
  return kSide;
}

// The caller owns `tapped`, and it is set only by a successful payment, so a player sent to the
// shop can try again afterwards. With a cost of 10, 25 tickets become 15, exactly 10 become 0, and
// 9 stay 9 while the shop opens.
bool PayForEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const std::function<void()>& openShop) {
  if (tapped) return false;
  const int tickets = side.tickets->Get();
  if (tickets < cost) {
    if (openShop) openShop();
    return false;
  }
  side.tickets->Set(tickets - cost);
  tapped = true;
  return true;
}

void StartEventLevel(const ChefLevelSide& side, PlayModeKind mode, int city,
                     const platform::Ref<platform::Node>& startPopup, const platform::Ref<platform::Node>& result) {
  // Mode and city are set before the ways part, as both the map's curtain and the repeated level
  // need them.
  PlayMode::Enter(mode);
  Global::isGamePlayState = true;
  Global::cityID = city;
  MenuSystem* menu = MenuSystem::instance();
  CitySelectionState* map = CitySelectionState::instance();
  if (menu && map && menu->CurrentStateID() == StateID::CitySelectionState) {
    // The curtain's end opens the event's street straight into its level, once its art is in; the
    // level-start popup stays under the download popup until then.
    map->OpenEventStreet(city, [startPopup, city] {
      // The callback holds its own copies of the popup reference and the city, because it can run
      // after StartEventLevel has returned and the caller's references are gone.
      chef_view::ShowPopup(startPopup, false);
      Global::loadLevelSelectionScreen = false;
      Global::TempCityID.Set(city);
      if (MenuSystem* shown = MenuSystem::instance()) shown->CloudStateTransition(0);
    });
    return;
  }
  // Not on the map, so a finished level lies underneath: both popups close and its likes and
  // result flag are cleared before Retry runs the level again.
  chef_view::ShowPopup(startPopup, false);
  chef_view::ShowPopup(result, false);
  *side.resultShown = false;
  *side.likesInLevel = 0;
  if (LevelResultState* shown = LevelResultState::instance()) shown->Retry();
}

// `failed` is set on both paths below, so the result counts as lost whichever of them brings it
// up. The time scale goes back to 1 first, so that the ending does not run under a slowed or
// stopped clock.
void LoseEventLevel(bool& failed) {
  failed = true;
  platform::Time::SetTimeScale(1);
  // Once the clock has ended the level its result is already on the way: the guests it sends off may still
  // take the last life, and a second result would land after Home and show the event's result again.
  // Under the extra-time offer no result has started yet: the offer ends the level as lost instead of
  // letting it play on with no lives.
  if (!GameManager::canGoInside) {
    if (BoostUIHandler* booster = BoostUIHandler::instance()) booster->LevelLost();
    return;
  }
  if (GameManager* level = GameManager::instance()) level->ShowResultSreen(level->customersWentForShowResult);
}

std::string Multiplier(int mode) { return std::to_string(mode + 1) + "x"; }

std::string ModeTypeName(const char* prefix, int mode) {
  // The clamp keeps the name to the three known ones: mode 5 gives "_3x". Multiplier itself does
  // not clamp.
  return std::string(prefix) + "_" + Multiplier(std::clamp(mode, 0, 2));
}

// Likes are shown unmultiplied, with the mode's extra beside them: 40 likes in mode 2 give "3x", a
// bonus of 80 and a total of 120. A lost level shows "0" in the likes, bonus and total but keeps
// its multiplier.
void ShowResultRows(const ChefResultRows& rows, bool lost, int likes, int mode, bool& played) {
  SetShown(rows.cleared, !lost);
  SetShown(rows.failed, lost);
  chef_view::SetLabel(rows.likes, lost ? "0" : std::to_string(likes));
  chef_view::SetLabel(rows.bonusX, Multiplier(mode));
  chef_view::SetLabel(rows.bonusValue, lost ? "0" : std::to_string(likes * mode));
  chef_view::SetLabel(rows.total, lost ? "0" : std::to_string(likes * (mode + 1)));
  // The rows are refilled on every call; only the sound is held to the first, until the caller
  // clears `played`.
  if (played) return;
  SoundLink::PlaySFX(lost ? SoundLink::Sound::SFX_GAMEOVER : SoundLink::Sound::SFX_CROWD_CHEER);
  played = true;
}

void LeaveEventResult(const ChefLevelSide& side, const platform::Ref<platform::Node>& result,
                      const platform::Ref<platform::Node>& startPopup) {
  chef_view::Tap();
  chef_view::ShowPopup(result, false);
  chef_view::ShowPopup(startPopup, false);
  *side.likesInLevel = 0;
  *side.resultShown = false;
  // The counters and flags are settled before the transition is started, so the state that follows
  // finds the level already closed.
  Global::noOfCustomersServedInCurrentLevel = 0;
  Global::isGamePlayState = false;
  Global::loadCitySelectionStateFromIngame = true;
  if (MenuSystem* menu = MenuSystem::instance()) menu->CloudStateTransition(0);
}

void RestartEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const platform::Ref<platform::Node>& popup,
                       const std::function<void()>& openShop) {
  // An unpaid restart changes nothing here: the popup stays and the level keeps its likes. Paying
  // comes before LevelAfresh, so the save made there already has the lowered ticket count.
  if (!PayForEventLevel(side, tapped, cost, openShop)) return;
  chef_view::ShowPopup(popup, false);
  LevelAfresh(side);
  if (PauseMenuState* pause = PauseMenuState::Instance()) pause->RestartLevel();
}

// Unlike a restart this takes no tickets, and it gives none back.
void LeaveEventLevel(const ChefLevelSide& side, const platform::Ref<platform::Node>& popup,
                     const platform::Ref<platform::Node>& hud) {
  chef_view::ShowPopup(popup, false);
  LevelAfresh(side);
  SetShown(hud, false);
  if (PauseMenuState* pause = PauseMenuState::Instance()) pause->LeaveLevel();
}

}  // namespace kalvette
