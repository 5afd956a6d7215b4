// The kitchen's calls into serving, the delivery preview, placing on a plate
// and the bin, which are shared by every street and follow the street's serve
// profile and plate rules.

#include "kitchen/delivery_preview.h"
#include "kitchen/dust_bin.h"
#include "kitchen/kitchen.h"
#include "kitchen/layout_delivery_preview.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

namespace {

platform::Node* PourEffect(const NodeList& effects, platform::Node& plate) {
  auto* details = plate.GetComponent<PlateDetails>();
  const auto at = details ? static_cast<std::size_t>(details->ID) : effects.size();
  return at < effects.size() ? effects[at].Get() : nullptr;
}

}  // namespace

void Kitchen::PutSelectedToTarget(platform::Node& plate) {
  auto* details = plate.GetComponent<PlateDetails>();
  const int id = details ? details->ID : -1;
  const PlaceSite site{*this, PourEffect(dishReadyEffect, plate), [this, id] { StartRoutine(StopParticle(id)); }};
  if (PlaceOnPlate(site, plate, false) == AfterPlacing::resetSelected) resetSelected();
}

void Kitchen::PutSelectedToTarget1(platform::Node& plate) {
  if (PlaceOnPlate({*this, PourEffect(dishReadyEffect, plate), nullptr}, plate, true) == AfterPlacing::resetSelected1)
    resetSelected1();
}

TapRule Kitchen::CustomerTap() {
  return {.name = Containing("Customer"),
          .during = AnyLesson(),
          .when = [this] { return isItemSelected; },
          .action =
              [this](platform::Node& customer) {
                if (canMatchWithCustomers && itemSelected) CheckProduct(customer, *itemSelected);
                canMatchWithCustomers = false;
                if (!matched) EnableItem();
                matched = false;
              }};
}

void Kitchen::CheckProduct(platform::Node& customer, platform::Node& item) {
  Serving& serving = Serving::Of(node());
  serving.profile = &street().Serves();
  const ServeSite site{*this, [this] { ResetCustomerOrderScale(); },
                       [this] {
                         for (const ScaleCustomers& c : scaleCustomers)
                           if (c.customerobj) c.customerobj->SetLocalScale({c.originalScaleX, c.originalScaleY, 1});
                         customerScaledObj.Reset();
                       }};
  serving.CheckProduct(customer, item, site);
}

// Three piles left lying start the lesson on collecting coins, the first time.
void Kitchen::CheckAllCoinsCollected() { lessons::CoinsWaiting(*this, lessons::ShownCount("Coin_Gold")); }

ScaledDeliveryItems Kitchen::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  if (const LayoutPreview* preview = IconPreview())
    return PreviewByLayout(customer, held, *preview, scaleOnDrag, maxScaledSizeOfDeliveryItem);
  return PreviewDelivery(customer, held, {deliveryItemOrignalScale, scaleOnDrag, maxScaledSizeOfDeliveryItem});
}

namespace {

// Every customer with an order at a slot of -1, else the one at the slot.
void RestOrders(const Kitchen& kitchen, int slot) {
  if (const LayoutPreview* preview = kitchen.IconPreview()) return RestByLayout(slot, preview->layout);
  RestCounterOrders(slot, kitchen.deliveryItemOrignalScale);
}

}  // namespace

void Kitchen::ResetCustomerOrderScale() { RestOrders(*this, -1); }

void Kitchen::ResetCustomerOrderScale(int customerSlot) {
  if (customerSlot >= 0) RestOrders(*this, customerSlot);
}

void Kitchen::HandleDustBin() {
  Serving::Of(node());  // makes the reporter on first use
  auto* reporter = node().GetComponent<PlayReporter>();
  reporter->profile = &street().Serves();
  ThrowAway({*this, scoreDeduction, scoreDeductionAnimator, reporter}, street().Serves());
}

}  // namespace kalvette
