// Every street brings its own people: each cast has every face in the art,
// keeps the kinds the daily quests count and shares nobody with another street.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_id.h"
#include "customers/customer_street.h"
#include "kitchens/bakery/bakery_street.h"
#include "kitchens/barbecue/bbq_street.h"
#include "kitchens/pizza/pizza_street.h"
#include "kitchens/texmex/texmex_street.h"

namespace kalvette::testing {
namespace {

TEST(StreetCasts, EachStreetHasItsOwnTenPeopleWithEveryFaceAndEveryQuestKind) {
  const std::map<std::string, CustomerStreet> streets = {{"pasta", PastaCustomerStreet()},
                                                         {"pizza", PizzaCustomerStreet()},
                                                         {"texmex", TexMexCustomerStreet()},
                                                         {"bakery", BakeryCustomerStreet()},
                                                         {"barbecue", BbqCustomerStreet()}};
  const auto art = CustomerArt();
  std::map<std::string, std::string> streetOf;  // each person's street
  for (const auto& [name, street] : streets) {
    ASSERT_EQ(street.cast.size(), 10u) << name << ": the layers and voices are made for ten";
    std::set<int> kinds;
    int kids = 0, glasses = 0;
    for (const CustomerLook& look : street.cast) {
      const std::string kind(look.kind);
      auto [at, added] = streetOf.emplace(kind, name);
      EXPECT_TRUE(added) << kind << " stands in " << name << " and " << at->second;
      for (int face = 0; face < 6; ++face) EXPECT_TRUE(art(kind + std::to_string(face))) << kind << face;
      kinds.insert(CustomerKindFromName(kind, 0));
      kids += look.kid;
      glasses += look.glasses;
    }
    EXPECT_EQ(kinds, (std::set<int>{-1, 1, 2, 3, 4, 5, 6})) << name << ": every kind of person the quests count";
    EXPECT_GE(kids, 2) << name << ": the missions count kids";
    EXPECT_GE(glasses, 2) << name << ": and people in glasses";
  }
}

}  // namespace
}  // namespace kalvette::testing
