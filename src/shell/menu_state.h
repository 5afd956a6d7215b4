#pragma once
// A screen of a scene's screen machine. Every screen is a component on the
// object that carries the MenuSystem, with its own id; it becomes current only
// through MenuSystem::changeState, which calls OnExit on the screen that was
// current and OnEnter on the new one. backID remembers where the back action
// of a screen entered "from back" returns to.

#include <cstdint>
#include <string_view>

#include "platform/component.h"

namespace kalvette {

// The screen ids, one per screen class (stored as a 32-bit integer).
enum class StateID : std::int32_t {
  NullStateID = 0,
  MainMenuState = 1,
  CitySelectionState = 2,
  LevelSelectionState = 3,
  InGameState = 4,
  PauseMenuState = 5,
  LevelResultState = 6,
  UpgradeMenuState = 7,
  StoreMenuState = 8,
  AchievementState = 9,
  ExteriorUpgradeState = 10,
  SlotMachineState = 11,
  CareerState = 12,
  QuestUIState = 13,
  SuperChefUIState = 14,
  QuilloEventUIState = 15,
  CasinoState = 16,
};

// The id's name as written in log lines ("PauseMenuState"); "Unknown" for a value outside the table.
std::string_view StateIDName(StateID id);

class MenuState : public platform::Component {
 public:
  StateID stateID = StateID::NullStateID;
  StateID backID = StateID::NullStateID;

  StateID ID() const { return stateID; }

  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnBack() {}
};

}  // namespace kalvette
