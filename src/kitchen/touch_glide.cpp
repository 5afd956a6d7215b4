// An item no target kept slides home, then settles: released, its source
// shown again, and the put-down sound of its kind played. Dragged again on
// the way, it is dropped where it arrives instead.

#include "kitchen/kitchen.h"
#include "kitchen/product_manager.h"
#include "level/game_manager.h"
#include "platform/world.h"

namespace kalvette {

platform::Routine Kitchen::TraverseBack() {
  const platform::Ref<platform::Node> mine = selectedObject;
  gliding = mine;
  // The glide ends with its item: released, settled early by another touch, or used up.
  while (platform::Node* held = selectedObject.Get()) {
    if (held != mine.Get()) break;
    const glm::vec3 p = held->Position();
    const glm::vec2 here{p.x, p.y};
    const float distance = glm::length(destinationPos - here);
    if (distance <= look.glideArrival) {
      gliding = {};
      OnMouseUpCustom1();
      co_return;
    }
    // Real time: a lesson that stops the clock mid-slide would leave the item in the air under it.
    const float step = platform::Time::unscaledDeltaTime() * look.glideSpeed;
    const glm::vec2 next = step >= distance ? destinationPos : here + (destinationPos - here) * (step / distance);
    held->SetPosition({next.x, next.y, 0});
    co_await platform::EndOfFrame();
  }
  if (gliding == mine) gliding = {};
}

void Kitchen::SettleGlideFor(const platform::Node& hit) {
  platform::Node* held = gliding.Get();
  if (!held || held != selectedObject.Get()) return;
  // Touching the gliding item itself takes it up again on its way.
  for (const platform::Node* n = &hit; n; n = n->Parent()) {
    if (n == held) return;
  }
  gliding = {};
  held->SetPosition({destinationPos.x, destinationPos.y, 0});
  moved = false;
  OnMouseUpCustom1();
}

void Kitchen::OnMouseUpCustom1() {
  if (platform::Node* source = itemSelected.Get(); source && source->name == "Item") {
    source->SetActive(true);
    if (source->Parent()) SetPicture(*source->Parent(), true);
  }
  RestPlates();
  if (platform::Node* icon = scaledObj.objTransform.Get()) {
    icon->SetLocalScale({scaledObj.originalScale, scaledObj.originalScale, icon->LocalScale().z});
    scaledObj = {};
  }
  std::vector<SoundState> sounds;
  if (platform::Node* held = selectedObject.Get()) sounds = PutDownSounds(*held);

  platform::Node* result = resultScreen.Get();
  GameManager* game = GameManager::instance();
  if ((result && result->ActiveInHierarchy()) || (game && !GameManager::canGoInside)) {
    // The level has stopped (its end, or the offer of more time): nothing is
    // served or sounded, but the item still goes home, or it would stay in
    // the hand when the level goes on.
    PutBackQuietly();
    return;
  }

  if (inputType == InputType::SelectAndPut) {
    if (!moved) {
      if (Holding()) resetSelected1();
      if (isItemSelected) {
        canMatchWithCustomers = false;
        if (platform::Node* source = itemSelected.Get()) {
          StandPieceReturned(*source);
          OnSourceReturned(*source);
        }
        EnableItem();
      } else if (itemSelected) {
        EnableItem();
      }
      canMatchWithCustomers = false;
    } else if (!ArriveHeld()) {
      return;
    }
  }

  moved = false;
  matched = false;
  AfterDrop(true);
  OfferEmptyStandsRefill();
  if (wrongDelivery)
    for (SoundState sound : sounds) Play(sound);
  shouldPlaySFX = false;
  EnablePlateParticle();
  wrongDelivery = true;
}

void Kitchen::PutBackQuietly() {
  if (Holding()) resetSelected1();
  if (platform::Node* source = itemSelected.Get(); source && isItemSelected) {
    StandPieceReturned(*source);
    OnSourceReturned(*source);
  }
  EnableItem();
  canMatchWithCustomers = false;
  moved = false;
  matched = false;
}

bool Kitchen::ArriveHeld() {
  platform::Node* held = selectedObject.Get();
  platform::Node* hit = held ? DropHit(*held) : nullptr;
  if (!hit) {
    // Over nothing the item would stay in the hand for good; it goes home.
    EnableItem();
    if (Holding()) resetSelected1();
    return true;
  }
  if (hit->name == "BG Overlay") return false;
  const DropTargets targets = Drops();
  const DropTarget* target = FirstTarget(targets, hit->name);
  if (target && target->arrive) {
    target->arrive(*hit, *held);
  } else {
    // The source comes back too, or a hidden cup or slice would be lost.
    EnableItem();
    if (Holding()) resetSelected1();
  }
  return true;
}

}  // namespace kalvette
