// The finger lifts: a drag ends on a target, a tap releases. Whatever the
// targets leave in the hand glides home; so does an item let go over
// nothing at all, which would otherwise stay stuck in the hand.

#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_manager.h"
#include "quests/achievement_hooks.h"
#include "quests/gp_achievement_manager.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

// A customer walking in or out cannot be served.
bool AtCounter(const platform::Node& customer) {
  const auto* move = customer.GetComponent<MoveCustomer>();
  return move && !move->isComing && !move->isGoing;
}

void ShowChild(platform::Node* parent, const char* name, bool on) {
  if (!parent) return;
  if (platform::Node* child = parent->Find(name)) child->SetActive(on);
}

}  // namespace

void Kitchen::OnMouseUpCustom() {
  press.End();  // the finger lifted, on the held button or off it
  ShowChild(dustbin.Get(), "close", true);
  ShowChild(dustbin.Get(), "open", false);
  Global::isTapped = false;

  if (inputType == InputType::SelectAndPut) {
    if (moved) {
      DropHeld();
    } else {
      EnableItem();
      if (platform::Node* hit = TouchHit()) OnRefillHit(*hit);
      if (Holding()) {
        checkWithPlate = false;
        resetSelected();
      }
    }
  }
  if (!Holding() && !moved) OnReleased(TouchHit());

  moved = false;
  matched = false;
  isRefillButtonPressed = false;
  AfterDrop(false);
  OfferEmptyStandsRefill();
  RestPlates();
  AchievementHooks::DishDelivered();
  // The platform's copy of the long-play achievement follows the game's own.
  GPAchievementManager::CheckGPAchievement(GPAchievementID::playFor1HourStraight);
  if (shouldMove) {
    shouldMove = false;
    StartRoutine(TraverseBack());
  } else {
    EnablePlateParticle();
  }
}

void Kitchen::DropHeld() {
  platform::Node* held = selectedObject.Get();
  platform::Node* hit = held ? DropHit(*held) : nullptr;
  if (!hit) {
    if (held) shouldMove = true;
    return;
  }
  OnRefillHit(*hit);
  const DropTargets targets = Drops();
  const DropTarget* target = FirstTarget(targets, hit->name);
  if (target && target->drop) {
    // A target may end the hold itself (a serve, the bin); the item is then gone.
    if (target->drop(*hit, *held) == DropResult::back && Holding()) shouldMove = true;
    return;
  }
  if (Holding()) {
    checkWithPlate = false;
    resetSelected();
  }
}

DropTarget Kitchen::CustomerTarget() {
  return {.name = Containing("Customer"),
          .drop =
              [this](platform::Node& customer, platform::Node& held) {
                if (canMatchWithCustomers && itemSelected && !IsOwnItem(held) && AtCounter(customer)) {
                  CheckProduct(customer, *itemSelected);
                }
                canMatchWithCustomers = false;
                if (matched) {
                  EnableItem();
                  ResetCustomerOrderScale();
                } else if (Holding()) {
                  checkWithPlate = false;
                  resetSelected();
                }
                matched = false;
                return DropResult::stays;
              },
          .arrive =
              [this](platform::Node& customer, platform::Node& held) {
                (void)held;
                if (canMatchWithCustomers && itemSelected && AtCounter(customer)) CheckProduct(customer, *itemSelected);
                canMatchWithCustomers = false;
                if (matched) {
                  ResetCustomerOrderScale();
                  for (auto& entry : scaleCustomers) {
                    if (platform::Node* c = entry.customerobj.Get()) {
                      c->SetLocalScale({entry.originalScaleX, entry.originalScaleY, 1});
                    }
                  }
                  customerScaledObj = {};
                } else {
                  if (isItemSelected) EnableItem();
                  isItemSelected = false;
                  if (Holding()) resetSelected1();
                }
                matched = false;
              }};
}

DropTarget Kitchen::DustBinTarget() {
  return {.name = Containing("DustBin"),
          .drop =
              [this](platform::Node&, platform::Node&) {
                HandleDustBin();
                return DropResult::stays;
              },
          .arrive = [this](platform::Node&, platform::Node&) { HandleDustBin(); }};
}

}  // namespace kalvette
