// The rule table of a kitchen whose places come in kinds: which kind a plate
// id is, what it takes, and the sound of a take.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kitchen/plate_groups.h"

namespace kalvette {
namespace {

enum Kind : int { bowl, tray };
constexpr SoundState kSplash{151}, kThud{152};

constexpr std::array<PlateGroup, 2> kGroups = {{{bowl, 0, 1}, {tray, 2, 2}}};

GroupRules Rules() {
  static const std::vector<GroupRule> rules = {
      {.kind = bowl,
       .takes = [](const std::vector<int>& holds, bool setOut, int id) { return setOut && (id == 1 || id == 2); },
       .sounds = {{2, kThud}},
       .sound = kSplash},
      {.kind = tray, .takes = [](const std::vector<int>&, bool, int id) { return id == 3; }, .restocks = true},
  };
  return {.groups = kGroups, .rules = rules};
}

TEST(GroupRules, EachPlaceTakesByItsKindsRuleAndNeverTheSameIngredientTwice) {
  const GroupRules rules = Rules();
  struct Case {
    int plate;
    std::vector<int> holds;
    bool setOut;
    int id;
    bool takes;
  };
  const Case cases[] = {
      {0, {}, true, 1, true},    // a bowl set out takes noodles
      {1, {1}, true, 2, true},   // and an egg beside them
      {0, {}, false, 1, false},  // not before it is set out
      {0, {1}, true, 1, false},  // nor what it already holds
      {0, {}, true, 3, false},   // nor a tray's side
      {2, {}, false, 3, true},   // a tray takes its side standing as it is
      {3, {}, true, 1, false},   // an id outside every group takes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "plate " << c.plate << " id " << c.id);
    EXPECT_EQ(rules.Takes(c.plate, c.holds, c.setOut, c.id), c.takes);
  }
}

TEST(GroupRules, ATakeSoundsAsItsIngredientElseAsItsKind) {
  const GroupRules rules = Rules();
  EXPECT_EQ(rules.TakeSound(0, 2), kThud);
  EXPECT_EQ(rules.TakeSound(1, 1), kSplash);
  EXPECT_EQ(rules.TakeSound(2, 3), std::nullopt) << "a kind without a sound is quiet";
  EXPECT_EQ(rules.TakeSound(5, 1), std::nullopt);
  EXPECT_TRUE(rules.RuleFor(2)->restocks);
  EXPECT_EQ(rules.BasePrice(2), 0) << "a kind without a base row starts at nothing";
}

}  // namespace
}  // namespace kalvette
