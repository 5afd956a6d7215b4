#include "customers/customer_id.h"

#include <array>
#include <utility>

#include "customers/move_customer.h"
#include "platform/animator.h"
#include "platform/node.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// Tested in this order: a name holding two of them is the first.
constexpr std::array<std::pair<std::string_view, int>, 6> kKinds = {
    {{"Police", 1}, {"Grand_Mother", 2}, {"Constr", 3}, {"Office", 4}, {"Skating", 5}, {"Artist", 6}}};

// The space street's visitors are none of these people.
constexpr int kStreetWithoutKinds = 14;

}  // namespace

int CustomerKindFromName(std::string_view name, int cityID) {
  if (cityID == kStreetWithoutKinds) return -1;
  for (auto [part, kind] : kKinds)
    if (name.find(part) != std::string_view::npos) return kind;
  return -1;
}

void CustomerID::Awake() {
  auto* move = node().GetComponent<MoveCustomer>();
  platform::Animator* animator = move ? move->customerAnimator.Get() : nullptr;
  iCustomerDailyQuestID = animator ? CustomerKindFromName(animator->NodeName(), Global::cityID) : -1;
}

}  // namespace kalvette
