#include <gtest/gtest.h>

#include "platform/http.h"
#include "platform/temp_folder.h"
#include "sandbox/sandbox.h"

namespace sandbox {
namespace {

TEST(SandboxTest, StartsOnAFreeLoopbackPortWithTheSameLoginEachRun) {
  platform::testing::TempFolder folder;
  std::string firstLogin;
  {
    Sandbox sandbox;
    auto url = sandbox.Start(folder / "sandbox");
    ASSERT_TRUE(url) << url.Error();
    EXPECT_TRUE(url->starts_with("http://127.0.0.1:")) << *url;
    platform::HttpClient client;
    auto reply = client.Send(platform::HttpRequest::Get(*url + "/services/index.php"));
    ASSERT_TRUE(client.WaitAll(10));
    EXPECT_TRUE(reply->ok);
    firstLogin = sandbox.Plugin().AccountId();
    EXPECT_TRUE(sandbox.Services().Authenticate());
  }
  Sandbox again;
  auto url = again.Start(folder / "sandbox", {.runServer = false});
  ASSERT_TRUE(url) << url.Error();
  EXPECT_EQ(*url, "");  // The device's side alone, for a server of the game's choosing.
  EXPECT_EQ(again.Plugin().AccountId(), firstLogin);

  Sandbox named;  // A second device on the same account says which one.
  ASSERT_TRUE(named.Start(folder / "other", {.runServer = false, .accountId = "555"}));
  EXPECT_EQ(named.Plugin().AccountId(), "555");
}

}  // namespace
}  // namespace sandbox
