/*
 * Holds one customer descriptor per street number, built on first use and replaceable by number.
 * Readers get a reference into the table, so a later replacement shows through it.
 */
#include "customers/customer_street.h"

#include <array>
#include <stdexcept>

namespace kalvette {
namespace {

constexpr int kStreets = 17;

std::array<CustomerStreet, kStreets>& Streets() {
  // The pasta street's customers by default; the scene list sets the other streets'.
  static std::array<CustomerStreet, kStreets> streets = [] {
    std::array<CustomerStreet, kStreets> all;
    all[0] = PastaCustomerStreet();
    return all;
  }();
  return streets;
}

}  // namespace

// An unknown number gives a descriptor with an empty cast and working default callbacks, whereas
// setting one throws.
const CustomerStreet& CustomerStreetOf(int cityID) {
  static const CustomerStreet none;
  if (cityID < 0 || cityID >= kStreets) return none;
  return Streets()[static_cast<size_t>(cityID)];
}

void SetCustomerStreet(int cityID, CustomerStreet street) {
  if (cityID < 0 || cityID >= kStreets) throw std::out_of_range("no street numbered " + std::to_string(cityID));
  Streets()[static_cast<size_t>(cityID)] = std::move(street);
}

}  // namespace kalvette
