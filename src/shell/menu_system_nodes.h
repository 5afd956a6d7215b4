#pragma once
// Showing and hiding scene objects that may be missing: the screens test every
// optional reference before they touch it.

#include "platform/node.h"

namespace kalvette {

inline bool Shown(const platform::Ref<platform::Node>& n) { return n && n->ActiveInHierarchy(); }
inline bool Shown(const platform::Node* n) { return n && n->ActiveInHierarchy(); }

inline void SetShown(const platform::Ref<platform::Node>& n, bool shown) {
  if (n) n->SetActive(shown);
}

// Shows or hides the object together with its parent object.
inline void SetShownWithParent(const platform::Ref<platform::Node>& n, bool shown) {
  if (!n) return;
  if (platform::Node* parent = n->Parent()) parent->SetActive(shown);
  n->SetActive(shown);
}

}  // namespace kalvette
