#pragma once
// The per-street art bundles. TODO(startup): bundle downloads; none run yet.

namespace kalvette {

class Game {
 public:
  static inline int downloadCounter = 0;  // downloads still to finish
};

}  // namespace kalvette
