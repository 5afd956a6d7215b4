/*
 * Fills the HUD from PlayerExperience and GameManager and keeps no state of its own, so it has to
 * be called again after a change to either.
 */
#include "offers/bonus_hud.h"

#include <string>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/offer_labels.h"
#include "title/main_menu_state.h"

namespace kalvette::offers {

void RefreshBonusHud(const platform::Ref<platform::UiImage>& xpBar, const platform::Ref<platform::UiLabel>& xpLevel,
                     const platform::Ref<platform::UiLabel>& xpProgress, const platform::Ref<platform::UiLabel>& coins,
                     const platform::Ref<platform::UiLabel>& gems) {
  const int target = PlayerExperience::Target();
  // A target of 0 cannot divide, so the bar keeps its last fill while the texts still change. 30
  // points of 120 fill it to 0.25.
  if (xpBar && target > 0) {
    xpBar->fillAmount = static_cast<float>(PlayerExperience::PX()) / static_cast<float>(target);
  }
  SetLabel(xpLevel, std::to_string(PlayerExperience::PL()));
  SetLabel(xpProgress, std::to_string(PlayerExperience::PX()) + " / " + std::to_string(target));
  SetLabel(coins, std::to_string(GameManager::TC()));
  SetLabel(gems, std::to_string(GameManager::TG()));
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
}

}  // namespace kalvette::offers
