/*
 * Settles what becomes of the held item once it meets a plate, either at a drop or at the end of
 * its return glide. PlaceOnPlate first asks the dish's rules whether the item is a sauce, then
 * offers its id to the dish, and reads the dish's matched flag to tell a take from a refusal.
 * Sauces are then poured, sent back or flagged to move, and the pan they came from hears the
 * outcome through HoldHome. The hand's flags and the returned AfterPlacing carry the rest to the
 * caller.
 */
#include "kitchen/plate_pouring.h"

#include <string>

#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/serving.h"
#include "platform/collider.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/stored_ftue.h"
#include "tutorial/lesson_flow.h"

namespace kalvette {

namespace {

void Sound(SoundState id) { ProductManager::Sound(id); }

// A warmer slot is known only by Storage in its node's name, so renaming one would make its sauce
// be treated as a pan's.
bool OnSlot(const platform::Node& item) {
  return item.Parent() && item.Parent()->name.find("Storage") != std::string::npos;
}

// The pan (or cooker's pan) whose own item this is hears what became of it.
void TellHome(platform::Node& item, void (HoldHome::*what)()) {
  platform::Node* home = item.Parent();
  if (!home) return;
  for (const auto& c : home->Components()) {
    // The cast finds the home by its interface, so a pan and a cooker's pan both answer;
    // components no longer alive are passed over.
    if (auto* pan = dynamic_cast<HoldHome*>(c.get()); pan && c->Alive()) (pan->*what)();
  }
}

void Pour(const PlaceSite& site, platform::Node& held) {
  RemovePicture(held);
  ReleaseHeld(site.hand, false);
  if (site.pourEffect) {
    site.pourEffect->SetActive(true);
    if (auto* effect = site.pourEffect->GetComponent<platform::ParticleSystem>()) effect->Play();
  }
  if (site.poured) site.poured();
  Sound(SoundState::SFX_POUR_SAUCE);
}

}  // namespace

void RemovePicture(platform::Node& node) {
  if (auto* picture = node.GetComponent<platform::SpriteRenderer>()) picture->sprite = nullptr;
}

void FreeWarmerSlot(platform::Node& item) {
  if (platform::Node* slot = item.Parent())
    if (auto* box = slot->GetComponent<platform::BoxCollider>()) box->SetEnabled(true);
  // The item is reused, not destroyed, so the old sauce's id and price are wiped with it.
  if (auto* tag = item.GetComponent<IngredientDetails>()) {
    tag->ID = -1;
    tag->price = 0;
  }
  item.name = "Cooked Ingredients";
  item.SetActive(false);
}

AfterPlacing PlaceOnPlate(const PlaceSite& site, platform::Node& plate, bool atGlideEnd) {
  HeldItem& hand = site.hand;
  platform::Node* held = hand.selectedObject.Get();
  auto* details = plate.GetComponent<PlateDetails>();
  ProductManager* dish = plate.ChildCount() > 0 ? plate.Child(0)->GetComponent<ProductManager>() : nullptr;
  // With nothing to place, or no dish to place it on, the answer is the reset that the caller in
  // this mode tests for.
  if (!held || !details || !dish) return atGlideEnd ? AfterPlacing::resetSelected1 : AfterPlacing::resetSelected;

  const std::optional<HeldSauce> sauce = dish->rules ? dish->rules->Sauce(*held, *details) : std::nullopt;
  // A burnt sauce may still carry its sauce's id; it never goes on a plate.
  if (auto* tag = held->GetComponent<IngredientDetails>(); tag && !(sauce && sauce->burnt))
    dish->SetPlateItems(tag->ID);
  if (atGlideEnd) {
    if (platform::Node* source = hand.itemSelected.Get()) {
      source->SetActive(true);
      // A source called Item is drawn by its parent's renderer, so that is the one switched on
      // again.
      platform::Node* picture = source->name == "Item" ? source->Parent() : source;
      if (auto* r = picture ? picture->GetComponent<platform::SpriteRenderer>() : nullptr) r->SetEnabled(true);
      hand.itemSelected.Reset();
    }
    hand.canMatchWithCustomers = hand.isItemSelected = hand.moved = false;
  }
  AfterPlacing after = AfterPlacing::nothing;

  if (!dish->matched) {
    if (sauce && sauce->burnt) {
      lessons::ReturnedUnserved();  // the burnt sauce belongs in the bin
      if (!atGlideEnd) {
        hand.shouldMove = true;
        return AfterPlacing::nothing;
      }
      held->SetPosition(hand.itemPos);
      ReleaseHeld(hand, false);
      return AfterPlacing::nothing;
    }
    if (atGlideEnd) return AfterPlacing::resetSelected1;
    hand.checkWithPlate = true;
    return AfterPlacing::resetSelected;
  }

  if (!sauce) {  // a topping copy the plate has judged
    if (atGlideEnd) {
      ReleaseHeld(hand, true);
    } else {
      hand.checkWithPlate = true;
      after = AfterPlacing::resetSelected;
    }
  } else if (sauce->burnt) {
    if (!atGlideEnd) hand.shouldMove = true;
  } else if (!sauce->rightPlate) {
    // A pan's sauce at the glide's end is put back directly below, so it asks for no further move;
    // a slot's sauce does.
    if (!atGlideEnd || OnSlot(*held)) hand.shouldMove = true;
    if (atGlideEnd) {
      // Arrived at the wrong plate at the end of its glide: the sauce is back in
      // its pan at once, where it goes on waiting (or burning).
      if (!OnSlot(*held)) {
        held->SetPosition(hand.itemPos);
        TellHome(*held, &HoldHome::Returned);
      }
      ReleaseHeld(hand, false);
    }
  } else if (OnSlot(*held)) {
    held->SetPosition(hand.itemPos);
    FreeWarmerSlot(*held);
    // FreeWarmerSlot has already hidden the item. The glide's end skips Pour, and with it the
    // effect and the pouring sound.
    atGlideEnd ? (RemovePicture(*held), ReleaseHeld(hand, false)) : Pour(site, *held);
  } else {
    held->SetPosition(hand.itemPos);
    if (atGlideEnd) {
      RemovePicture(*held);
      ReleaseHeld(hand, false);
      Sound(SoundState::SFX_HOT_PLATE);
    } else {
      Pour(site, *held);
      if (!Global::IsFTUECustomer01SauceDragSuccessEventRegistered.Get())
        Global::IsFTUECustomer01SauceDragSuccessEventRegistered.Set(true);
    }
    // The pan, or the cooker's pan, lets go of its sauce and starts over.
    TellHome(*held, &HoldHome::Taken);
    lessons::SaucePoured(!atGlideEnd);
  }
  // Cleared on the way out so that the next drop cannot read this one's take; the unmatched
  // returns above leave it false already.
  dish->matched = false;
  return after;
}

}  // namespace kalvette
