// The chef challenge's ticket shop.

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "events/chef_event_view.h"
#include "events/super_chef_master.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/particle_system.h"
#include "platform/routine.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

// A label that isn't wired up or no longer exists is skipped, so callers pass their references
// without checking them.
void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (platform::UiLabel* l = label.Get()) TitleLinks::Present(*l, text);
}

// Options count from 1 while the price and ticket arrays count from 0. Both public entry points
// test this before subtracting 1; option 0 would otherwise wrap to a huge index.
bool Pack(int option) { return option >= 1 && option <= 3; }

}  // namespace

// --- the ticket shop ---

void SuperChefTicketsBuying::TakeValues(const ChefChallengeValues& values) {
  // Each price and each ticket count is taken on its own, and only when positive. Values of 0, 20,
  // 50 leave the first pack's price as it was and replace the other two.
  for (std::size_t k = 0; k < 3; ++k) {
    if (values.packGems[k] > 0) costForBuyingOption[k] = values.packGems[k];
    if (values.packTickets[k] > 0) ticketsForBuyingOption[k] = values.packTickets[k];
  }
}

// Run this again after TakeValues, which changes the numbers but not the labels.
void SuperChefTicketsBuying::UpdateUI() {
  const std::string word = TitleLinks::Localize("superChefTicket");
  for (std::size_t k = 0; k < 3; ++k) {
    SetLabel(costTexts[k], std::to_string(costForBuyingOption[k]));
    SetLabel(ticketTexts[k], std::to_string(ticketsForBuyingOption[k]) + " " + word);
  }
  SetLabel(totalTickets, std::to_string(Global::SuperChefEventTicketsCollected.Get()));
  if (SuperChefMaster* master = SuperChefMaster::Instance()) master->superChefUIHandler.UpdateTicketCount();
}

// Returns true only once the gems are taken and the tickets granted. An option outside 1 to 3
// fails silently; too few gems brings the popup and the disabled-tap sound, and leaves both
// balances untouched.
bool SuperChefTicketsBuying::GiveTicketAccToTicketPackByGem(int option) {
  if (!Pack(option)) return false;
  const auto pack = static_cast<std::size_t>(option - 1);
  const int price = costForBuyingOption[pack];
  // Having exactly the price is enough: 30 gems buy a 30-gem pack and 29 do not. This test has to
  // stay ahead of the deduction below.
  if (GameManager::TG() < price) {
    if (MainMenuState* title = MainMenuState::instance()) {
      title->xForLooping = 0;
      title->DisplayTextPopUp(true, TitleLinks::Localize("notEnoughGems"), true, 0);
    }
    if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = 1;
    SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  // The gems and the tickets land in the same storage commit at the end of the frame.
  GameManager::AddTG(-price);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  Grant(pack);
  // SendAnalyticsEvent receives only the event's name, so the details of the sale are put in
  // Global before the call. The purchase costs gems alone, hence the zeros in the gc pair, and the
  // pc pair holds the same price as a number and as text.
  Global::gcSunkDouble = 0;
  Global::pcSunkDouble = price;
  Global::gcSunk = "0";
  Global::pcSunk = std::to_string(price);
  Global::superChef_Analytics_NumberOfTicketsBought = ticketsForBuyingOption[pack];
  Global::sinkType = "superchef_tickets";
  Global::upgradeName = AnalyticsManager::GetCityNameBasedOnID(Global::superChefCityIDFromServer.Get());
  Global::itemCurrentUpgradeLevel = 0;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
  return true;
}

// Grants a pack without looking at its price: no gems are taken and no currency_sunk event is
// sent.
bool SuperChefTicketsBuying::GiveTicketAccToTicketPack(int option) {
  if (!Pack(option)) return false;
  Grant(static_cast<std::size_t>(option - 1));
  return true;
}

// Shared by both ways of getting a pack. The index is zero-based and not checked here, so callers
// must have passed it through Pack.
void SuperChefTicketsBuying::Grant(std::size_t pack) {
  const int tickets = ticketsForBuyingOption[pack];
  // The new balance is stored first because the total label below reads it back.
  Global::SuperChefEventTicketsCollected.Set(SaturatingAdd(Global::SuperChefEventTicketsCollected.Get(), tickets));
  SuperChefMaster* master = SuperChefMaster::Instance();
  if (master) master->superChefUIHandler.ticketCollectForSuperChef = true;
  chef_view::FlyTickets(pack, collectionStartPos[pack], collectionEndPos, chef_view::kChefChallengeTicket);
  if (master) master->superChefUIHandler.UpdateTicketCount();
  SetLabel(totalTickets, std::to_string(Global::SuperChefEventTicketsCollected.Get()));
  SoundLink::PlaySFX(SoundLink::Sound::SFX_ITEM_PURCHASE_SUCCESS);
  PlayerExperience::IncreaseXPForSourceAndSync();
}

}  // namespace kalvette
