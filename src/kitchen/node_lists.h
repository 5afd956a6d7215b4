#pragma once
// The kitchens keep their stations' pieces in lists by place or by upgrade
// level. These read and switch them by index; an index past the list (a
// level the art has no piece for) reads as no node.

#include <cstddef>

#include "kitchen/kitchen_records.h"
#include "platform/node.h"

namespace kalvette {

inline platform::Node* At(const NodeList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

inline void Show(const NodeList& list, int index, bool on = true) {
  if (platform::Node* n = At(list, index)) n->SetActive(on);
}

// Only the entry of `level` shows, and none when `on` is false.
inline void ShowOnly(const NodeList& list, int level, bool on = true) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) Show(list, i, on && i == level);
}

}  // namespace kalvette
