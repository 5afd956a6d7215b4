// The kitchen's calls into serving, the delivery preview, placing on a plate
// and the bin, which are shared by every street and follow the street's serve
// profile and plate rules.

#include "kitchen/delivery_preview.h"
#include "kitchen/dust_bin.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serving.h"
#include "kitchen/street.h"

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
  const PlaceSite site{*this, PourEffect(pastaReadyParticleObject, plate),
                       [this, id] { StartRoutine(StopParticle(id)); }};
  if (PlaceOnPlate(site, plate, false) == AfterPlacing::resetSelected) resetSelected();
}

void Kitchen::PutSelectedToTarget1(platform::Node& plate) {
  if (PlaceOnPlate({*this, PourEffect(pastaReadyParticleObject, plate), nullptr}, plate, true) ==
      AfterPlacing::resetSelected1)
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

// TODO(tutorial): the collect-all-coins lesson, which starts when three coin
// piles lie uncollected and stops time until the lesson resumes it; until the
// lesson exists it must not freeze play, so nothing starts.
void Kitchen::CheckAllCoinsCollected() {}

ScaledDeliveryItems Kitchen::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  return PreviewDelivery(customer, held, {deliveryItemOrignalScale, scaleOnDrag, maxScaledSizeOfDeliveryItem});
}

void Kitchen::ResetCustomerOrderScale() { RestCounterOrders(-1, deliveryItemOrignalScale); }

void Kitchen::ResetCustomerOrderScale(int customerSlot) {
  if (customerSlot >= 0) RestCounterOrders(customerSlot, deliveryItemOrignalScale);
}

void Kitchen::HandleDustBin() {
  Serving::Of(node());  // makes the reporter on first use
  auto* reporter = node().GetComponent<PlayReporter>();
  reporter->profile = &street().Serves();
  ThrowAway({*this, scoreDeduction, scoreDeductionAnimator, reporter}, street().Serves());
}

}  // namespace kalvette
