// Leaving a level wipes the kitchen: nothing held, every plate empty, no
// customer shown, no effect left on, no counting window open.

#include <algorithm>

#include "appliances/drink_dispenser.h"
#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_ids.h"
#include "kitchen/product_manager.h"
#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/world.h"

namespace kalvette {

namespace {

void Hide(const NodeList& nodes) {
  for (const auto& n : nodes) {
    if (platform::Node* node = n.Get()) node->SetActive(false);
  }
}

platform::BoxCollider* BinCollider(const platform::Ref<platform::Node>& bin) {
  platform::Node* node = bin.Get();
  return node ? node->GetComponent<platform::BoxCollider>() : nullptr;
}

}  // namespace

// The order matters: the held item is restored from scaleX and scaleY before they go to zero, and
// the customer records are cleared only after CloseWindows and ResetStations have run. OnReset
// comes last, so it meets a kitchen that is already wiped.
void Kitchen::ResetProgress() {
  press.End();
  // A plate's dish is its first child. The dish node stays on the plate and only its contents are
  // emptied; a later pass hides it. A plate without a child is skipped.
  for (const auto& plate : slab) {
    platform::Node* p = plate.Get();
    if (!p || p->ChildCount() == 0) continue;
    platform::Node& dish = *p->Child(0);
    if (auto* renderer = dish.GetComponent<platform::SpriteRenderer>()) renderer->sprite = nullptr;
    if (auto* manager = dish.GetComponent<ProductManager>()) {
      manager->isItemPrepared = false;
      manager->productID = -1;
      manager->productPrice = 0;
      manager->XP = 0;
      manager->spriteName.clear();
      manager->ingredientIDs.clear();
      manager->ingredientContains.clear();
    }
    if (auto* renderer = p->GetComponent<platform::SpriteRenderer>()) renderer->color = platform::Color::White();
  }
  isItemSelected = false;
  itemSelected = {};
  // Only the x and y scales were remembered, so z is taken from the item as it is now.
  if (platform::Node* held = selectedObject.Get()) {
    held->SetLocalScale({scaleX, scaleY, held->LocalScale().z});
    if (IsOwnItem(*held)) {
      // A station's own item is part of the kitchen: it goes home, hidden,
      // or the pan or slot would have nothing to cook in next level.
      held->SetPosition(itemPos);
      held->SetActive(false);
    } else {
      // Anything else in the hand is thrown away, and selectedObject is emptied below so that it
      // does not go on naming a destroyed node.
      platform::Destroy(*held);
    }
  }
  scaleX = scaleY = 0;
  selectedObject = {};
  doScale = true;
  selectedSlab = -1;
  CustomerHandler* customers = CustomerHandler::instance();
  if (customers) {
    for (const auto& character : customers->Customers) {
      if (platform::Node* c = character.Get()) c->SetActive(false);
    }
  }
  for (const auto& plate : slab) {
    if (platform::Node* p = plate.Get(); p && p->ChildCount() > 0) p->Child(0)->SetActive(false);
  }
  DisableAllParticles();
  CloseWindows();
  ResetStations();
  if (customers) {
    customers->customerDetails.clear();
    customers->customerDetailsForTotal.clear();
  }
  OnReset();
}

// The effect nodes are switched off rather than destroyed, so EnablePlateParticle can switch the
// same ones on again.
void Kitchen::DisableAllParticles() {
  Hide(plateParticleObject);
  Hide(storageParticle);
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (const auto& steam : machine->steamParticle) {
      if (steam) steam->node().SetActive(false);
    }
  }
}

// Looks for the digit anywhere in the name, not for a whole number: "10" and "24" glow, "12" does
// not. A name emptied by ResetProgress does not glow either.
bool Kitchen::PlateGlows(const ProductManager& dish) const {
  return dish.spriteName.find('0') != std::string::npos || dish.spriteName.find('4') != std::string::npos;
}

// Only switches effects on, pairing each plate or slot with the effect at the same index; surplus
// entries of the longer list are ignored. Turning them off again is left to DisableAllParticles.
void Kitchen::EnablePlateParticle() {
  for (std::size_t i = 0; i < slab.size() && i < plateParticleObject.size(); ++i) {
    platform::Node* plate = slab[i].Get();
    platform::Node* effect = plateParticleObject[i].Get();
    if (!plate || !effect || plate->ChildCount() == 0) continue;
    auto* manager = plate->Child(0)->GetComponent<ProductManager>();
    if (manager && PlateGlows(*manager)) effect->SetActive(true);
  }
  for (std::size_t i = 0; i < storage.size() && i < storageParticle.size(); ++i) {
    platform::Node* slot = storage[i].Get();
    platform::Node* effect = storageParticle[i].Get();
    if (!slot || !effect || slot->ChildCount() == 0) continue;
    auto* collider = slot->GetComponent<platform::BoxCollider>();
    platform::Node& item = *slot->Child(0);
    // A slot glows only while its collider is disabled and its item has another name than "Cooked
    // Ingredient". The sauce gets one sorting order more than the item, so that it draws on top of
    // it.
    if (collider && !collider->Enabled() && item.name != "Cooked Ingredient") {
      if (auto* r = item.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = look.slotItemOrder;
      if (platform::Node* sauce = item.Find("Sauce")) {
        if (auto* r = sauce->GetComponent<platform::SpriteRenderer>()) r->sortingOrder = look.slotItemOrder + 1;
      }
      effect->SetActive(true);
    }
  }
  // A hot drink still standing full steams again, also after it was picked
  // up (which hides the steam) and came back unserved.
  if (BeverageManager* machine = BeverageManager::instance()) {
    // Four lists are read with one index, so the shortest sets the limit: three spouts, records
    // and pictures with two steam effects mean that only indexes 0 and 1 are checked.
    const std::size_t spouts = std::min(machine->colaDispencer.size(), machine->steamParticle.size());
    for (std::size_t i = 0; i < spouts && i < machine->productDetails.size() && i < machine->spriteRanderer.size();
         ++i) {
      const ProductDetails* record = machine->productDetails[i].Get();
      const platform::SpriteRenderer* picture = machine->spriteRanderer[i].Get();
      platform::ParticleSystem* steam = machine->steamParticle[i].Get();
      if (record && picture && steam && record->ID == ProductIds::MainBeverage && picture->Enabled()) {
        steam->node().SetActive(true);
      }
    }
  }
}

// The id is checked after the one-second wait, against the list as it is by then; an id outside it
// ends the routine without touching an effect.
platform::Routine Kitchen::StopParticle(int id) {
  co_await platform::Seconds(1);
  if (id < 0 || id >= static_cast<int>(dishReadyEffect.size())) co_return;
  if (platform::Node* effect = dishReadyEffect[static_cast<std::size_t>(id)].Get()) {
    if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Stop(true);
    effect->SetActive(false);
  }
}

// With no bin, or a bin without a box collider, this and DisableDustBinCollider do nothing. Only
// the collider changes; the bin's node stays as active as it was.
void Kitchen::EnableDustBinCollider() {
  if (auto* collider = BinCollider(dustbin)) collider->SetEnabled(true);
}

void Kitchen::DisableDustBinCollider() {
  if (auto* collider = BinCollider(dustbin)) collider->SetEnabled(false);
}

}  // namespace kalvette
