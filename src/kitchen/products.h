#pragma once
// The product numbering of every kitchen and the values that go with it.
// TODO(kitchen): the id tables and experience values; only the balance
// document's hook is here, and the invite reward it reads has no reader yet.

#include <string>

namespace kalvette {

class Products {
 public:
  // TODO(kitchen): the rest of the id table; only what the shared appliances hand out.
  static constexpr int MainBeverage = 4;
  static constexpr int SpecialItem1 = 10;  // bruschetta
  static constexpr int SpecialItem2 = 11;  // cheesecake
  // Experience of a served coffee and cheesecake piece; the downloaded
  // experience tables may replace them.
  static inline int mainBeverageXP = 2;
  static inline int SpecialItem2_XP = 5;

  static void ParseProductDetails(const std::string& jsonString) { (void)jsonString; }
};

}  // namespace kalvette
