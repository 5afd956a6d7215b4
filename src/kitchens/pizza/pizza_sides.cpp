// The pizza kitchen's sides: wings from the fryer and truffles from their
// case are picked up whole and carried to a customer; the fryer and the case
// show only once unlocked, and the badge on the empty case is the level's
// refill button.

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/node_lists.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

void Tint(platform::Node& node, float alpha) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->color = {1, 1, 1, alpha};
}

}  // namespace

void PizzaKitchenManager::Start() {
  // The case's badge stands in for the level screen's plus button, so that the level
  // shows and hides it and a tap on it opens the offer. It takes over before the
  // kitchen's start shows what the level has unlocked.
  InGameState* level = InGameState::instance();
  platform::Node* badge = refillSpecialItem2.Get();
  if (level && badge) {
    if (platform::Node* plus = level->refillSpecialItem2.Get(); plus && plus != badge) plus->SetActive(false);
    level->refillSpecialItem2 = platform::Ref(badge);
  }
  Kitchen::Start();
}

void PizzaKitchenManager::HoldWings(platform::Node& wings) {
  platform::Node& copy = HoldCopy(wings, "Appetizer", true, true);
  copy.SetLocalScale({0.8f, 0.8f, copy.LocalScale().z});
  scaleX = scaleY = 0.8f;
  Play(SoundState::SFX_PLATE_PICK_UP);
}

void PizzaKitchenManager::HoldTruffle() {
  SpecialItem2* case_ = SpecialItem2::instance();
  if (!case_ || case_->Places() == 0 || Global::ChocolateTruffleCount.Get() == 0) return;
  const int place = std::min(case_->NextPlace(), case_->Places() - 1);
  platform::Node& piece = case_->specialItem2SpriteRenderer[static_cast<std::size_t>(place)]->node();
  if (!piece.ActiveSelf()) return;
  HoldStandPiece(piece, case_, place);
  Play(SoundState::SFX_PICK1);
}

// The fryer and the case show once unlocked; the basket wears the wings' level.
void PizzaKitchenManager::ShowSides() {
  const bool wings = ItemUnlocked(Global::isChickenWingsUnlockedPizzaStreet);
  if (platform::Node* fryer = wingFryer.Get()) fryer->SetActive(wings);
  if (wings) {
    if (platform::Node* basket = At(appetizerRaw, EffectiveLevel(ProductRow(wingsRow)))) basket->SetActive(true);
    PrepareWingDishes();
  }
  platform::Node* stand = truffleStand.Get();
  if (!stand) return;
  stand->SetActive(ItemUnlocked(Global::ChocolateTruffleUnlocked) && !PlayMode::Current().ChefKitchen());
  // A case left empty by the last level shows its badge from the start.
  if (InGameState* level = InGameState::instance(); level && stand->ActiveSelf()) level->EnableRefillPlusButton();
}

// The dishes within the fryer's capacity are in use; the others are dimmed under their cover.
void PizzaKitchenManager::PrepareWingDishes() {
  const int used = Capacity(ApplianceRow(fryerRow));
  for (int i = 0; i < static_cast<int>(appetizerPlates.size()); ++i) {
    platform::Node* dish = At(appetizerPlates, i);
    if (!dish) continue;
    dish->SetActive(true);
    const bool open = i < used;
    if (dish->ChildCount() > 0) dish->Child(0)->SetActive(!open);
    if (platform::Node* look = dish->Find("Dish")) Tint(*look, open ? 1.f : 100.f / 255.f);
  }
}

void PizzaKitchenManager::OnSourceReturned(platform::Node& source) {
  if (PizzaOven* oven = OvenOf(source)) oven->Returned();
  // A truffle back in the case shows its place's mark again.
  SpecialItem2* case_ = SpecialItem2::instance();
  if (case_ && source.Parent() == &case_->node()) {
    if (platform::Node* mark = At(case_->shadowObj, case_->NextPlace())) mark->SetActive(true);
  }
}

void PizzaKitchenManager::AfterDrop(bool fromGlide) {
  if (fromGlide) pizza_lessons::WentBack();
  // The last truffle is gone: the badge shows on the empty case (the offer's closing
  // brings it back while the offer is open).
  InGameState* level = InGameState::instance();
  platform::Node* offer = level ? level->refillPopup.Get() : nullptr;
  if (level && !(offer && offer->ActiveSelf())) level->EnableRefillPlusButton();
}

}  // namespace kalvette
