#pragma once
// The star collection event. TODO(events): the event; it is switched off, so none exists.

namespace kalvette {

class StarCollectEventSystem {
 public:
  static StarCollectEventSystem* Instance() { return nullptr; }
  void CheckStateForButtonDisplay() {}
};

}  // namespace kalvette
