/*
 * Exercises typed stored values end to end: a write through a Stored constant is read back through
 * the same constant, or checked underneath through VX_Data or the raw preferences. A constant
 * holds only a key and a default, while the value lives in the store of the account in use, so the
 * same constant reads differently after SignIn. StateTest gives each test an empty store and the
 * anonymous account, so a test that needs another account signs in before its first write.
 */
#include "state/stored.h"

#include <gtest/gtest.h>

#include <climits>

#include "state/player_prefs_x.h"
#include "state/scramble.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

using testing::StateTest;

constexpr Stored<ScrambledA> kCoinsA{"coinsA", 0};
constexpr Stored<ScrambledB> kCoinsB{"coinsB", 0};
// The default is itself negative, so an absent or unreadable key has to give back -1 and not a
// clamped 0.
constexpr Stored<ScrambledA> kMinusOneA{"minusOneA", -1};
constexpr Stored<Int> kPlain{"plain", 5};
constexpr Stored<Float> kSeconds{"seconds", 1.5f};
constexpr Stored<Text> kName{"name", "null"};
// This kind has no default: an absent key reads as nullopt, which keeps it apart from a stored
// empty text.
constexpr Stored<MaybeText> kBucket{"bucket"};
constexpr Stored<Flag> kOn{"on", true};

TEST_F(StateTest, TwoAccountsOnOneDeviceSeeNothingOfEachOther) {
  Global::isBGMusicOn.Set(false);
  kCoinsA.Set(120);
  // The physical key is an account prefix, "ruvo" and the constant's key. The fallback of -1 tells
  // a missing key from a stored false, which is 0.
  EXPECT_EQ(platform::Services::Prefs().GetInt("admin001ruvoisBGMusicOn", -1), 0);

  // Signing in appends "a" to the given id for the current account and keeps the id as given in
  // UserOldID.
  ASSERT_TRUE(VX_Data::SignIn("1234"));
  EXPECT_EQ(VX_Data::UserID(), "1234a");
  EXPECT_EQ(VX_Data::UserOldID(), "1234");
  EXPECT_TRUE(Global::isBGMusicOn.Get());
  EXPECT_EQ(kCoinsA.Get(), 0);
  kCoinsA.Set(7);
  EXPECT_EQ(platform::Services::Prefs().HasKey("1234aruvocoinsA"), true);

  ASSERT_TRUE(VX_Data::SignIn("5678"));
  EXPECT_EQ(kCoinsA.Get(), 0);
  kCoinsA.Set(9);

  // Going back to an earlier account finds its values untouched: switching neither copies nor
  // clears anything, so 120 and 7 both come back.
  VX_Data::UseAnonymousAccount();
  EXPECT_FALSE(Global::isBGMusicOn.Get());
  EXPECT_EQ(kCoinsA.Get(), 120);
  ASSERT_TRUE(VX_Data::SignIn("1234"));
  EXPECT_EQ(kCoinsA.Get(), 7);
}

// Each value written differs from its constant's default, so a write lost in the reopening would
// show. Restart replaces only the preferences object, and the signed-in account stays in use.
TEST_F(StateTest, ValuesSurviveARestart) {
  ASSERT_TRUE(VX_Data::SignIn("player"));
  kCoinsA.Set(4321);
  kCoinsB.Set(-12);
  kPlain.Set(-3);
  // 0.25 has an exact binary form, so comparing floats for equality is sound here.
  kSeconds.Set(0.25f);
  kName.Set("");
  kBucket.Set("B7");
  kOn.Set(false);
  Global::oldLanguageSelected.Set("Arabic");

  Restart();
  EXPECT_EQ(kCoinsA.Get(), 4321);
  EXPECT_EQ(kCoinsB.Get(), -12);
  EXPECT_EQ(kPlain.Get(), -3);
  EXPECT_EQ(kSeconds.Get(), 0.25f);
  EXPECT_EQ(kName.Get(), "");
  EXPECT_EQ(kBucket.Get(), "B7");
  EXPECT_FALSE(kOn.Get());
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "Arabic");
}

TEST_F(StateTest, AbsentKeysReadTheirDefaults) {
  EXPECT_TRUE(Global::isBGMusicOn.Get());
  EXPECT_TRUE(Global::isSfxOn.Get());
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "Chinese");
  EXPECT_EQ(Global::SystemOldlanguage.Get(), std::nullopt);
  EXPECT_EQ(kMinusOneA.Get(), -1);
  EXPECT_EQ(kName.Get(), "null");
  EXPECT_EQ(kSeconds.Get(), 1.5f);
  EXPECT_EQ(kPlain.Get(), 5);

  // No text and the empty text are two different values.
  kBucket.Set("");
  EXPECT_EQ(kBucket.Get(), std::optional<std::string>(""));
  kBucket.Delete();
  EXPECT_EQ(kBucket.Get(), std::nullopt);
}

