/*
 * Starts the whole Sandbox object on a temporary folder and checks what it offers a game: an
 * address, a login and a storage that may be filled in the background. The first test restarts on
 * the same folder to see what is kept. The second holds the filling back with a promise, so that
 * requests are surely waiting before the files exist, then lets it finish and later runs one that
 * throws.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/http.h"
#include "platform/temp_folder.h"
#include "sandbox/sandbox.h"
#include "sandbox/storage_gate.h"

namespace sandbox {
namespace {

TEST(SandboxTest, StartsOnAFreeLoopbackPortWithTheSameLoginEachRun) {
  platform::testing::TempFolder folder;
  std::string firstLogin;
  {
    // The inner scope ends the first sandbox before the second starts on the same folder, so the
    // login can only agree through what the folder kept or a fixed rule.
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

// The storage is filled beside the game's start: a file asked for meanwhile
// comes once it is written, never as missing, and a filling that fails still
// lets the storage answer.
TEST(SandboxTest, StorageRequestsWaitForTheFillingAside) {
  platform::testing::TempFolder folder;
  Sandbox sandbox;
  auto url = sandbox.Start(folder / "sandbox");
  ASSERT_TRUE(url) << url.Error();
  const std::filesystem::path files = sandbox.GetServer().Settings().filesDir;
  std::promise<void> release;
  sandbox.FillStorageAside([&files, written = release.get_future().share()] {
    written.wait();
    std::filesystem::create_directories(files / "Kalvette");
    ASSERT_TRUE(platform::WriteFileAtomic(files / "Kalvette" / "late.txt", std::string_view("late")));
    std::filesystem::create_directories(WelfarePictureFolder(files));
    // Four by four pixels of four bytes each, 64 bytes in all.
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    ASSERT_TRUE(platform::WritePng((WelfarePictureFolder(files) / "month_claim.png").string(), rgba, 4, 4, nullptr));
  });
  platform::HttpClient client;
  auto document = client.Send(platform::HttpRequest::Get(*url + "/Kalvette/late.txt"));
  auto picture = client.Send(platform::HttpRequest::Get(*url + "/welfare/img/month_claim.png"));
  // Poll keeps the requests moving while the test waits for both to reach the gate. The loop gives
  // up after 10000 rounds of at least a millisecond, so a failure shows below and does not hang.
  for (int i = 0; i < 10000 && sandbox.GetServer().Storage().Waiting() < 2; ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(sandbox.GetServer().Storage().Waiting(), 2);
  // Must come before WaitAll: until the filling is released, neither reply can arrive.
  release.set_value();
  ASSERT_TRUE(client.WaitAll(20));
  EXPECT_EQ(document->status, 200);
  EXPECT_EQ(document->body, "late");
  EXPECT_EQ(picture->status, 200);
  EXPECT_TRUE(picture->body.starts_with("\x89PNG"));

  // The exception must stay inside the filling: WaitForStorage still returns, and the file written
  // earlier is still served.
  sandbox.FillStorageAside([] { throw std::runtime_error("disk full"); });
  sandbox.WaitForStorage();
  auto again = client.Send(platform::HttpRequest::Get(*url + "/Kalvette/late.txt"));
  ASSERT_TRUE(client.WaitAll(20));
  EXPECT_EQ(again->body, "late");
}

}  // namespace
}  // namespace sandbox
