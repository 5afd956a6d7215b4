#pragma once
// The product numbering of every kitchen and the values that go with it.
// TODO(kitchen): the id tables and experience values; only the balance
// document's hook is here, and the invite reward it reads has no reader yet.

#include <string>

namespace kalvette {

class Products {
 public:
  static void ParseProductDetails(const std::string& jsonString) { (void)jsonString; }
};

}  // namespace kalvette
