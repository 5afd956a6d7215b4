/*
 * Ties a component to its node and forwards its routines, delayed calls and enable changes to the
 * single World, passing itself as the owner.
 */
#include "platform/component.h"

#include <stdexcept>

#include "platform/node.h"
#include "platform/world.h"

namespace platform {

// Only the cloner and the enabled flag carry over. The node pointer and hook state start at their
// defaults, so the copy goes through its own creation hooks.
Component::Component(const Component& source) : Object(source), cloner_(source.cloner_), enabled_(source.enabled_) {
  ++made_;
}

Component::~Component() = default;

Node& Component::node() const {
  if (!node_) throw EmptyRefError("component has no node");
  return *node_;
}

const std::string& Component::NodeName() const { return node().name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an active node only the flag changes, and no enable or disable hook is requested here.
  if (!node_ || !node_->ActiveInHierarchy() || !Alive()) return;
  if (enabled) {
    World::Get().EnableComponent(*this);
  } else {
    World::Get().DisableComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy() && Alive(); }

RoutineId Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { World::Get().StopRoutine(id); }
void Component::StopAllRoutines() { World::Get().StopRoutinesOf(*this); }

void Component::Schedule(MethodKey key, std::function<void()> call, double delay, double rate) {
  World::Get().Schedule(*this, key, std::move(call), delay, rate);
}
void Component::Cancel(const MethodKey& key) { World::Get().CancelInvoke(*this, &key); }
bool Component::Pending(const MethodKey& key) const { return World::Get().IsInvoking(*this, key); }
// A null key cancels all of this component's delayed calls.
void Component::CancelAllInvokes() { World::Get().CancelInvoke(*this, nullptr); }

}  // namespace platform
