#include "level/in_game_state.h"

#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"

namespace kalvette {

void InGameState::OnClickPauseButton() {
  SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP);
  if (MenuSystem* menu = MenuSystem::instance()) menu->changeState(StateID::PauseMenuState, true);
}

}  // namespace kalvette
