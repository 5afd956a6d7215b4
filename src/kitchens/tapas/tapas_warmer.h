#pragma once
// The tapas bar's food warmer: a glass case of up to four places where a
// fried tapa waits, hot, for its plate. Nothing cooks or burns in it.

#include "kitchen/held_item.h"
#include "platform/component.h"

namespace kalvette {

// Where a kept tapa draws: in front of the warmer's glass, under the steam.
inline constexpr int kWarmerKeptOrder = 9;

// One place of the warmer. Its first child is the tapa kept there (hidden and
// named "Cooked Ingredients" while the place is empty), its second the steam
// over a kept tapa.
class TapasWarmerSlot : public platform::Component, public HoldHome {
 public:
  void Lent() override;      // the steam stops while the tapa is in the hand
  void Returned() override;  // back in its place, hot again
};

}  // namespace kalvette
