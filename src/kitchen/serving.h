#pragma once
// Where a held item becomes payment. The kitchen's touch handling calls
// CheckProduct when the player drops or taps the held item on a customer: the
// item is matched against the open order, priced onto the customer's bill,
// patience is given back while items remain, and with the last item the
// customer is served, tipped and sent off (or kept for dessert). Every
// street runs the same sequence with its own serve profile.

#include <glm/glm.hpp>

#include <memory>

#include "kitchen/serve_profile.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

struct CustomerDetail;
class DeliveryPreview;
class PlayReporter;
struct ServeReport;

// What the finger holds while serving.
// TODO(kitchen): the kitchen's own held item takes this over.
struct ServeHand {
  platform::Ref<platform::Node> selectedObject;  // the copy that follows the finger
  platform::Ref<platform::Node> itemSelected;    // its source, hidden meanwhile
  bool isItemSelected = false;
  float scaleX = 0, scaleY = 0;  // the copy's own scale, restored on release
  bool doScale = false;
  bool matched = false;        // the last drop was taken; the caller reads and clears it
  bool wrongDelivery = false;  // a put-down sound is due
  bool canMatchWithCustomers = false;
  glm::vec3 itemPos{0};  // where a pan's or slot's own item came from

  // Restores the copy's scale and lets go of it, destroying it.
  void ReleaseSelected();
  // The same without destroying: the item itself goes back home.
  void Release();
};

class Serving : public platform::Component {
 public:
  const ServeProfile* profile = nullptr;  // the street's, set up by the kitchen
  ServeHand hand;

  void Awake() override;

  // The held item, through its source `delivered`, dropped on `customer`.
  // hand.matched tells whether it was taken.
  void CheckProduct(platform::Node& customer, platform::Node& delivered);

 private:
  struct Records;
  void ServeItem(platform::Node& customer, platform::Node& delivered, platform::Node& icon,
                 const ServeKindProfile& kind);
  void Complete(platform::Node& customer, const Records& records, const ServeKindProfile& kind, int price);
  bool LeaveOrStay(platform::Node& customer);
  void ServeDessert(platform::Node& customer, platform::Node& delivered, const ServeKindProfile& kind);
  void Finish(platform::Node& delivered, platform::Node* icon, const ServeKindProfile& kind);
  void ResetOrderScale();

  platform::Ref<PlayReporter> reporter;
  platform::Ref<DeliveryPreview> preview;
};

}  // namespace kalvette
