/*
 * Keeps a row of dessert pieces in step with a stored stock. No place is remembered as taken:
 * NextPlace works out the first filled place from the stock, and both Fill and
 * ResetAfterRightDelivery build on it. Fill shows the pieces from there to the end of the row and
 * writes their records, while a delivery hides the picked-up piece and lowers the stock.
 */
#include "appliances/dessert_stand.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/product_details.h"
#include "platform/scene.h"
#include "state/session_state.h"

namespace kalvette {

SpecialItem2* SpecialItem2::instance() { return platform::Instance<SpecialItem2>::Get(); }

void SpecialItem2::Awake() {
  if (!platform::Instance<SpecialItem2>::Get()) platform::Instance<SpecialItem2>::Set(this);
  // The rules must be set before this runs: without them the stand counts as locked and keeps the
  // pictures it came with.
  if (!Unlocked()) return;
  int level = rows::Stored(rows::Product(rules->productRow, rules->city));
  for (int i = 0; i < Places(); ++i) {
    if (level >= 0 && level < static_cast<int>(specialItem2UpgradeSprites.size())) {
      const auto& sprites = specialItem2UpgradeSprites[static_cast<size_t>(level)].sprites;
      if (i < static_cast<int>(sprites.size()))
        specialItem2SpriteRenderer[static_cast<size_t>(i)]->sprite = sprites[static_cast<size_t>(i)];
    }
    if (rules->shadows != DessertShadows::kNone) ShowShadow(i, false);
  }
}

platform::Node& SpecialItem2::Piece(int place) const {
  return specialItem2SpriteRenderer.at(static_cast<size_t>(place))->node();
}

void SpecialItem2::ShowShadow(int place, bool shown) const {
  if (place < 0 || place >= static_cast<int>(shadowObj.size()) || !shadowObj[static_cast<size_t>(place)]) return;
  shadowObj[static_cast<size_t>(place)]->SetActive(shown);
}

// With 6 places a stock of 2 gives place 4, and a stock of 8 gives 0. An empty stock gives 6, one
// past the row, so the loop in Fill does nothing.
int SpecialItem2::NextPlace() const { return std::max(0, Places() - (rules ? rules->stock.Get() : 0)); }

bool SpecialItem2::PowerUpOn() const {
  int city = Global::isUnlimitedSpecialItemPowerUpOnCityID;
  // A city of -1 makes the power-up count for every stand, whatever its city.
  return rules->keepsStockWithPowerUp && Global::isUnlimitedSpecialItemPowerUpActivated &&
         (city == rules->city || city == -1);
}

void SpecialItem2::ShowCompanion() const {
  platform::SpriteRenderer* picture = companion.Get();
  if (!picture) return;
  const int level = rows::Stored(rows::Product(rules->productRow, rules->city));
  const int last = static_cast<int>(companionSprites.size()) - 1;
  // A level past the last picture uses the last one, unlike the pieces, which keep their picture
  // when the level has none.
  if (last >= 0) picture->sprite = companionSprites[static_cast<size_t>(std::clamp(level, 0, last))];
  picture->node().SetActive(true);
}

void SpecialItem2::OnDisable() {
  if (platform::SpriteRenderer* picture = companion.Get()) picture->node().SetActive(false);
}

void SpecialItem2::Fill() {
  if (!Unlocked()) return;
  // Shown with an empty stand too: it is the dessert's, not a piece's.
  ShowCompanion();
  int stock = rules->stock.Get();
  const ProductUpgrade* row = rows::Product(rules->productRow, rules->city);
  for (int place = NextPlace(); place < Places(); ++place) {
    platform::Node& piece = Piece(place);
    piece.SetActive(true);
    if (rules->shadows == DessertShadows::kPerPiece) ShowShadow(place, true);
    if (auto* record = piece.GetComponent<ProductDetails>()) {
      record->ID = rules->productId;
      record->price = rows::PriceAtStored(row);
      record->XP = rules->xp ? *rules->xp : 0;
    }
  }
  if (rules->shadows == DessertShadows::kMarker) {
    if (stock > 0) {
      ShowShadow(NextPlace(), true);
    } else {
      ShowShadow(0, false);
    }
  }
  if (stock > 0 && Places() > 0) filled.Raise();
}

void SpecialItem2::ResetAfterRightDelivery() {
  if (!rules) return;
  int stock = rules->stock.Get();
  // No piece is left to take: nothing to count, so the stock never goes below 0.
  if (stock < 1 || PowerUpOn()) return;
  // Read before the stock drops, because NextPlace moves with it: with 6 places and a stock of 2
  // this is place 4, and once the stock is 1 the marker goes to place 5.
  int taken = NextPlace();
  if (rules->shadows != DessertShadows::kNone) ShowShadow(taken, false);
  rules->stock.Set(stock - 1);
  if (selectedPeace) selectedPeace->SetActive(false);
  selectedPeace = {};
  if (rules->shadows == DessertShadows::kMarker && stock - 1 > 0) ShowShadow(NextPlace(), true);
}

void SpecialItem2::PieceBack(const platform::Node& piece) const {
  if (!rules || rules->shadows != DessertShadows::kPerPiece) return;
  for (int place = 0; place < Places(); ++place)
    if (&Piece(place) == &piece) ShowShadow(place, true);
}

}  // namespace kalvette
