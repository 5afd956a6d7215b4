// The pan-and-plate seam's tables: a street's dishes need not be one run of
// ids, and a serve window may check at a count instead of after a delay.

#include <gtest/gtest.h>

#include <algorithm>

#include "kitchen/pan_plate_roles.h"
#include "kitchen/pan_plate_rules.h"
#include "kitchen/play_reporter.h"
#include "platform/engine_fixture.h"
#include "state/level_counters.h"

namespace kalvette::testing {
namespace {

// Three mains' lone dishes first, then the drink and the appetizer, then the
// mains' seven plates with sides each.
PanPlateRoles SplitRoles() {
  PanPlateRoles r;
  r.mains = {{{"A", "RawA_", 1, 0, 0, 1}, {"B", "RawB_", 2, 1, 4, 5}, {"C", "RawC_", 3, 2, 8, 7}}};
  r.sides = {{{"X_", 4, 3, "x"}, {"Y_", 5, 4, "y"}, {"Z_", 6, 5, "z"}}};
  for (int k = 0; k < 3; ++k) {
    auto& own = r.dishes[static_cast<std::size_t>(k)];
    own[0] = 100 + k;
    for (int i = 1; i < 8; ++i) own[static_cast<std::size_t>(i)] = 105 + 7 * k + (i - 1);
  }
  r.drink = 103;
  r.appetizer = 104;
  r.dessert = 126;
  return r;
}

TEST(PanPlateSeam, ASplitDishTableBindsEachPlateToItsOwnId) {
  const PanPlateRoles roles = SplitRoles();
  const PanPlateRules rules(0, roles);
  ASSERT_EQ(rules.FirstProduct(), 100);
  const auto& recipes = rules.Recipes();
  const auto recipe = [&](int id) { return recipes[static_cast<std::size_t>(id - 100)]; };
  struct Case {
    int main;
    bool s0, s1, s2;
    int dish;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {0, false, false, false, 100, {1}},     {1, false, false, false, 101, {2}},
      {0, true, false, false, 105, {1, 4}},   {0, false, false, true, 107, {1, 6}},
      {0, true, true, false, 108, {1, 4, 5}}, {0, true, true, true, 111, {1, 4, 5, 6}},
      {2, false, true, true, 124, {3, 5, 6}}, {2, true, true, true, 125, {3, 4, 5, 6}},
      {1, false, true, false, 113, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dish);
    EXPECT_EQ(roles.DishOf(c.main, c.s0, c.s1, c.s2), c.dish);
    EXPECT_EQ(recipe(c.dish), c.ids);
    EXPECT_EQ(roles.MainOfDish(c.dish), c.main);
  }
  // The drink and the appetizer between the dishes lie on no plate, nor does the dessert after them.
  for (int id : {103, 104, 126}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(recipe(id), std::vector<int>{-1});
    EXPECT_EQ(roles.MainOfDish(id), -1);
  }
  // Every one of the 24 dishes has its own recipe.
  std::vector<std::vector<int>> seen;
  for (const auto& r : recipes)
    if (r != std::vector<int>{-1}) seen.push_back(r);
  EXPECT_EQ(seen.size(), 24u);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(PanPlateSeam, ARunOfDishesKeepsTheOrderOfItsBlocks) {
  PanPlateRoles roles = SplitRoles();
  roles.DishesFrom(39);
  EXPECT_EQ(roles.DishOf(0, false, false, false), 39);
  EXPECT_EQ(roles.DishOf(0, false, false, true), 42);
  EXPECT_EQ(roles.DishOf(0, true, true, false), 43);
  EXPECT_EQ(roles.DishOf(2, true, true, true), 62);
  EXPECT_EQ(roles.FirstDish(), 39);
  EXPECT_EQ(roles.LastDish(), 62);
}

int reached = 0;
int counted = 0;
void Reached() {
  reached += 1;
  counted = 0;  // as a street's own check sets its count back
}

class PanPlateSeamWindow : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetLevelCounters();
    reached = counted = 0;
    kind.kind = ProductKind::dish;
    kind.windows = {{.counter = &counted, .seconds = 10, .check = Reached, .reachAt = 4}};
    profile.kinds = {kind};
    LoadScene("Counter", [this](platform::Scene& scene) {
      reporter = scene.CreateNode("Kitchen").AddComponent<PlayReporter>();
      reporter->profile = &profile;
    });
  }
  void Serve() {
    InFrame([&] { reporter->Report({.what = ServeReport::What::kItem, .kind = &profile.kinds[0], .productId = 1}); });
  }
  ServeKindProfile kind;
  ServeProfile profile;
  platform::Ref<PlayReporter> reporter;
};

TEST_F(PanPlateSeamWindow, TheCheckRunsAtTheServeThatReachesTheCountAndNeverOnAClock) {
  for (int i = 0; i < 3; ++i) Serve();
  EXPECT_EQ(counted, 3);
  Frames(60 * 12);  // well past the window's seconds: no clock closes it
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(counted, 3);
  Serve();
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(counted, 0);
  for (int i = 0; i < 4; ++i) Serve();
  EXPECT_EQ(reached, 2);
}

}  // namespace
}  // namespace kalvette::testing
