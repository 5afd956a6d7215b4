#pragma once
// What each chef event's controller does alike with its screens: it ties its
// boosters to its own shop, lives and result, and keeps its level's HUD in
// step. Both handlers name these pieces alike.

#include <string>

#include "events/chef_event_boosters.h"
#include "events/chef_event_view.h"
#include "level/play_mode.h"
#include "shell/menu_system.h"
#include "state/session_state.h"
#include "state/stored.h"

namespace kalvette {

template <typename Master, typename Ui>
void WireBoosters(Master& master, Ui& ui, const ChefBoosterConfig& config, ChefEventParticleHandler& effects,
                  platform::Ref<platform::Node> Ui::* shop) {
  effects.owner = &master;
  effects.ResetPool();
  ChefEventBoosters& boosters = ui.boosters;
  boosters.config = &config;
  boosters.owner = &master;
  boosters.effects = &effects;
  boosters.openTicketShop = [&ui] { ui.TapOnTicketsBuyButton(); };
  boosters.addLives = [&master](int lives) { master.RefillStrikeSystemAfterPurchase(lives); };
  boosters.levelLost = [&ui] { ui.ShowLevelResultPopUp(); };
  boosters.offerClosed = [&ui, shop] { chef_view::ShowPopup(ui.*shop, false); };
}

// The event level's HUD shows while the event's level is on screen, its counters following the play.
template <typename Ui>
void FollowEventHud(Ui& ui, PlayModeKind kind, int likes, int tickets, int lives) {
  platform::Node* hud = ui.inGameHud.Get();
  if (!hud) return;
  MenuSystem* menu = MenuSystem::instance();
  const bool shown = PlayMode::Current().Is(kind) && menu && menu->CurrentStateID() == StateID::InGameState;
  if (hud->ActiveSelf() != shown) hud->SetActive(shown);
  if (!shown) return;
  const auto show = [](const platform::Ref<platform::UiLabel>& label, int value) {
    platform::UiLabel* l = label.Get();
    if (!l) return;
    std::string text = std::to_string(value);
    if (l->text != text) l->text = std::move(text);
  };
  show(ui.inGame_Likes, likes);
  show(ui.inGame_Tickets, tickets);
  show(ui.inGame_LifeCount, lives);
  ui.boosters.UpdateTastryPastryCountInHUD();
}

// The lives of an event level: full at its start; a customer who leaves without a like costs one;
// the last one lost offers the extra life once, and after that ends the level.
template <typename Ui>
void RefillLives(Ui& ui, int& lives, bool& offerSeen, int total) {
  Global::isTastryPastryEnabled = false;
  offerSeen = false;
  lives = total;
  ui.UpdateLifeCountInHUD(lives);
}

template <typename Ui>
void AddLives(Ui& ui, int& lives, int more) {
  lives = SaturatingAdd(lives, more);
  ui.UpdateLifeCountInHUD(lives);
}

template <typename Ui>
void LoseLife(Ui& ui, int& lives, bool& offerSeen) {
  if (lives < 1) return;
  --lives;
  ui.UpdateLifeCountInHUD(lives);
  if (lives > 0) return;
  if (offerSeen)
    ui.ShowLevelResultPopUp();
  else
    ui.ShowExtraLifePurchasePopUp();
  offerSeen = true;
}

}  // namespace kalvette
