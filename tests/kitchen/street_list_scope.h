#pragma once
// The game's street list for a test that starts no game: every street is
// added when the scope opens, and the list is empty again when it closes.

#include "app/runtime.h"
#include "kitchen/street.h"
#include "state/stored_upgrades.h"

namespace kalvette::testing {

struct StreetListScope {
  StreetListScope() { RegisterStreets(); }
  ~StreetListScope() {
    Street::RemoveAll();
    Global::ForgetUpgradeKeyForms();
  }
  StreetListScope(const StreetListScope&) = delete;
  StreetListScope& operator=(const StreetListScope&) = delete;
};

}  // namespace kalvette::testing
