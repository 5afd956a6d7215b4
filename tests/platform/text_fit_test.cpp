#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace platform {
namespace {

// A label shrunk to its box takes the largest size that fits: that size
// fits, one size larger does not. Lines that do not wrap find it from a
// guess, wrapped ones by the search; both must give the same answer.
TEST(TextFit, AShrunkLabelTakesTheLargestSizeThatFits) {
  struct Case {
    std::string text;
    float width, height;
    bool wrap;
  };
  const Case cases[] = {
      {"×2", 30, 0, false},
      {"Level 40 complete!", 220, 50, false},
      {"Deliver every order before the truck closes", 300, 0, false},
      {"Deliver every order before the truck closes", 0, 22, false},
      {"Deliver every order before the truck closes", 200, 90, true},
      {"12,345,678", 75, 40, false},
  };
  for (const Case& c : cases) {
    TextStyle style;
    style.size = 48;
    style.wrap = c.wrap;
    const TextMetrics fitted = MeasureText(c.text, style, c.width, c.height, 1, true, 8);
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width) + " x " + std::to_string(c.height));
    ASSERT_FALSE(fitted.clipped);
    ASSERT_LT(fitted.fontSize, 48);
    style.size = fitted.fontSize + 1;
    EXPECT_TRUE(MeasureText(c.text, style, c.width, c.height, 1, false, style.size).clipped);
  }
}

}  // namespace
}  // namespace platform
