/*
 * Creates components and finds them by C++ type. AddComponent records how to copy the component
 * while its exact type is still known; the lookups work by dynamic_cast, so asking for a base
 * class finds derived components too.
 */
#pragma once
// Template members of Node (included at the end of node.h).

#include <type_traits>

#include "platform/component.h"

namespace platform {

namespace detail {
// The cast holds only for a source that really is a T, which AddComponent ensures by pairing the
// two. A type that cannot be copied yields null.
template <typename T>
std::unique_ptr<Component> CloneAs(const Component& source) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(source));
  } else {
    return nullptr;
  }
}
}  // namespace detail

class NodeAccess {
 public:
  static void SetCloner(Component& c, std::unique_ptr<Component> (*cloner)(const Component&));
};

template <typename T, typename... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  NodeAccess::SetCloner(ref, &detail::CloneAs<T>);
  AddComponentImpl(std::move(owned));
  return ref;
}

template <typename T>
T* Node::GetComponent() const {
  for (const auto& c : components_) {
    // A destroyed component can stay in the list until the end of the frame, so it is passed over.
    if (c->Alive()) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (c->Alive()) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
  }
  return found;
}

// Depth-first, this node before its children. An inactive node hides its whole subtree unless
// includeInactive is set.
template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (const auto& child : children_) {
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

// Starts at this node itself and does not look at activity.
template <typename T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (T* t = n->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace platform
