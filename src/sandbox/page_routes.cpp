// The connectivity page and the policy pages. The player reads the policies
// in a browser, so they say plainly what this local copy of the game keeps.

#include "sandbox/routes.h"

namespace sandbox {
namespace {

constexpr const char* kTerms = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Kalvette: terms of use</title></head>
<body>
<h1>Terms of use</h1>
<p>This copy of Kalvette runs on your own computer. Play it as you like; there is nothing to buy and no account
to make. Coins and gems exist only inside the game and have no value outside it.</p>
<p>The game is offered as it is, without any promise beyond that.</p>
</body></html>
)";

constexpr const char* kPrivacy = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Kalvette: privacy</title></head>
<body>
<h1>Privacy</h1>
<p>Your progress, settings and the game's usage records are kept in files on this computer. Nothing is sent to
anyone else: there are no advertisements, no payments and no outside services.</p>
<p>Deleting the game's data folder removes everything it kept.</p>
</body></html>
)";

}  // namespace

void AddPageRoutes(httplib::Server& http) {
  http.Get("/services/index.php",
           [](const httplib::Request&, httplib::Response& res) { res.set_content("OK\n", "text/plain"); });
  auto page = [](const char* html) {
    return
        [html](const httplib::Request&, httplib::Response& res) { res.set_content(html, "text/html;charset=UTF-8"); };
  };
  http.Get("/yszc/vorb/vorbyhxy.html", page(kTerms));
  http.Get("/yszc/vorb/vorbyszc.html", page(kPrivacy));
  http.Get("/yszc/vorb/vorbyszccsj.html", page(kPrivacy));
  // The publisher's pages the settings screen links to.
  http.Get("/privacy-policy/", page(kPrivacy));
  http.Get("/terms-of-service/", page(kTerms));
}

}  // namespace sandbox
