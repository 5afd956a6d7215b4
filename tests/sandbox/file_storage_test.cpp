/*
 * Writes files straight into the server's "files" folder and asks for them over HTTP, so
 * /Kalvette/x in a request stands for files/Kalvette/x on disk. One test expects stored bytes back
 * unchanged and 404 for an absent name or a folder; the other expects 400 for paths that climb or
 * link out. Ordinary requests use the fixture's client, the odd paths a bare httplib client.
 */
#include <httplib.h>

#include "platform/files.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

class FileStorageTest : public SandboxServerTest {
 protected:
  // A failed ASSERT only returns from Put: the test is marked failed, but its body runs on.
  void Put(const std::filesystem::path& relative, std::string_view content) {
    std::filesystem::path file = folder / "files" / relative;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, content));
  }
};

TEST_F(FileStorageTest, ServesDocumentsAndBundlesUnderTheGamesPaths) {
  std::string bundle;
  // Runs through every byte value, zero and line ends included, so cutting at a zero or
  // translating newlines would show.
  for (int i = 0; i < 1000; ++i) bundle += static_cast<char>(i % 256);
  Put("Kalvette/Game+Config+Sheets/DailyQuest/V_3/DailyQuestServerData.txt", R"({"quests":[]})");
  Put("Kalvette/Bundles/assetCity5", bundle);

  auto document =
      Fetch(platform::HttpRequest::Get(Url("/Kalvette/Game+Config+Sheets/DailyQuest/V_3/DailyQuestServerData.txt")));
  EXPECT_TRUE(document->ok) << document->status;
  EXPECT_EQ(document->body, R"({"quests":[]})");
  auto bytes = Fetch(platform::HttpRequest::Get(Url("/Kalvette/Bundles/assetCity5")));
  EXPECT_EQ(bytes->body, bundle);

  EXPECT_EQ(Fetch(platform::HttpRequest::Get(Url("/Kalvette/Bundles/assetCity6")))->status, 404);
  EXPECT_EQ(Fetch(platform::HttpRequest::Get(Url("/Kalvette/Bundles")))->status, 404);  // A folder.
}

TEST_F(FileStorageTest, PathsThatLeaveTheFolderAreRefused) {
  Put("Kalvette/inside.txt", "inside");
  std::filesystem::create_directory_symlink(folder.Path(), folder / "files" / "Kalvette" / "link");
  const char* targets[] = {
      "/Kalvette/../accounts.db",     "/Kalvette/a/../../accounts.db",  "/Kalvette/./inside.txt",
      "/Kalvette/%2e%2e/accounts.db", "/Kalvette/%2E%2E%2Faccounts.db", "/Kalvette/%252e%252e/accounts.db",
      "/Kalvette/..%5caccounts.db",   "/Kalvette//etc/passwd",
      "/Kalvette/link/accounts.db",  // A link that points out of the folder.
  };
  for (const char* target : targets) {
    SCOPED_TRACE(target);
    // A raw socket request: no client may tidy the path on the way.
    httplib::Client raw("127.0.0.1", server->Port());
    // Escapes such as %252e must reach the server exactly as spelled here.
    raw.set_url_encode(false);
    auto reply = raw.Get(target);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
    // An SQLite database file begins with "SQLite format 3", so this word would betray that the
    // database itself was sent.
    EXPECT_EQ(reply->body.find("SQLite"), std::string::npos);
  }
  // The same file was refused as /Kalvette/./inside.txt, so it is the spelling that is refused,
  // not the file.
  EXPECT_EQ(Fetch(platform::HttpRequest::Get(Url("/Kalvette/inside.txt")))->body, "inside");
}

}  // namespace
}  // namespace sandbox::testing