// Both orders are checked because a stored number may be unscrambled without having been scrambled
// first. INT_MIN and INT_MAX cover the ends of the range.
TEST_F(StateTest, ScrambleIsABijectionThatHidesTheValue) {
  for (int v : {0, 1, -1, 7, 1000, INT_MAX, INT_MIN, 0x12345678}) {
    EXPECT_EQ(Global::Unshuffle(Global::Shuffle(v)), v) << v;
    EXPECT_EQ(Global::Shuffle(Global::Unshuffle(v)), v) << v;
  }
  EXPECT_NE(Global::Shuffle(1000), 1000);
  kCoinsA.Set(1000);
  // The raw read shows that the scrambled number is what reaches the store.
  EXPECT_EQ(VX_Data::GetInt("coinsA"), Global::Shuffle(1000));
}

// Rule A accepts a stored value only if it unscrambles to zero or more, and otherwise gives the
// default; rule B returns whatever it unscrambles. With -5 stored and default 0, A reads 0 and B
// reads -5.
TEST_F(StateTest, TheTwoReadRules) {
  struct Case {
    int written;
    int defaultValue;
    int ruleA;
    int ruleB;
  };
  const Case cases[] = {
      {7, 0, 7, 7},
      {-5, 0, 0, -5},
      {-1, -1, -1, -1},
      {0, 50, 0, 0},
      {INT_MAX, 0, INT_MAX, INT_MAX},
      {INT_MIN, 8, 8, INT_MIN},
      // A value whose scrambled form equals the default still reads back.
      {Global::Unshuffle(3), 3, Global::Unshuffle(3) >= 0 ? Global::Unshuffle(3) : 3, Global::Unshuffle(3)},
  };
  for (const Case& c : cases) {
    // One scrambled number under one key feeds both readers, so a difference in the results comes
    // from the rule alone.
    VX_Data::SetInt("k", Global::Shuffle(c.written));
    EXPECT_EQ(Global::GetSecureInt("k", c.defaultValue), c.ruleA) << c.written;
    EXPECT_EQ(Global::GetSecureInt2("k", c.defaultValue), c.ruleB) << c.written;
  }
  VX_Data::DeleteKey("k");
  EXPECT_EQ(Global::GetSecureInt("k", 100), 100);
  EXPECT_EQ(Global::GetSecureInt2("k", -4), -4);
}

// Values are planted under the constants' keys in another type. Nothing is converted: the text
// "12" does not read as 12, nor the float 2.0 as 2.
TEST_F(StateTest, AValueOfTheWrongKindReadsAsItsDefault) {
  VX_Data::SetString("coinsA", "12");
  VX_Data::SetString("coinsB", "12");
  VX_Data::SetString("minusOneA", "x");
  VX_Data::SetFloat("plain", 2.0f);
  VX_Data::SetInt("seconds", 3);
  VX_Data::SetInt("name", 4);
  VX_Data::SetInt("bucket", 5);
  VX_Data::SetString("on", "1");
  EXPECT_EQ(kCoinsA.Get(), 0);
  EXPECT_EQ(kCoinsB.Get(), 0);
  EXPECT_EQ(kMinusOneA.Get(), -1);
  EXPECT_EQ(kPlain.Get(), 5);
  EXPECT_EQ(kSeconds.Get(), 1.5f);
  EXPECT_EQ(kName.Get(), "null");
  EXPECT_EQ(kBucket.Get(), std::nullopt);
  EXPECT_TRUE(kOn.Get());
}

// The default counts only when the key is absent, so a stored 2 is false even where the caller's
// default is true.
TEST_F(StateTest, OnlyAStoredOneIsTrue) {
  VX_Data::SetInt("f", 2);
  EXPECT_FALSE(PlayerPrefsX::GetBool("f"));
  EXPECT_FALSE(PlayerPrefsX::GetBool("f", true));
  EXPECT_TRUE(PlayerPrefsX::GetBool("absent", true));
  EXPECT_FALSE(PlayerPrefsX::GetBool("absent"));
  EXPECT_TRUE(PlayerPrefsX::SetBool("f", true));
  EXPECT_EQ(VX_Data::GetInt("f"), 1);
  EXPECT_TRUE(PlayerPrefsX::GetBool("f"));
}

// Add returns the new total and adds 1 when given no amount: 0 becomes 1, then 9 more makes 10.
TEST_F(StateTest, CountersAddByReadAndWrite) {
  EXPECT_EQ(kCoinsB.Add(), 1);
  EXPECT_EQ(kCoinsB.Add(9), 10);
  kCoinsB.Set(INT_MAX);
  EXPECT_EQ(kCoinsB.Add(), INT_MAX);  // stays at the top, no wrap and no overflow
  kCoinsB.Set(INT_MIN);
  EXPECT_EQ(kCoinsB.Add(-1), INT_MIN);
}

TEST_F(StateTest, UnchangedWritesCommitNothing) {
  kCoinsA.Set(3);
  Global::isSfxOn.Set(false);
  // This commit flushes the first writes, so the transaction count taken next is a baseline that
  // only the repeated writes could raise.
  platform::Services::Prefs().Commit();
  const int before = platform::Services::Prefs().TransactionCount();
  kCoinsA.Set(3);
  Global::isSfxOn.Set(false);
  EXPECT_FALSE(platform::Services::Prefs().HasPendingChanges());
  platform::Services::Prefs().Commit();
  EXPECT_EQ(platform::Services::Prefs().TransactionCount(), before);
}

}  // namespace
}  // namespace kalvette
