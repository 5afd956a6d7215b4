// What each street's descriptor tells the level, result and download code:
// the folder its art is baked from and the name its kitchen asks for it by,
// the reports its last level sends, and when its dessert stand offers a refill.

#include <gtest/gtest.h>

#include <vector>

#include "analytics/analytics_event_name.h"
#include "kitchen/street.h"
#include "kitchen/street_list_scope.h"
#include "startup/game_bundles.h"

namespace kalvette::testing {
namespace {

using Event = AnalyticsEventName;
using Gate = DessertRefillGate;

TEST(StreetLevels, EachStreetKeepsItsArtNamesReportsAndRefillRule) {
  const StreetListScope streets;
  struct Case {
    int city;
    const char* folder;
    const char* kitchenArt;
    std::vector<Event> completed;
    Gate refill;
  };
  const Case cases[] = {
      {0, "", "", {Event::pasta_street_level_40_completed, Event::street_completed_pasta_street}, Gate::kStocked},
      {1, "", "", {Event::street_completed_pizza_street}, Gate::kStocked},
      {2, "tex_mex", "texmex", {Event::street_completed_tex_mex}, Gate::kStocked},
      {3, "bakery", "bakery", {Event::street_completed_bakers_street}, Gate::kStocked},
      {4, "sandwich", "", {Event::street_completed_sandwich_street}, Gate::kStocked},
      {5, "asian", "", {Event::street_completed_oriental_street}, Gate::kStocked},
      {6, "", "", {Event::street_completed_bbq_street}, Gate::kStocked},
      {7, "breakfast", "", {Event::street_completed_breakfast_street}, Gate::kUnlockedIsOne},
      {8, "waffle", "", {Event::street_completed_waffle_street}, Gate::kNever},
      {9, "ice_cream", "", {Event::street_completed_icecream_street}, Gate::kUnlockedNotZero},
      {10, "bubble_tea", "", {Event::street_completed_bubble_tea_street}, Gate::kUnlockedNotZero},
      {11, "fish_and_chips", "", {Event::street_completed_fish_n_chips_street}, Gate::kUnlockedNotZero},
      {12, "alpine", "", {Event::street_completed_bratwurst_street}, Gate::kUnlockedNotZero},
      {13, "tapas", "", {Event::street_completed_tapas_street}, Gate::kUnlockedNotZero},
      {14, "space", "", {Event::street_completed_space_street}, Gate::kUnlockedNotZero},
      {15, "ramen", "", {Event::street_completed_ramen_street}, Gate::kUnlockedNotZero},
      {16, "taco", "", {}, Gate::kStocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "city " << c.city);
    EXPECT_EQ(Game::StreetArtName(c.city), c.folder);
    EXPECT_EQ(Game::HasBundle(c.city), *c.folder != '\0');
    EXPECT_EQ(Game::KitchenArtName(c.city), c.kitchenArt);
    const StreetLevels& levels = Street::At(c.city).Levels();
    EXPECT_EQ(std::vector<Event>(levels.completedReports.begin(), levels.completedReports.end()), c.completed);
    EXPECT_EQ(levels.dessertRefill, c.refill);
  }
  // Of the space street's forty level files, thirty are played; every other street plays them all.
  for (const Street* street : Street::All()) {
    EXPECT_EQ(street->Levels().playable, street->City() == 14 ? std::optional<int>(30) : std::nullopt)
        << "city " << street->City();
  }
  // A slot past the streets has no art to download.
  EXPECT_FALSE(Game::HasBundle(17));
  EXPECT_EQ(Game::KitchenArtName(17), "");
}

}  // namespace
}  // namespace kalvette::testing
