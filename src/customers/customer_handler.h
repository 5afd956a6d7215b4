#pragma once
// The level's customers: the live and the as-loaded record of each, by
// customer index, and the characters at the counter.
// TODO(customers): loading, arrival and leaving; the least serving needs.

#include <memory>
#include <vector>

#include "customers/customer_detail.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class CustomerHandler : public platform::Component {
 public:
  static CustomerHandler* instance() { return platform::Instance<CustomerHandler>::Get(); }

  // A character's own children; its order icons follow them.
  static inline int customerDefaultChildCount = 8;

  std::vector<std::shared_ptr<CustomerDetail>> customerDetails;          // live
  std::vector<std::shared_ptr<CustomerDetail>> customerDetailsForTotal;  // as loaded
  std::vector<platform::Ref<platform::Node>> Customers;                  // the characters
  double startTime = 0;                                                  // when the level's customer clock started
};

}  // namespace kalvette
