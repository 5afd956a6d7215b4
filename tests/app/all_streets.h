#pragma once
// Every street of the game in the street list for the life of a test, as the
// game adds them when it starts; none once it ends.

#include "app/runtime.h"
#include "kitchen/street.h"

namespace kalvette::testing {

class AllStreets {
 public:
  AllStreets() { RegisterStreets(); }
  ~AllStreets() { Street::RemoveAll(); }
  AllStreets(const AllStreets&) = delete;
  AllStreets& operator=(const AllStreets&) = delete;
};

}  // namespace kalvette::testing
