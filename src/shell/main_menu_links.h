#pragma once
// What the title screen asks of parts of the game that are still being built,
// in one place, each answering as if its feature were switched off. When a
// part lands, its functions here forward to it (or its callers call it
// directly) and nothing else in the title screen changes.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui_label.h"
#include "shell/sound_state.h"

// TODO(shell): the screen machine's MenuState lands in shell/menu_state.h;
// until then the title screen stands on an equal stand-in.
#if __has_include("shell/menu_state.h")
#include "shell/menu_state.h"
#else
#include "platform/component.h"
namespace kalvette {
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
#endif

namespace kalvette::TitleLinks {

// --- texts ---
std::string Localize(std::string_view key);
// The text as shown while the stored language is Arabic (presentation forms), else unchanged.
std::string ForDisplay(std::string_view text);
bool ArabicShown();
// Shows text on the label as the chosen language wants it (direction, alignment, glyph forms).
void Present(platform::UiLabel& label, std::string_view text);
// The label shows the key's text now and again whenever it is shown or the language changes.
void LocalizeLabel(platform::UiLabel& label, std::string key);

// --- sound: an effect through the scene's sound player, when it has one ---
void PlaySFX(SoundState id);

// --- wallet and experience (TODO(level): GameManager and PlayerExperience) ---
int Coins();
int Gems();
int PlayerLevel();
// Settles a pending experience level-up and fills the experience bar.
void SettleExperience();

// --- the screen machine (TODO(shell): MenuSystem) ---
StateID CurrentScreen();
void ChangeScreen(StateID id);
bool Online();
// Fires the curtain's "CloudClose"; with hide, also hides the curtain (the title screen opens without it).
void CloseCurtain(bool hide);

// --- others ---
bool MiniStoreEnabled();   // TODO(startup): SessionHandler::isMiniStoreEnabled
void OpenStore();          // TODO(store): StoreMenuState::OnClickStoreState
bool ProgressJustReset();  // TODO(services): SettingScript::isReset
void ClearProgressReset();
int TipCount();  // TODO(shell): the tips of LoadingTextData
// The level-up lesson still has to run (its popup then closes only through the lesson).
bool LevelUpLessonPending();  // TODO(tutorial): !Global::isLevelUpOnBoardingDone once OnBoarding runs it

}  // namespace kalvette::TitleLinks
