// Every street brings its own people: each cast has every face in the art,
// keeps the kinds the daily quests count, shares nobody with another street
// and mixes its ages and orders its people in its own way.
// The faces of one cast lie on few pages, which a level keeps on the device.
// A street that names nobody brings nobody, and draws no bubbles of its own.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_id.h"
#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/planned_street.h"
#include "kitchen/street_list_scope.h"
#include "kitchens/pasta/pasta_street.h"

namespace kalvette::testing {
namespace {

TEST(StreetCasts, EachStreetHasItsOwnTenPeopleWithEveryFaceAndEveryQuestKind) {
  // Asked of each descriptor, as the counter asks when it builds the people.
  StreetListScope streets;
  const auto art = CustomerArt();
  std::map<std::string, int> streetOf;  // each person's street
  ASSERT_EQ(Street::All().size(), 17u);
  for (const Street* descriptor : Street::All()) {
    const int city = descriptor->City();
    const CustomerStreet& street = descriptor->Customers();
    EXPECT_TRUE(descriptor->OrderIcons()) << city << " draws its orders in the bubbles";
    ASSERT_EQ(street.cast.size(), 10u) << city << ": the layers and voices are made for ten";
    std::set<int> kinds;
    int kids = 0, glasses = 0;
    std::set<const void*> pages;
    for (const CustomerLook& look : street.cast) {
      const std::string kind(look.kind);
      auto [at, added] = streetOf.emplace(kind, city);
      EXPECT_TRUE(added) << kind << " stands in " << city << " and " << at->second;
      for (int face = 0; face < 6; ++face) {
        const auto sprite = art(kind + std::to_string(face));
        EXPECT_TRUE(sprite) << kind << face;
        if (sprite) pages.insert(sprite->texture.get());
      }
      kinds.insert(CustomerKindFromName(kind, 0));
      kids += look.kid;
      glasses += look.glasses;
      EXPECT_EQ(look.kid, look.age == Age::child) << kind << ": a kid is drawn a child, and only a kid";
    }
    EXPECT_EQ(kinds, (std::set<int>{-1, 1, 2, 3, 4, 5, 6})) << city << ": every kind of person the quests count";
    EXPECT_GE(kids, 2) << city << ": the missions count kids";
    EXPECT_GE(glasses, 2) << city << ": and people in glasses";
    EXPECT_LE(pages.size(), 2u) << city << ": the cast is packed together (data-pack in the sheet)";
  }
}

// A person's drawing in the people sheet: from their group's opening tag to
// the closing tag at the start of a line that ends it. Empty when not drawn.
std::string DrawingOf(const std::string& sheet, const std::string& kind) {
  const std::size_t start = sheet.find("\n<g id=\"" + kind + "\" ");
  if (start == std::string::npos) return {};
  const std::size_t end = sheet.find("\n</g>", start);
  return sheet.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The missions count people served in glasses, so whoever the sheet draws in
// glasses (every pair carries the class "glasses") is marked so in the cast,
// and nobody else is.
TEST(StreetCasts, ThoseDrawnInGlassesAreTheOnesCountedInGlasses) {
  StreetListScope streets;
  std::ifstream file(std::filesystem::path(KALVETTE_SOURCE_DIR) / "assets" / "art" / "customers" / "people.svg");
  ASSERT_TRUE(file) << "the people sheet";
  std::stringstream text;
  text << file.rdbuf();
  const std::string sheet = text.str();
  int grandmothersInGlasses = 0;
  for (const Street* descriptor : Street::All()) {
    for (const CustomerLook& look : descriptor->Customers().cast) {
      const std::string kind(look.kind);
      const std::string drawing = DrawingOf(sheet, kind);
      ASSERT_FALSE(drawing.empty()) << kind << " is drawn in the sheet";
      const bool drawn = drawing.find("class=\"glasses\"") != std::string::npos;
      EXPECT_EQ(drawn, look.glasses) << descriptor->City() << ": " << kind
                                     << (drawn ? " wears glasses in the art" : " wears none in the art");
      if (drawn && CustomerKindFromName(kind, 0) == CustomerKindFromName("Grand_Mother_", 0)) ++grandmothersInGlasses;
    }
  }
  // A grandmother in glasses at every counter read as one person in many streets.
  EXPECT_LE(grandmothersInGlasses, 2);
}

// How many children, young, middle-aged and old people a street's ten are.
std::array<int, 4> AgeMix(const CustomerStreet& street) {
  std::array<int, 4> mix{};
  for (const CustomerLook& look : street.cast) ++mix[static_cast<std::size_t>(look.age)];
  return mix;
}

// The counter draws its places and its people alike in every street, so a
// person's place in the cast is where the same draw shows them: a kind of
// person at one place in many streets stands in one spot of many counters
// (as a grandmother once did at the right-hand end of most).
TEST(StreetCasts, EachStreetMixesItsAgesAndOrdersItsPeopleItsOwnWay) {
  StreetListScope streets;
  std::map<std::array<int, 4>, int> mixes;             // the street with each mix
  std::map<std::pair<std::size_t, int>, int> atPlace;  // streets with a kind at a place in the cast
  for (const Street* descriptor : Street::All()) {
    const int city = descriptor->City();
    const CustomerStreet& street = descriptor->Customers();
    const std::array<int, 4> mix = AgeMix(street);
    EXPECT_GE(mix[static_cast<std::size_t>(Age::old)], 1) << city << ": the grandmother is old";
    auto [at, added] = mixes.emplace(mix, city);
    EXPECT_TRUE(added) << city << " mixes its ages as " << at->second << " does";
    for (std::size_t i = 0; i < street.cast.size(); ++i) {
      const int kind = CustomerKindFromName(street.cast[i].kind, 0);
      if (kind >= 0) ++atPlace[{i, kind}];
    }
  }
  for (const auto& [place, count] : atPlace)
    EXPECT_LE(count, 4) << "quest kind " << place.second << " stands at place " << place.first << " in " << count
                        << " streets";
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
