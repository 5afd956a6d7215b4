// Customers walk in on the spawn clock, in list order, to free counter places.

#include <algorithm>

#include "customers/customer_handler.h"
#include "customers/customer_id.h"
#include "customers/customer_spawn_handler.h"
#include "customers/customer_street.h"
#include "customers/move_customer.h"
#include "kitchen/street.h"
#include "level/play_mode.h"
#include "platform/random.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// The demo uses only the first few characters (a street may hold its first level to a few too).
constexpr int kDemoCharacters = 3;

bool EventMode() { return PlayMode::Current().IsChefEvent(); }

bool Due(const CustomerDetail& c, int timeCount) {
  return c.spawnTime <= static_cast<float>(timeCount) && !c.isOrdered;
}

}  // namespace

std::vector<CustomerRecord>* CustomerHandler::GetCustomerToBeCome() {
  OnBoarding* lesson = OnBoarding::Instance();
  const bool lessonShowing = lesson && lesson->onBoardingPlaying;
  if (!(lessonShowing && lesson->disableTimer)) time = static_cast<float>(platform::Time::time()) - startTime;
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  if (!places) return nullptr;

  if (lessonShowing) {
    // A lesson brings in its own customer only: the first, or the second once it asks for it.
    const int k = lesson->spawnSecondCustomerForOnBoarding ? 1 : 0;
    if (k >= static_cast<int>(customerDetails.size())) return &cDetails;
    CustomerDetail& c = *customerDetails[static_cast<size_t>(k)];
    if (!Due(c, timeCount)) return &cDetails;
    const int p = places->GetEmptySpawnPlace();
    if (p < 0) return nullptr;
    const bool inUse = k < static_cast<int>(Customers.size()) && Customers[static_cast<size_t>(k)] &&
                       Customers[static_cast<size_t>(k)]->ActiveSelf();
    if (k < static_cast<int>(Customers.size()) && !inUse) LetIn(k, k, p);
    return &cDetails;
  }

  for (int i = 0; i < static_cast<int>(customerDetails.size()); ++i) {
    CustomerDetail& c = *customerDetails[static_cast<size_t>(i)];
    if (!Due(c, timeCount)) continue;
    int p = places->GetEmptySpawnPlace();
    if (p < 0) return nullptr;
    // The lesson's second customer comes to the first spot, when it is free: a customer sent to a spot
    // already taken would stand on the one there.
    if (!EventMode() && lesson && lesson->spawnSecondCustomerForOnBoarding && !places->placeDetails.empty() &&
        !places->placeDetails.front().isBusy)
      p = 0;
    if (std::any_of(cDetails.begin(), cDetails.end(), [&](const CustomerRecord& r) { return r.get() == &c; })) continue;
    const int character = DrawCharacter();
    // Every character still walking out: the customer waits, and so do those after it.
    if (character < 0) return nullptr;
    LetIn(i, character, p);
  }
  return &cDetails;
}

int CustomerHandler::DrawCharacter() const {
  int candidates = static_cast<int>(Customers.size());
  if (ServerDataHandler::OpenDemoLevel())
    candidates = std::min(candidates, kDemoCharacters);
  else if (const int firstLevel = Street::Here().Customers().firstLevelCast; Global::levelNumber == 1 && firstLevel > 0)
    candidates = std::min(candidates, firstLevel);
  std::vector<int> free;
  for (int a = 0; a < candidates; ++a)
    if (Customers[static_cast<size_t>(a)] && !Customers[static_cast<size_t>(a)]->ActiveSelf()) free.push_back(a);
  if (free.empty()) return -1;
  return free[static_cast<size_t>(platform::GameRandom().Range(0, static_cast<int>(free.size())))];
}

bool CustomerHandler::LetIn(int customer, int character, int place) {
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  CustomerSpawnDetail& spot = places->placeDetails[static_cast<size_t>(place)];
  const CustomerRecord& live = customerDetails[static_cast<size_t>(customer)];
  spot.isBusy = true;
  cDetails.push_back(live);
  platform::Node& body = *Customers[static_cast<size_t>(character)];
  body.SetActive(true);
  if (auto* id = body.GetComponent<CustomerID>()) id->ID = live->id;
  spot.customerID = live->id;
  live->isSpawned = true;
  GetOrder(customer, character);
  auto* move = body.GetComponent<MoveCustomer>();
  if (!move) return false;
  move->customerDetail = {live};
  move->customerNumber = character;
  move->customerID = live->id;
  move->placeID = place;
  move->target = spot.placeTransform;
  move->isComing = true;
  move->isGoing = false;
  move->SetEnabled(true);
  return true;
}

}  // namespace kalvette
