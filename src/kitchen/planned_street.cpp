/*
 * Answers for a street without a kitchen: its serve and unlock tables are empty, and asking it to
 * add a kitchen throws.
 */
#include "kitchen/planned_street.h"

#include <stdexcept>
#include <string>

namespace kalvette {

Kitchen& PlannedStreet::AddKitchen(platform::Node&) const {
  throw std::logic_error("street " + std::to_string(city_) + " has no kitchen yet");
}

ProductKind PlannedStreet::KindOf(int) const { return ProductKind::dish; }

const ServeProfile& PlannedStreet::Serves() const {
  // Static, because the caller receives a reference.
  static const ServeProfile kNone;
  return kNone;
}

const UnlockTable& PlannedStreet::Unlocks() const {
  static const UnlockTable kNone;
  return kNone;
}

}  // namespace kalvette
