// The touch and drop pieces of a plate-group kitchen.

#include <algorithm>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_group_kitchen.h"
#include "kitchen/product_manager.h"
#include "level/generate_collectable_coins.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

int IngredientOf(const platform::Node& held) {
  const auto* tag = held.GetComponent<IngredientDetails>();
  return tag ? tag->ID : -1;
}

}  // namespace

bool PlateGroupKitchen::StartPan(NodeList& pans, Row capacityRow, const std::string& cookingName,
                                 const SpriteList& rawSprites, Row pictureRow, const PanCooking* rules) {
  // The pans in use follow the same level as the pans shown, so a chef
  // challenge's kitchen cooks on every pan it shows.
  const int usable = std::min(Capacity(capacityRow), static_cast<int>(pans.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* pan = pans[static_cast<std::size_t>(i)].Get();
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (!pan || !pan->ActiveInHierarchy() || !details || !details->isEmpty || !details->isUnlocked) continue;
    if (!details->cooking) details->cooking = rules;
    details->StartPan(cookingName);
    if (auto* r = details->Item().GetComponent<platform::SpriteRenderer>()) {
      const int level = EffectiveLevel(pictureRow);
      if (level >= 0 && level < static_cast<int>(rawSprites.size()))
        r->sprite = rawSprites[static_cast<std::size_t>(level)];
    }
    return true;
  }
  return false;
}

ProductManager* PlateGroupKitchen::SetOutFirst(NodeList& places, Row capacityRow) {
  const int usable = std::min(Capacity(capacityRow), static_cast<int>(places.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* plate = places[static_cast<std::size_t>(i)].Get();
    auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = plate ? DishOf(*plate) : nullptr;
    if (!plate || !plate->ActiveInHierarchy() || !details || !dish || !details->isEmpty || !details->isUnlocked)
      continue;
    details->isEmpty = false;
    dish->Reset();
    dish->node().SetActive(true);
    SetPicture(dish->node(), true);
    dish->canPutIngredients = true;
    dish->productPrice = places_->BasePrice(details->ID);
    return dish;
  }
  return nullptr;
}

void PlateGroupKitchen::CollectCoins(platform::Node& pile, std::span<const char* const> flyingPlaces) {
  if (GenerateCollectableCoins* icons = GenerateCollectableCoins::instance()) {
    icons->isMenuHUD = false;
    const std::string place = pile.Parent() ? pile.Parent()->name : "";
    platform::Node* target = targetPosForCollectable.Get();
    const bool flies = std::ranges::any_of(flyingPlaces, [&](const char* p) { return place == p; });
    if (target && flies) {
      icons->GenerateCoinsInGame(10, pile.Position() * platform::kReferencePixelsPerUnit,
                                 target->Position() * platform::kReferencePixelsPerUnit);
    }
  }
  Play(SoundState::SFX_COIN_PICK);
  if (CustomerSpawnHandler* places = CustomerSpawnHandler::instance()) places->CollectPile(pile);
}

void PlateGroupKitchen::HoldSide(platform::Node& source, SoundState sound) {
  HoldCopy(source, "", false, false);
  Play(sound);
}

void PlateGroupKitchen::HoldMerch(platform::Node& display, SoundState sound) {
  HoldCopy(display, "", false, true);
  // The display stays on its shelf while its copy is in the hand.
  SetPicture(display, true);
  Play(sound);
}

void PlateGroupKitchen::HoldAppliancePlate(platform::Node& dish, const char* name, std::optional<SoundState> sound) {
  HoldCopy(dish, name, true, true);
  dish.SetActive(false);
  if (sound) Play(*sound);
}

void PlateGroupKitchen::PickPlace(platform::Node& place, SoundState sound) {
  Play(sound);
  ProductManager* dish = DishOf(place);
  if (!dish || !dish->node().ActiveSelf() || dish->IsBare()) return;
  SelectItemFromSlab(dish->node());
}

void PlateGroupKitchen::PickDish(platform::Node& place, std::optional<SoundState> sound) {
  ProductManager* dish = DishOf(place);
  if (!dish || !dish->node().ActiveSelf() || dish->IsBare()) return;
  if (sound) Play(*sound);
  SelectItemFromSlab(dish->node());
}

platform::Node& PlateGroupKitchen::PlaceFor(platform::Node& hit, platform::Node&, bool viaParent) {
  return viaParent && hit.Parent() ? *hit.Parent() : hit;
}

DropTarget PlateGroupKitchen::PlaceTarget(NameTest name, bool viaParent) {
  return {
      .name = std::move(name),
      .hover = [this, viaParent](platform::Node& hit, platform::Node& held,
                                 bool) { HoverPlace(PlaceFor(hit, held, viaParent), held); },
      .drop = [this, viaParent](platform::Node& hit,
                                platform::Node& held) { return PutOn(PlaceFor(hit, held, viaParent), held, false); },
      .arrive = [this, viaParent](platform::Node& hit,
                                  platform::Node& held) { PutOn(PlaceFor(hit, held, viaParent), held, true); }};
}

// A hover changes sizes and nothing else: what a plate's dish shows is for the
// drop to decide, so an empty plate never takes a picture from what it stands on.
void PlateGroupKitchen::HoverPlace(platform::Node& place, platform::Node& held) {
  RestPlates();
  // Judged by what the held item is, not by its name, so it holds at every upgrade level.
  ProductManager* dish = DishOf(place);
  auto* details = place.GetComponent<PlateDetails>();
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  if (!dish || !details || !dish->node().ActiveSelf() || id < 0 ||
      !places_->Takes(details->ID, dish->ingredientIDs, dish->canPutIngredients, id))
    return;
  const float grown = platesOrignalScale + HoverGrowth(details->ID);
  place.SetLocalScale({grown, grown, place.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&place);
}

DropResult PlateGroupKitchen::PutOn(platform::Node& place, platform::Node& held, bool fromGlide) {
  ProductManager* dish = DishOf(place);
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  bool taken = false;
  if (dish && dish->node().ActiveSelf() && id >= 0) {
    // Taken or not is this drop's own result, never a flag an earlier drop left.
    const std::size_t before = dish->ingredientIDs.size();
    dish->SetPlateItems(id);
    taken = dish->ingredientIDs.size() > before;
  }
  ProductManager::added = false;
  if (!taken) {
    if (!fromGlide) return DropResult::back;
    EnableItem();
    resetSelected1();
    return DropResult::stays;
  }
  const auto* details = place.GetComponent<PlateDetails>();
  if (auto sound = places_->TakeSound(details ? details->ID : -1, id)) Play(*sound);
  if (IsOwnItem(held)) {
    // The station's own item leaves its pan, which is free for the next one.
    if (HoldHome* home =
            dynamic_cast<HoldHome*>(held.Parent() ? held.Parent()->GetComponent<FryingPanDetails>() : nullptr))
      home->Taken();
    held.SetPosition(itemPos);
    held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
    held.SetActive(false);
    scaleX = scaleY = 0;
    doScale = true;
    selectedObject = {};
    OnLanded(id, true);
    return DropResult::taken;
  }
  if (platform::Node* cup = itemSelected.Get()) {
    // A drink poured on a dish: its cup goes back under its dispenser, and
    // nothing is left in the hand to offer a customer.
    BeverageManager* taps = BeverageManager::instance();
    auto* spout = cup->GetComponent<BeverageDispenser>();
    cup->SetActive(true);
    if (taps && spout) taps->ResetAfterRightDelivery(spout->ID);
    itemSelected = {};
    isItemSelected = false;
    canMatchWithCustomers = false;
  }
  DestroySelected();
  OnLanded(id, false);
  return DropResult::taken;
}

}  // namespace kalvette
