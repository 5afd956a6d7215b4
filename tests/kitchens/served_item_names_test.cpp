// The name a serve leaves in the analytics context for the reports that follow
// it, on the streets whose drinks, counter items and desserts are named there.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/play_reporter.h"
#include "kitchens/alpine/alpine_serve_profile.h"
#include "kitchens/icecream/icecream_serve_profile.h"
#include "kitchens/tapas/tapas_serve_profile.h"
#include "platform/engine_fixture.h"
#include "state/analytics_context.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

// Sends one serve at a time through a bare PlayReporter, with no level or customer, and reads back
// the global name it leaves. The fixture supplies the reporter, and each table row supplies the
// street, its serve profile, the product and the expected name. The name is shared global state,
// so it is reset before each report.
class ServedItemNames : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("Counter",
              [this](platform::Scene& scene) { reporter = scene.CreateNode("Kitchen").AddComponent<PlayReporter>(); });
  }
  platform::Ref<PlayReporter> reporter;
};

TEST_F(ServedItemNames, DrinksCounterItemsAndDessertsAreNamedAndDishesKeepTheLastName) {
  struct Case {
    int city;
    // Held as a function, so the profile is fetched in the loop once the row's city is set.
    const ServeProfile& (*profile)();
    ProductKind kind;
    int product;
    const char* name;  // what the context holds after the serve
  };
  // Rows expecting "before" are serves that must leave the name untouched. Kind alone does not
  // decide this: in city 13, dishes 641 and 642 are named while dish 600 is not.
  const Case cases[] = {
      {9, IcecreamServeProfile, ProductKind::mainBeverage, 376, "Spearmint_Smoothie"},
      {9, IcecreamServeProfile, ProductKind::mainBeverage, 396, "Rose_Smoothie"},
      {9, IcecreamServeProfile, ProductKind::mainBeverage, 419, "forestBerry_Smoothie"},
      {9, IcecreamServeProfile, ProductKind::dessert, 475, "cake_pop"},
      {9, IcecreamServeProfile, ProductKind::dish, 372, "before"},  // a cone
      {12, AlpineServeProfile, ProductKind::merchandise, 590, "ChocolateFondue"},
      {12, AlpineServeProfile, ProductKind::mainBeverage, 591, "Schorle"},
      {12, AlpineServeProfile, ProductKind::dessert, 592, "Blackforest"},
      {12, AlpineServeProfile, ProductKind::dish, 550, "before"},  // a plate
      {13, TapasServeProfile, ProductKind::dish, 641, "croquette"},
      {13, TapasServeProfile, ProductKind::dish, 642, "croquette_bechamelsauce"},
      {13, TapasServeProfile, ProductKind::mainBeverage, 643, "cucumber_fresca"},
      {13, TapasServeProfile, ProductKind::mainBeverage, 646, "watermelon_fresca"},
      {13, TapasServeProfile, ProductKind::dish, 600, "before"},  // a plate dish
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Global::cityID = c.city;
    // Without this reset a row would inherit its predecessor's name: 372 would find "cake_pop"
    // left by 475.
    Global::itemServed = "before";
    const ServeProfile& profile = c.profile();
    reporter->profile = &profile;
    InFrame([&] {
      // Only desserts are reported as kDessert; drinks, merchandise and dishes all go as kItem and
      // are told apart by the profile's entry for their kind.
      reporter->Report({.what = c.kind == ProductKind::dessert ? ServeReport::What::kDessert : ServeReport::What::kItem,
                        .kind = profile.Of(c.kind),
                        .productId = c.product});
    });
    EXPECT_EQ(Global::itemServed, c.name);
  }
}

}  // namespace
}  // namespace kalvette::testing
