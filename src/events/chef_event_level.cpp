#include "events/chef_event_level.h"

#include "events/chef_event_view.h"
#include "level/level_result_state.h"
#include "level/pause_menu_state.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_nodes.h"
#include "state/level_counters.h"
#include "state/session_state.h"
#include "state/stored_events.h"

namespace kalvette {

namespace {

void SaveNow() {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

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

void RestartEventLevel(const ChefLevelSide& side, bool& tapped, int cost, const platform::Ref<platform::Node>& popup,
                       const std::function<void()>& openShop) {
  if (tapped) return;
  const int tickets = side.tickets->Get();
  if (tickets < cost) {
    if (openShop) openShop();
    return;
  }
  side.tickets->Set(tickets - cost);
  tapped = true;
  chef_view::ShowPopup(popup, false);
  LevelAfresh(side);
  if (PauseMenuState* pause = PauseMenuState::Instance()) pause->RestartLevel();
}

void LeaveEventLevel(const ChefLevelSide& side, const platform::Ref<platform::Node>& popup,
                     const platform::Ref<platform::Node>& hud) {
  chef_view::ShowPopup(popup, false);
  LevelAfresh(side);
  SetShown(hud, false);
  if (PauseMenuState* pause = PauseMenuState::Instance()) pause->LeaveLevel();
}

}  // namespace kalvette
