// Every street brings its own people: each cast has every face in the art,
// keeps the kinds the daily quests count and shares nobody with another street.
// The faces of one cast lie on few pages, which a level keeps on the device.
// A street that names nobody brings nobody, and draws no bubbles of its own.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_id.h"
#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/planned_street.h"
#include "kitchens/bakery/bakery_street.h"
#include "kitchens/barbecue/bbq_street.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "kitchens/pasta/pasta_street.h"
#include "kitchens/pizza/pizza_street.h"
#include "kitchens/space/space_street.h"
#include "kitchens/texmex/texmex_street.h"

namespace kalvette::testing {
namespace {

TEST(StreetCasts, EachStreetHasItsOwnTenPeopleWithEveryFaceAndEveryQuestKind) {
  // Asked of each descriptor, as the counter asks when it builds the people.
  std::map<std::string, std::unique_ptr<Street>> descriptors;
  descriptors["pasta"] = std::make_unique<PastaStreet>();
  descriptors["pizza"] = std::make_unique<PizzaStreet>();
  descriptors["texmex"] = std::make_unique<TexMexStreet>();
  descriptors["bakery"] = std::make_unique<BakeryStreet>();
  descriptors["barbecue"] = std::make_unique<BbqStreet>();
  descriptors["breakfast"] = std::make_unique<BreakfastStreet>();
  descriptors["space"] = std::make_unique<SpaceStreet>();
  const auto art = CustomerArt();
  std::map<std::string, std::string> streetOf;  // each person's street
  for (const auto& [name, descriptor] : descriptors) {
    const CustomerStreet& street = descriptor->Customers();
    EXPECT_TRUE(descriptor->OrderIcons()) << name << " draws its orders in the bubbles";
    ASSERT_EQ(street.cast.size(), 10u) << name << ": the layers and voices are made for ten";
    std::set<int> kinds;
    int kids = 0, glasses = 0;
    std::set<const void*> pages;
    for (const CustomerLook& look : street.cast) {
      const std::string kind(look.kind);
      auto [at, added] = streetOf.emplace(kind, name);
      EXPECT_TRUE(added) << kind << " stands in " << name << " and " << at->second;
      for (int face = 0; face < 6; ++face) {
        const auto sprite = art(kind + std::to_string(face));
        EXPECT_TRUE(sprite) << kind << face;
        if (sprite) pages.insert(sprite->texture.get());
      }
      kinds.insert(CustomerKindFromName(kind, 0));
      kids += look.kid;
      glasses += look.glasses;
    }
    EXPECT_EQ(kinds, (std::set<int>{-1, 1, 2, 3, 4, 5, 6})) << name << ": every kind of person the quests count";
    EXPECT_GE(kids, 2) << name << ": the missions count kids";
    EXPECT_GE(glasses, 2) << name << ": and people in glasses";
    EXPECT_LE(pages.size(), 2u) << name << ": the cast is packed together (data-pack in the sheet)";
  }
}

TEST(StreetCasts, AStreetThatNamesNobodyBringsNobody) {
  Street::RemoveAll();
  Street::Add(std::make_unique<PastaStreet>());
  Street::Add(std::make_unique<PlannedStreet>(5));
  for (int city : {5, 9}) {  // planned, and a city nobody added
    const Street& street = Street::At(city);
    EXPECT_TRUE(street.Customers().cast.empty()) << city << ": no other street's people by accident";
    EXPECT_FALSE(street.Customers().dessertUnlocked()) << city;
    EXPECT_FALSE(street.Customers().lessonsDone()) << city << ": no other street's lessons release the bars";
    EXPECT_EQ(street.Customers().firstLevelCast, 0) << city;
    EXPECT_EQ(street.OrderIcons(), nullptr) << city;
    EXPECT_EQ(OrderIconLayouts::ForStreet(city), nullptr) << city;
  }
  // The bubbles find a product's street by its block in the street list.
  EXPECT_EQ(OrderIconLayouts::ForProduct(11), OrderIconLayouts::ForStreet(0));
  EXPECT_NE(OrderIconLayouts::ForProduct(11), nullptr);
  EXPECT_EQ(OrderIconLayouts::ForProduct(12), nullptr) << "the pizza street is not in this list";
  Street::RemoveAll();
}

}  // namespace
}  // namespace kalvette::testing
