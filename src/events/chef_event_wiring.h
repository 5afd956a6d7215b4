#pragma once
// What each chef event's controller does alike with its screens: it ties its
// boosters to its own shop, lives and result, and keeps its level's HUD in
// step. Both handlers name these pieces alike.

#include <string>

#include "events/chef_event_boosters.h"
#include "events/chef_event_view.h"
#include "level/play_mode.h"
#include "shell/menu_system.h"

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

}  // namespace kalvette
