// The food warmer: which places stand open, a fried tapa kept in one, and a
// kept tapa leaving it for a plate, another place or the bin.

#include "kitchens/tapas/tapas_warmer.h"

#include <algorithm>
#include <string>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/plate_pouring.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace tapas;

namespace {

void Steam(platform::Node& slot, bool on) {
  if (slot.ChildCount() > 1) slot.Child(1)->SetActive(on);
}

bool IsSlot(const platform::Node* node) { return node && node->GetComponent<TapasWarmerSlot>(); }

// The pan group whose cooked tapa this is; burnt or raw tapas have none.
const PanGroup* CookedTapa(const std::string& name) {
  for (const PanGroup& g : kPanGroups)
    if (name == g.name) return &g;
  return nullptr;
}

// The place a kept tapa leaves is empty again and takes the next one.
void Free(platform::Node& kept) {
  RemovePicture(kept);
  FreeWarmerSlot(kept);
  if (platform::Node* slot = kept.Parent()) Steam(*slot, false);
}

}  // namespace

void TapasWarmerSlot::Lent() { Steam(node(), false); }

void TapasWarmerSlot::Returned() {
  Steam(node(), true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_MEX_COSTER);
}

bool TapasKitchenManager::WarmerOpen() {
  return Global::isTapasFoodWormerUnlocked.Get() && !PlayMode::Current().ChefKitchen();
}

void TapasKitchenManager::ShowWarmer() {
  const bool open = WarmerOpen();
  if (platform::Node* warmer = foodWarmer.Get()) warmer->SetActive(open);
  const int slots = open ? std::min(Capacity(ApplianceRow(kFoodWarmer)), static_cast<int>(storage.size())) : 0;
  for (int i = 0; i < static_cast<int>(storage.size()); ++i)
    if (platform::Node* slot = storage[static_cast<std::size_t>(i)].Get()) slot->SetActive(i < slots);
  auto* picture = foodWarmerSpriteRendrer.Get();
  if (picture && slots > 0 && slots <= static_cast<int>(foodWarmerSprites.size()))
    picture->sprite = foodWarmerSprites[static_cast<std::size_t>(slots - 1)];
}

void TapasKitchenManager::EmptyWarmer() {
  for (auto& ref : storage) {
    platform::Node* slot = ref.Get();
    if (slot && slot->ChildCount() > 0) Free(*slot->Child(0));
  }
}

DropResult TapasKitchenManager::KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide) {
  const PanGroup* tapa = CookedTapa(held.name);
  auto* box = slot.GetComponent<platform::BoxCollider>();
  const bool free = slot.ChildCount() > 0 && (!box || box->Enabled()) && !slot.Child(0)->ActiveSelf();
  if (!tapa || !free) {
    if (!fromGlide) return DropResult::back;
    EnableItem();
    if (IsOwnItem(held)) {
      resetSelected1();
    } else {
      DestroySelected();
    }
    return DropResult::stays;
  }
  if (box) box->SetEnabled(false);
  platform::Node& kept = *slot.Child(0);
  kept.SetActive(true);
  kept.name = held.name;
  auto* tag = kept.GetComponent<IngredientDetails>();
  if (!tag) tag = &kept.AddComponent<IngredientDetails>();
  tag->ID = tapa->ingredient;
  tag->price = rows::PriceAtStored(rows::Ingredient(RowOf(tapa->ingredient), kCity));
  tag->XP = tapa->ingredient < Ingredients::kCount
                ? Ingredients::IngredientXP[static_cast<std::size_t>(tapa->ingredient)]
                : 0;
  auto* heldPicture = held.GetComponent<platform::SpriteRenderer>();
  if (auto* keptPicture = kept.GetComponent<platform::SpriteRenderer>()) {
    keptPicture->sprite = heldPicture ? heldPicture->sprite : nullptr;
    keptPicture->sortingOrder = kWarmerKeptOrder;  // it may last have been drawn in the hand
  }
  Steam(slot, true);
  Play(SoundState::SFX_MEX_COSTER);

  // Where the tapa came from is free again: its pan for the next portion, or
  // the place it was kept in for another tapa.
  platform::Node* from = held.Parent();
  if (auto* pan = from ? from->GetComponent<FryingPanDetails>() : nullptr) {
    pan->ResetAfterPuttingInRightPlace();
  } else if (IsSlot(from)) {
    Free(held);
    Play(SoundState::SFX_MEX_COSTER);
  }
  held.SetPosition(itemPos);
  RemovePicture(held);
  held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
  held.SetActive(false);
  scaleX = scaleY = 0;
  doScale = true;
  selectedObject = {};
  RestPlates();
  return DropResult::taken;
}

DropTarget TapasKitchenManager::WarmerTarget() {
  return {.name = Containing("Storage"),
          .drop = [this](platform::Node& slot, platform::Node& held) { return KeepWarm(slot, held, false); },
          .arrive = [this](platform::Node& slot, platform::Node& held) { KeepWarm(slot, held, true); }};
}

DropTarget TapasKitchenManager::FreeingSlot(DropTarget target) {
  // A plate that takes a kept tapa hides it; its place is then empty.
  auto freeIfTaken = [](platform::Node* slot, platform::Node& held) {
    if (IsSlot(slot) && held.Parent() == slot && !held.ActiveSelf()) Free(held);
  };
  if (auto drop = target.drop) {
    target.drop = [drop, freeIfTaken](platform::Node& hit, platform::Node& held) {
      platform::Node* slot = held.Parent();
      const DropResult result = drop(hit, held);
      if (result == DropResult::taken) freeIfTaken(slot, held);
      return result;
    };
  }
  if (auto arrive = target.arrive) {
    target.arrive = [arrive, freeIfTaken](platform::Node& hit, platform::Node& held) {
      platform::Node* slot = held.Parent();
      arrive(hit, held);
      freeIfTaken(slot, held);
    };
  }
  return target;
}

}  // namespace kalvette
