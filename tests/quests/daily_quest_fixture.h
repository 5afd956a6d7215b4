#pragma once
// The daily quests on a fresh profile, with the shipped quest document, a
// player past level 10 of the first street, and a game clock the test moves.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kitchen/street_list_scope.h"
#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/world.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/connectivity.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette::testing {

inline std::string ShippedQuestDocument() {
  auto bytes = platform::ReadFile(std::string(KALVETTE_SOURCE_DIR) + "/assets/data/DailyQuestServerData.json");
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Completes a quest by play reports of its own kind.
void PlayQuest(DailyQuest& quest);

class DailyQuestTest : public ::testing::Test {
 protected:
  // The game's streets answer for themselves: which levels open which, how many each plays.
  kalvette::testing::StreetListScope streets;
  static constexpr std::string_view kStart = "2027-03-01 10:00:00";

  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder / "data");
    clock = std::make_shared<platform::FixedClock>(*platform::DateTime::Parse(kStart));
    platform::Services::SetClock(clock);
    VX_Data::UseAnonymousAccount();
    std::filesystem::create_directories(VX_Data::GetMyPath());
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    DailyQuestManager::ResetRunStatics();
    DailyQuestServerHandler::ResetForTests();
    DailyQuestUIHandler::number = 0;
    DailyQuestUIHandler::daily = false;
    Global::starsAchievedPerLevel = {};
    Global::latestLevelUnlocked.fill(1);
    Global::citiesUnlocked = {};
    Global::dailyQuestVariant = "A";
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
    Global::cityID = 0;
    Global::levelNumber = 0;
    // A player with a star on level 10 of the first street, past the quests' first guide.
    Global::starsAchievedPerLevel[9] = 1;
    Global::latestLevelUnlocked[0] = 11;
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    ASSERT_TRUE(DailyQuestServerHandler::ParseDailyQuestData(ShippedQuestDocument()));
    DailyQuestManager::checkQuestEnabledOrNot();
  }
  void TearDown() override {
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Play here presses the level map's play button; the next test finds it unpressed.
    CitySelectionState::isPlayButtonClicked = false;
    platform::World::Reset();
  }

  // The day's quest in a slot.
  DailyQuest& Slot(int slot) { return DailyQuestManager::list_DailyQuest.at(static_cast<std::size_t>(slot)); }
  void Play(DailyQuest& quest) { PlayQuest(quest); }
  // Moves the game clock and lets a second of the countdown pass.
  bool PassTime(platform::TimeSpan span) {
    clock->Advance(span);
    return DailyQuestManager::CheckForResettingQuestData();
  }

  platform::testing::TempFolder folder;
  std::shared_ptr<platform::FixedClock> clock;
};

}  // namespace kalvette::testing
