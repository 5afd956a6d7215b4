/*
 * Keeps the list of counter places, hands out free ones and turns a coin pile into the level's
 * coins and the player's experience. A place is offered while its busy flag is off, and collecting
 * its pile switches the flag off again. A tap and the event modes' per-frame check both end in the
 * same collecting step, which also marks the customer's live record as paid.
 */
#include "customers/customer_spawn_handler.h"

#include "customers/customer_handler.h"
#include "customers/customer_street.h"
#include "kitchen/street.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "platform/random.h"
#include "shell/menu_system.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

bool EventMode() { return PlayMode::Current().IsChefEvent(); }

}  // namespace

// The first handler to wake stays the shared instance. Each place's ID equals its index here, in
// coinObj and in busy, and the lookups below rely on that. isBusy, not customerID, tells whether a
// place is free.
void CustomerSpawnHandler::Awake() {
  if (!platform::Instance<CustomerSpawnHandler>::Get()) platform::Instance<CustomerSpawnHandler>::Set(this);
  placeDetails.clear();
  for (int i = 0; i < static_cast<int>(place.size()); ++i)
    placeDetails.push_back(
        {.customerID = i, .ID = i, .placeTransform = place[static_cast<size_t>(i)], .isBusy = false});
}

void CustomerSpawnHandler::OnEnable() { MenuSystem::OnUpdate.Add(*this, &CustomerSpawnHandler::CheckEmpty); }
void CustomerSpawnHandler::OnDisable() { MenuSystem::OnUpdate.Remove(*this, &CustomerSpawnHandler::CheckEmpty); }

int CustomerSpawnHandler::GetEmptySpawnPlace() const {
  const int count = static_cast<int>(placeDetails.size());
  if (count == 0) return -1;
  if (TutorialStepRunning()) {
    // A lesson points at one place of its street.
    const int p = Street::Here().Customers().lessonPlace;
    if (p >= count) return -1;
    return placeDetails[static_cast<size_t>(p)].isBusy ? -1 : placeDetails[static_cast<size_t>(p)].ID;
  }
  const int r = platform::GameRandom().Range(0, count);
  if (!placeDetails[static_cast<size_t>(r)].isBusy) return placeDetails[static_cast<size_t>(r)].ID;
  // Upward from the draw (from the start after the last place); one below the draw waits for a later frame.
  const int from = r == kMostPlaces - 1 ? 0 : r;
  // With four places and a draw of 2, only 2 and 3 are tried, so a free place 1 gives -1 this
  // time. A busy draw of 3 starts again at 0 and tries them all.
  for (int i = from; i < count; ++i)
    if (!placeDetails[static_cast<size_t>(i)].isBusy) return placeDetails[static_cast<size_t>(i)].ID;
  return -1;
}

void CustomerSpawnHandler::CheckEmpty() {
  for (CustomerSpawnDetail& spot : placeDetails) {
    if (spot.ID < 0 || spot.ID >= kMostPlaces) continue;
    bool& copy = busy[static_cast<size_t>(spot.ID)];
    const bool pileShown = spot.ID < static_cast<int>(coinObj.size()) && coinObj[static_cast<size_t>(spot.ID)] &&
                           coinObj[static_cast<size_t>(spot.ID)]->ActiveSelf();
    // Collecting comes before the copy, so a place freed in this frame is already free in busy.
    if (EventMode() && spot.isBusy && pileShown) CollectAtOnce(spot);
    copy = spot.isBusy;
  }
}

void CustomerSpawnHandler::CollectAtOnce(CustomerSpawnDetail& spot) {
  Collect(spot, *coinObj[static_cast<size_t>(spot.ID)], true);
}

bool CustomerSpawnHandler::CollectPile(platform::Node& pile) {
  for (CustomerSpawnDetail& spot : placeDetails) {
    // A pile is a child of its place's node, so its parent tells which place it belongs to.
    if (spot.placeTransform.Get() != pile.Parent()) continue;
    // The demo pays coins but no experience.
    Collect(spot, pile, !ServerDataHandler::OpenDemoLevel());
    return true;
  }
  return false;
}

void CustomerSpawnHandler::Collect(CustomerSpawnDetail& spot, platform::Node& pile, bool withExperience) {
  if (auto* coins = pile.GetComponent<CoinValue>()) {
    GameManager::coinsCollected += coins->amount;
    if (withExperience) {
      PlayerExperience::SetPX(PlayerExperience::PX() + coins->XP);
      Global::totalXPEarned.Set(Global::totalXPEarned.Get() + coins->XP);
      PlayerExperience::CalculatePlayerExperience();
    }
    // Emptied so that the same coins can't be added twice.
    coins->amount = 0;
    coins->placeID = -1;
  }
  spot.isBusy = false;
  CustomerHandler* handler = CustomerHandler::instance();
  // The record must be marked before customerID is cleared below. LeavePlace tests this mark and
  // would otherwise show the pile again while the customer is still walking out.
  if (handler && spot.customerID >= 0 && spot.customerID < static_cast<int>(handler->customerDetails.size()))
    handler->customerDetails[static_cast<size_t>(spot.customerID)]->isCoinCollected = true;
  pile.SetActive(false);
  // The tip marker goes too: LeavePlace counts a happy customer only if the marker was hidden
  // before.
  if (pile.ChildCount() > 0 && pile.Child(0)->ActiveSelf()) pile.Child(0)->SetActive(false);
  spot.customerID = -1;
}

}  // namespace kalvette
