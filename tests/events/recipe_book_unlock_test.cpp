// The recipe book's unlock at the end of a completed version.

#include "events/recipe_book_unlock.h"
#include "state/state_fixture.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class RecipeBookUnlockTest : public StateTest {};

TEST_F(RecipeBookUnlockTest, EachPeriodUnlocksItsRecipeOnceAndTheBookNeverOpensPastTheLast) {
  struct Step {
    int period;
    bool unlockedNow;
    std::optional<int> openOn;
    const char* stored;
  } steps[] = {
      {0, false, std::nullopt, "000"},  // before the first period: nothing
      {2, true, 1, "010"},
      {2, false, 1, "010"},  // once
      {1, true, 0, "110"},
      {3, true, 2, "111"},
      {4, false, 2, "111"},  // later periods unlock nothing and open on the last recipe
      {9, false, 2, "111"},
  };
  for (const Step& s : steps) {
    const RecipeUnlock unlock = UnlockRecipeOfPeriod(s.period);
    EXPECT_EQ(unlock.unlockedNow, s.unlockedNow) << s.period;
    EXPECT_EQ(unlock.openOn, s.openOn) << s.period;
    EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), s.stored) << s.period;
  }
}

TEST_F(RecipeBookUnlockTest, AShortStoredTextReadsAsLockedForWhatItLacks) {
  Global::QuilloEventRecipeUnlockNo.Set("1");
  EXPECT_TRUE(RecipeUnlocked(0));
  EXPECT_FALSE(RecipeUnlocked(2));
  EXPECT_TRUE(UnlockRecipeOfPeriod(3).unlockedNow);
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "101");
}

}  // namespace
}  // namespace kalvette::testing
