// The Devanagari glyph correction for a text layer that cannot shape Hindi.
#include "shell/hindi_corrector.h"

#include <gtest/gtest.h>

namespace kalvette {
namespace {

TEST(HindiCorrector, RewritesClustersAndMovesTheShortISign) {
  struct Case {
    const char* name;
    std::string_view text, corrected;
  };
  // The sign moves only over a consonant directly before it: in "ि क ि" the first sign has nothing
  // before it and the second follows a space, so both stay.
  const Case cases[] = {
      {"Latin text and spacing unchanged", "  Hello,  world ", "  Hello,  world "},
      {"consonant with ra is one glyph", "क्र", "\uF3D1"},
      {"ka with i has its own pre-base glyph", "कि", "\uF311क"},
      {"a consonant without an i glyph gets the sign moved", "पि", "िप"},
      {"an i sign at the start of a word stays", "ि क ि", "ि क ि"},
      {"the sign never crosses a space", "प ि", "प ि"},
      {"reph after a half form chain", "कर्म", "कम\uF306"},
      {"a rule that builds on an earlier glyph", "ट्रे", "ट\uF1B0\uF008"},
  };
  for (const Case& c : cases) EXPECT_EQ(HindiCorrector::Correct(c.text), c.corrected) << c.name;
}

// Correct is not idempotent: each pass carries the sign over one more consonant, पपि to पिप to
// िपप. A caller must therefore correct the stored text, never an already corrected one.
TEST(HindiCorrector, CorrectingTwiceMovesTheSignAgain) {
  std::string once = HindiCorrector::Correct("पपि");
  EXPECT_EQ(once, "पिप");
  EXPECT_EQ(HindiCorrector::Correct(once), "िपप");
}

TEST(HindiCorrector, HasTheWholeOrderedTable) {
  // Must stop the test on a mismatch, since front() and back() need a table that isn't empty.
  ASSERT_EQ(HindiCorrector::gsub().size(), 160u);
  EXPECT_EQ(HindiCorrector::gsub().front().source, "ट्ट");
  EXPECT_EQ(HindiCorrector::gsub().back().dest, "\uF363\uF32A");
}

}  // namespace
}  // namespace kalvette
