// Whether the player is online: the speed check after a focus return, the
// check for taps that need the network, and the connection-lost popup.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "shell/connectivity.h"
#include "shell/menu_fixture.h"
#include "startup/agreement_checker.h"

namespace kalvette::testing {
namespace {

using namespace std::chrono_literals;

// A local HTTP server on its own thread plays the check page, with one path that answers and one
// that fails with status 500. Tests combine that page with a reachability set by hand, so no real
// network is involved.
class ConnectivityTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    server.Get("/services/index.php",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server.Get("/broken/services/index.php", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // One request per connection, so that no idle connection is kept open when the server is
    // stopped.
    server.set_keep_alive_max_count(1);
    // The system picks a free port, and binding before the thread starts means the number is known
    // when UsePage builds its address.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    Start("MainMenu");
  }
  void TearDown() override {
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Connectivity::SetCheckPageUrl("");
    // The game goes down while the server still answers. Then stop ends the blocking listen call,
    // and only after that can join return; a thread still joinable when destroyed would end the
    // process.
    ShellTest::TearDown();
    server.stop();
    thread.join();
  }
  void UsePage(bool working) {
    Connectivity::SetCheckPageUrl(
        fmt::format("http://127.0.0.1:{}{}/services/index.php", port, working ? "" : "/broken"));
  }
  // Frames, with real time passing, until done() or a few seconds are up.
  template <typename F>
  bool FramesUntil(F done) {
    // The answer comes over a real socket from another thread, so game frames alone are not enough
    // and each round also sleeps.
    for (int i = 0; i < 500 && !done(); ++i) {
      driver.Frames(1);
      std::this_thread::sleep_for(2ms);
    }
    return done();
  }
  void FocusReturn() {
    Focus(false);
    Focus(true);
    ASSERT_TRUE(FramesUntil([] { return AgreementChecker::isInternetConnectionChecked; }));
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
};

TEST_F(ConnectivityTest, OnlyAReachableDeviceWhosePageFailsCountsAsOffline) {
  struct Case {
    const char* what;
    NetworkReachability reach;
    bool pageWorks;
    bool online;
  };
  // Being offline takes both a reachable network and a failing page. That is why airplane mode,
  // with its failing page, still expects online.
  const Case cases[] = {
      {"network that carries traffic", NetworkReachability::ReachableViaLocalAreaNetwork, true, true},
      {"network that carries none", NetworkReachability::ReachableViaCarrierDataNetwork, false, false},
      {"airplane mode", NetworkReachability::NotReachable, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connectivity::SetReachability(c.reach);
    UsePage(c.pageWorks);
    // Starts from the opposite value, so the check has to write the result itself.
    MenuSystem::isOnlinePlayer = !c.online;
    FocusReturn();
    EXPECT_EQ(MenuSystem::isOnlinePlayer, c.online);
  }
}

TEST_F(ConnectivityTest, TheNetworkTestAsksThePageOnlyOnceThePlayerCountsAsOffline) {
  // An empty optional means no answer yet, which a plain bool could not tell from an answer of
  // false.
  std::optional<bool> answer;
  auto ask = [&answer] { MenuSystem::HasConnection([&answer](bool online) { answer = online; }); };
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  MenuSystem::isOnlinePlayer = true;
  ask();
  EXPECT_EQ(answer, false) << "answered at once from reachability";

  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  // Once the player counts as offline, reachability no longer decides: the same network gives true
  // or false as the page does.
  MenuSystem::isOnlinePlayer = false;
  for (bool works : {true, false}) {
    UsePage(works);
    answer.reset();
    ask();
    EXPECT_FALSE(answer.has_value()) << "waits for the page";
    ASSERT_TRUE(FramesUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(*answer, works);
  }
}

TEST_F(ConnectivityTest, TheConnectionLostPopupCountsDownBeforeRetryIsOffered) {
  auto timer = [this] { return Menu().connectionLostRetryText->text; };
  Menu().showConnectionLostPopUP();
  driver.Frames(1);
  EXPECT_EQ(timer(), "00:03");
  EXPECT_TRUE(Visible("Retry_Gray"));
  EXPECT_FALSE(Visible("Retry_Green"));
  driver.Wait(1.5);
  EXPECT_EQ(timer(), "00:02");
  Menu().showConnectionLostPopUP();  // opened again: the count starts over
  EXPECT_EQ(timer(), "00:03");
  driver.Wait(3.05);
  // After the restart the full three seconds must pass again before the grey button gives way to
  // the green one. The label still reads 00:01 at that point.
  EXPECT_FALSE(Visible("Retry_Gray"));
  EXPECT_TRUE(Visible("Retry_Green"));
  EXPECT_EQ(timer(), "00:01");
  // Set by hand, so that the tap is seen to clear it as well as close the popup.
  Global::isPBServerTimedOut = true;
  Tap("Retry_Green");
  EXPECT_FALSE(Visible("ConnectionLostPopUp/Panel"));
  EXPECT_FALSE(Global::isPBServerTimedOut);
}

}  // namespace
}  // namespace kalvette::testing
