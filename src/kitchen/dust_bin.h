#pragma once
// The dust bin takes whatever the player holds: it empties the item's holder
// (a pan or warmer slot, an appliance, a plate), shows the coins the waste
// costs above the bin and charges them to the level, and counts the discard.
// What an item costs and who takes its source back is the street's serve
// profile; an item it has no rule for stays in the hand.

#include "kitchen/held_item.h"
#include "kitchen/serve_profile.h"
#include "platform/animator.h"
#include "platform/ui_label.h"

namespace kalvette {

class PlayReporter;

struct BinSite {
  HeldItem& hand;
  platform::Ref<platform::UiLabel> scoreDeduction;  // the "-n" above the bin
  platform::Ref<platform::Animator> scoreDeductionAnimator;
  PlayReporter* reporter = nullptr;
};

// Throws the held item away; false when nothing was thrown.
bool ThrowAway(const BinSite& site, const ServeProfile& profile);

}  // namespace kalvette
