#pragma once
// While a held item is dragged over a customer, the order icon it would
// fulfil grows, so the player sees the drop will be taken; when the finger
// leaves, after a serve and when a bubble pops up, the icons go back to their
// resting size. The drag handler owns the sequence; this owns the scales.

#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

// What one preview enlarged; the drag handler restores it from here.
struct ScaledDeliveryItems {
  platform::Ref<platform::Node> objTransform;
  float originalScale = 0;
  bool isScaleCustomer = false;  // an icon matched: the customer grows too
};

// A customer enlarged under the finger and the scale it goes back to.
struct ScaleCustomers {
  float originalScaleX = 1;
  float originalScaleY = 1;
  platform::Ref<platform::Node> customerobj;
};

class DeliveryPreview : public platform::Component {
 public:
  // Resting scale of the order icons by kind: dish, coffee, garlic bread,
  // side drinks, bruschetta, cheesecake. Scene data.
  std::array<float, 6> deliveryItemOrignalScale = {1, 1, 1, 1, 1, 1};
  float scaleOnDrag = 1.15f;
  // How far above its resting scale a growing icon may get. Once a dessert
  // icon has been dragged over it stays lower for the rest of the scene.
  float maxScaledSizeOfDeliveryItem = 0.15f;
  ScaledDeliveryItems scaledObj;
  std::vector<ScaleCustomers> scaleCustomers;
  platform::Ref<platform::Node> customerScaledObj;

  ScaledDeliveryItems CheckProductDelivery(platform::Node& customer, platform::Node& held);
  void ResetCustomerOrderScale();
  void ResetCustomerOrderScale(int slot);
  // Puts the enlarged customers back to their own size.
  void RestoreCustomers();

 private:
  void ResetIcons(platform::Node& customer);
};

}  // namespace kalvette
