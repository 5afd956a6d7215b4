/*
 * Keeps the bruschetta board stocked with servable slices. Awake registers the stand and picks the
 * pictures, Start fills the board, and each slice that leaves comes back through
 * ResetAfterRightDelivery, which fills it again. While the bruschetta is locked, no picture or
 * slice is touched.
 */
#include "kitchens/pasta/bruschetta_stand.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/product_details.h"
#include "kitchen/product_ids.h"
#include "kitchen/products.h"
#include "platform/scene.h"
#include "state/stored_desserts.h"

namespace kalvette {
namespace {
constexpr int kBruschettaRow = 4;  // the street's product row
}

SpecialItem1* SpecialItem1::instance() { return platform::Instance<SpecialItem1>::Get(); }

bool SpecialItem1::Unlocked() const { return Global::IsSpecialItem_1_Unlocked.Get() != 0; }

void SpecialItem1::Awake() {
  if (!platform::Instance<SpecialItem1>::Get()) platform::Instance<SpecialItem1>::Set(this);
  if (!Unlocked()) return;
  int level = rows::Stored(rows::Product(kBruschettaRow, 0));
  // A stored level without a picture leaves the scene's own sprites in place.
  if (level < 0 || level >= static_cast<int>(specialItem1UpgradeSprites.size())) return;
  for (auto& picture : specialItem1SpriteRenderer)
    picture->sprite = specialItem1UpgradeSprites[static_cast<size_t>(level)];
}

void SpecialItem1::Fill() {
  if (!Unlocked()) return;
  const ProductUpgrade* row = rows::Product(kBruschettaRow, 0);
  for (auto& picture : specialItem1SpriteRenderer) {
    platform::Node& piece = picture->node();
    piece.SetActive(true);
    picture->SetEnabled(true);
    // Price and XP are written again on every fill.
    if (auto* record = piece.GetComponent<ProductDetails>()) {
      record->ID = Products::SpecialItem1;
      record->price = rows::PriceAtStored(row);
      record->XP = Products::SpecialItem1_XP;
    }
  }
}

void SpecialItem1::ResetAfterRightDelivery() {
  selectedPeace = {};
  int stock = Global::SI_1_Count.Get();
  // The count stops at 0, and the refill below does not depend on it.
  if (stock >= 1) Global::SI_1_Count.Set(stock - 1);
  Fill();
}

}  // namespace kalvette
