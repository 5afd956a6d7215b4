#pragma once
// The customers of a level: who comes, when, and how each one's visit ends.
// TODO(customers): the handler itself. Until it is built this form holds the
// level's customer list and the level clock that the level loop reads: the
// list has one entry per customer of the level definition, none of whom ever
// arrives, and the clock follows game time from the level's start.

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "startup/level_data.h"
#include "state/run_context.h"

namespace kalvette {

// What the level loop reads of one customer's visit.
struct CustomerDetail {
  bool isSpawned = false;
  bool isOrdered = false;
  bool isServed = false;
  bool isWaitingTimeOver = false;
  bool isCoinCollected = false;
  bool isOrderedSpecialItem = false;
  bool isServedSpecialItem = false;
  bool isWaitingTimeOverForSpecialItem = false;
};

class CustomerHandler : public platform::Component {
 public:
  static CustomerHandler* instance() { return platform::Instance<CustomerHandler>::Get(); }

  float time = 0;     // seconds of level time since the level started
  int timeCount = 0;  // the arrival clock; the level loop advances it
  std::vector<CustomerDetail> customerDetails;
  std::vector<CustomerDetail> customerDetailsForTotal;

  // TODO(customers): the schedule, desserts and upgrade bonuses.
  void StartLevel() {
    // The two upper star targets follow from the first; the pasta street rounds the top one to tens.
    const int top = LevelData::levelTarget[0] * 100 / 65;
    LevelData::levelTarget[1] = top * 80 / 100;
    LevelData::levelTarget[2] = Global::cityID == 0 ? top / 10 * 10 : top;
    startTime_ = platform::Time::time();
    customerDetails.assign(static_cast<std::size_t>(std::max(LevelData::maxCustomer, 0)), {});
    customerDetailsForTotal = customerDetails;
  }
  // TODO(customers): bring due customers to free counter places.
  std::optional<std::vector<CustomerDetail>> GetCustomerToBeCome() {
    time = static_cast<float>(platform::Time::time() - startTime_);
    return customerDetails;
  }
  // TODO(customers): bills and tips of served customers whose coins still lie on the counter.
  int CoinAmountForServedCustomerWhoDidNotPaid() const { return 0; }

 private:
  double startTime_ = 0;
};

}  // namespace kalvette
