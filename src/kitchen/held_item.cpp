// Taking hold of an item and every way a hold ends.

#include "kitchen/held_item.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_manager.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

HoldHome* HomeOf(platform::Node& item) {
  platform::Node* parent = item.Parent();
  if (!parent) return nullptr;
  for (const auto& c : parent->Components()) {
    if (auto* home = dynamic_cast<HoldHome*>(c.get()); home && c->Alive()) return home;
  }
  return nullptr;
}

void RestoreScale(platform::Node& held, float x, float y) { held.SetLocalScale({x, y, held.LocalScale().z}); }

}  // namespace

void Kitchen::Play(SoundState id) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

void Kitchen::HoldItself(platform::Node& item, bool toFinger) {
  holdKind = HoldKind::itself;
  itemPos = item.Position();
  selectedObject = platform::Ref<platform::Node>(&item);
  scaleX = item.LocalScale().x;
  scaleY = item.LocalScale().y;
  if (toFinger) {
    moved = false;
    item.SetPosition(ScreenToWorld(mousePositionPressed));
  }
  if (HoldHome* home = HomeOf(item)) home->Lent();
}

void Kitchen::HoldStandPiece(platform::Node& piece, SpecialItem2* stand, int mark) {
  platform::Node& copy = HoldCopy(piece, "SpecialItem2", true, true);
  copy.SetLocalScale({1, 1, copy.LocalScale().z});
  if (!stand) return;
  stand->selectedPeace = platform::Ref<platform::Node>(&piece);
  const auto place = static_cast<std::size_t>(mark);
  if (mark >= 0 && place < stand->shadowObj.size() && stand->shadowObj[place])
    stand->shadowObj[place]->SetActive(false);
}

// A stand may carry more than its pieces (a dip, a sign), so the place is
// counted in its row of pieces, never among its children.
void Kitchen::HoldNextStandPiece(platform::Node& stand) {
  SpecialItem2* desserts = stand.GetComponent<SpecialItem2>();
  if (!desserts || desserts->Places() == 0) return;
  const int place = std::min(desserts->NextPlace(), desserts->Places() - 1);
  HoldStandPiece(desserts->specialItem2SpriteRenderer[static_cast<std::size_t>(place)]->node(), desserts, place);
}

platform::Node& Kitchen::HoldCopy(platform::Node& source, const std::string& name, bool toFinger, bool hideSource) {
  moved = false;
  platform::Node& copy = platform::Instantiate(source);
  copy.SetPosition(source.Position());
  if (!name.empty()) copy.name = name;
  holdKind = hideSource ? HoldKind::stockCopy : HoldKind::supplyCopy;
  selectedObject = platform::Ref<platform::Node>(&copy);
  scaleX = copy.LocalScale().x;
  scaleY = copy.LocalScale().y;
  if (toFinger) copy.SetPosition(ScreenToWorld(mousePositionPressed));
  if (hideSource) {
    itemSelected = platform::Ref<platform::Node>(&source);
    SetPicture(source, false);
    isItemSelected = true;
    canMatchWithCustomers = true;
  }
  return copy;
}

void Kitchen::SelectItemFromSlab(platform::Node& dish) {
  if (Holding()) return;
  platform::Node& copy = HoldCopy(dish, "", false, false);
  holdKind = HoldKind::stockCopy;
  // The dish itself is hidden, not only its picture: its layers are children.
  itemSelected = platform::Ref<platform::Node>(&dish);
  dish.SetActive(false);
  isItemSelected = true;
  canMatchWithCustomers = true;
  SetPicture(copy, true);
  auto* renderer = copy.GetComponent<platform::SpriteRenderer>();
  if (renderer && renderer->sprite) Play(look.platePick.value_or(SoundState::SFX_PLATE_PICK_UP));
}

// The lift's enlargement was sized for plates drawn at 1.25, where a dish in the hand shows a fifth
// larger than on its plate. Our plates and ovens are drawn at other scales, and a copy at the dish's own
// scale came out up to nearly twice the size: the copy starts from the dish's drawn size instead.
void Kitchen::SizeHeldLikeItsDish(const platform::Node& dish) {
  constexpr float kPlateScaleTheLiftWasSizedFor = 1.25f;
  platform::Node* held = selectedObject.Get();
  if (!held) return;
  const glm::vec3 drawn = dish.LossyScale() / kPlateScaleTheLiftWasSizedFor;
  held->SetLocalScale({drawn.x, drawn.y, held->LocalScale().z});
  scaleX = drawn.x;
  scaleY = drawn.y;
}

void Kitchen::resetSelected() {
  platform::Node& held = *selectedObject;
  if (!IsOwnItem(held)) {
    if (ProductManager::added && checkWithPlate) {
      ProductManager::added = false;
      checkWithPlate = false;
      DestroySelected();
    } else {
      shouldMove = true;
    }
    RestPlates();
    LessonReturnSwap();
    return;
  }
  OwnItemBack(held, false);
  shouldMove = true;
}

void Kitchen::resetSelected1() {
  platform::Node& held = *selectedObject;
  if (!IsOwnItem(held)) {
    DestroySelected();
    LessonReturnSwap();
    return;
  }
  if (HoldHome* home = HomeOf(held)) home->Returned();
  held.SetPosition(itemPos);
  RestoreScale(held, scaleX, scaleY);
  scaleX = scaleY = 0;
  doScale = true;
  selectedObject = {};
  OwnItemBack(held, true);
}

void Kitchen::DestroySelected() {
  platform::Node* held = selectedObject.Get();
  if (!held) return;
  RestoreScale(*held, scaleX, scaleY);
  platform::Destroy(*held);
  scaleX = scaleY = 0;
  doScale = true;
  selectedObject = {};
  RestPlates();
}

void Kitchen::EnableItem() {
  if (platform::Node* source = itemSelected.Get()) {
    source->SetActive(true);
    if (source->name == "Item" && source->Parent()) {
      SetPicture(*source->Parent(), true);
    } else {
      SetPicture(*source, true);
    }
    itemSelected = {};
  }
  isItemSelected = false;
}

}  // namespace kalvette
