// Links the game hands to the desktop: web pages and mail, nothing else.

#include <gtest/gtest.h>

#include <string>

#include "platform/browser.h"

namespace {

TEST(Browser, OpensWebPagesAndMailLinksOnly) {
  // Without a window the link is only logged: the answer says whether it would open.
  const struct {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://kalvette.example/privacy", true},
      {"http://127.0.0.1:8080/terms", true},
      {"mailto:support%40kalvette.example?subject=Kalvette&body=ID%3A%201", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {" https://kalvette.example", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::OpenInBrowser(c.url), c.opens) << c.url;
}

}  // namespace
