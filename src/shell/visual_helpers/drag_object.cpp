/*
 * Picks up, moves and returns an object by pointer. A press casts a ray and records the object and
 * its starting position, dragging places it under the pointer, and release starts a routine that
 * brings it back. isDragingObject stays set from the pick-up until that routine ends, which is
 * what blocks a new press in between.
 */
#include "shell/visual_helpers/drag_object.h"

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/tween_move_towards.h"
#include "platform/world.h"

namespace kalvette {

void DragObject::OnMouseDown() {
  if (isDragingObject) return;
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  ray = camera->ScreenPointToRay(platform::Input::PointerPosition());
  hit = platform::physics::Raycast(ray);
  if (!hit) return;
  isDragingObject = true;
  platform::Node& source = hit->collider->node();
  platform::Node* dragged = &node();
  if (isCreateClone) {
    dragged = &platform::Instantiate(source);
    // With its box collider off, the copy does not catch rays meant for the source.
    if (auto* box = dragged->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  }
  dragged->SetPosition(source.Position());
  dragged->name = source.name;
  sourcePosition = source.Position();
  dragableObject = dragged;
}

void DragObject::OnMouseDrag() {
  platform::Camera* camera = platform::Camera::Main();
  if (!dragableObject || !camera) return;
  const float depth = camera->node().Position().z + offsetZ;
  dragableObject->SetPosition(camera->ScreenToWorldPoint(platform::Input::PointerPosition(), depth));
}

void DragObject::OnMouseUp() {
  // Without the returning_ check, a second release during the way back would start a second
  // routine on the same object.
  if (!isDragingObject || returning_) return;
  returning_ = true;
  StartRoutine(ResetDragableObject());
}

platform::Routine DragObject::ResetDragableObject() {
  while (dragableObject && dragableObject->Position() != sourcePosition) {
    const float step = platform::Time::fixedDeltaTime() * positionResetSpeed;
    dragableObject->SetPosition(platform::MoveTowards(dragableObject->Position(), sourcePosition, step));
    co_await platform::Seconds(0.01);
  }
  // Only a copy is destroyed; a dragged original stays where it was picked up.
  if (dragableObject && isCreateClone) platform::Destroy(*dragableObject);
  dragableObject.Reset();
  isDragingObject = false;
  returning_ = false;
}

}  // namespace kalvette
