#pragma once
// Where a held item becomes payment. The kitchen's touch handling calls
// CheckProduct when the player drops or taps the held item on a customer: the
// item is matched against the open order, priced onto the customer's bill,
// patience is given back while items remain, and with the last item the
// customer is served, tipped and sent off (or kept for dessert). Every
// street runs the same sequence with its own serve profile.

#include <functional>
#include <memory>

#include "kitchen/held_item.h"
#include "kitchen/serve_profile.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class CustomerDetail;
class PlayReporter;
struct ServeReport;

// What serving touches besides the customer: the kitchen's hold, and the
// kitchen's ways to put order icons and enlarged customers back to size.
struct ServeSite {
  HeldItem& hand;
  std::function<void()> restOrders;
  std::function<void()> restCustomers;
};

// Restores the held copy's scale and lets go of it; `destroy` also removes it.
void ReleaseHeld(HeldItem& hand, bool destroy);

class Serving : public platform::Component {
 public:
  const ServeProfile* profile = nullptr;  // the street's, set up by the kitchen

  // The serving of the kitchen on `kitchen`, made on first use.
  static Serving& Of(platform::Node& kitchen);
  void Awake() override;

  // The held item, through its source `delivered`, dropped on `customer`.
  // site.hand.matched tells whether it was taken.
  void CheckProduct(platform::Node& customer, platform::Node& delivered, const ServeSite& site);

 private:
  struct Records;
  void Serve(platform::Node& customer, platform::Node& delivered);
  void ServeItem(platform::Node& customer, platform::Node& delivered, platform::Node& icon,
                 const ServeKindProfile& kind);
  void Complete(platform::Node& customer, const Records& records, const ServeKindProfile& kind, int price,
                int productId);
  bool LeaveOrStay(platform::Node& customer);
  void ServeDessert(platform::Node& customer, platform::Node& delivered, const ServeKindProfile& kind);
  void Finish(platform::Node& delivered, platform::Node* icon, const ServeKindProfile& kind);

  platform::Ref<PlayReporter> reporter;
  const ServeSite* site = nullptr;  // during a serve
};

}  // namespace kalvette
