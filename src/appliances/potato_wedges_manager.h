#pragma once
// The fryers and batch cookers shared by several streets.

namespace kalvette {

class PotatoWedgesManager {
 public:
  // TODO(appliances): the fryers themselves; only the automatic fryer's
  // cooking time (whole seconds) so far.
  static inline int autoFryerCroquetteTimeTapas = 3;
};

}  // namespace kalvette
