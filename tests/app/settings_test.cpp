/*
 * Writes small settings files to the temporary folder and loads them, checking both the values
 * that come out and the wording of each refusal. LoadSettings returns nothing on failure and puts
 * the reason in the error text; its flag says whether the file must exist. The last test goes
 * through RunGame instead, with a hook in place of the window, to show that a bad command line and
 * a bad file end in the same kind of refusal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/settings.h"
#include "app/start_refusal.h"

using namespace kalvette;

namespace {

// Replaces a file of the same name, so the cases can share one. The unnamed stream is closed at
// the end of its statement, which puts the text on disk before the path is returned.
std::filesystem::path Write(const std::string& name, const std::string& text) {
  auto p = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(p) << text;
  return p;
}

}  // namespace

TEST(Settings, DamagedFilesAreNamedWithWhatIsWrong) {
  // Pairs a damaged file with a piece of the message it must cause. Both are plain pointers, so
  // the text behind them has to outlive the case.
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"{ not json", "not valid JSON"},
      {"[1, 2]", "one JSON object"},
      {R"({"sever": "x"})", "unknown setting \"sever\""},
      {R"({"server": 3})", "must be text"},
      {R"({"server": "ftp://x"})", "http:// or https://"},
      {R"({"connectivityPath": "services"})", "starting with /"},
      {R"({"serverSecret": "a\nb"})", "control character"},
      {R"({"developerPanels": "yes"})", "\"on\" or \"off\""},
      {R"({"configService": "host:8080/config/"})", "http:// or https://"},
      {R"({"server": "http://[::1"})", "never closes"},
      {R"({"server": "http://[nothing]:80"})", "no IPv6 address"},
      {R"({"server": "http://host:99999"})", "no number from 1 to 65535"},
      {R"({"server": "http://:8080"})", "names no host"},
      {R"({"server": "http://a b"})", "no host name holds"},
  };
  // Two limits are tried: 3,000 letters make the address too long in a file still small enough to
  // read, while 200,000 make the file itself too large. The strings are named because the cases
  // below point into them.
  const std::string longName = R"({"server": "https://)" + std::string(3000, 'x') + R"("})";
  const std::string huge = R"({"server": "https://)" + std::string(200'000, 'x') + R"("})";
  const Case sized[] = {{longName.c_str(), "longer than"}, {huge.c_str(), "larger than"}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(sized), std::end(sized));
  for (const Case& c : all) {
    auto file = Write("bad.json", c.text);
    std::string error;
    // Passing false excuses only a missing file; one that exists and is damaged is still refused.
    EXPECT_FALSE(LoadSettings(file, false, &error)) << c.text;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Settings, AMissingOptionalFileGivesTheShippedDefaults) {
  std::string error;
  auto s = LoadSettings("/nonexistent/settings.json", false, &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->server, "");
  EXPECT_EQ(s->Get("saveFileKey").size(), 15u);
  // The test panels stay out of a player's game unless the settings ask for them.
  EXPECT_EQ(s->Get("developerPanels"), "off");
  EXPECT_EQ(s->Get("testAccount"), "Vorb2");
  // The same missing path is an error once the file is required.
  EXPECT_FALSE(LoadSettings("/nonexistent/settings.json", true, &error));
}

TEST(Settings, AFileReplacesOnlyWhatItNames) {
  auto file = Write("good.json", R"({"server": "http://127.0.0.1:9", "fileIv": "0123456789abcdef"})");
  std::string error;
  auto s = LoadSettings(file, true, &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->server, "http://127.0.0.1:9");
  EXPECT_EQ(s->Get("fileIv"), "0123456789abcdef");
  // A key the file leaves out keeps its default, although other keys were replaced.
  EXPECT_EQ(s->Get("saveFileKey"), Settings::Defaults().at("saveFileKey"));
}

// The addresses a player or a server's owner writes: each of these reaches a host.
TEST(Settings, AddressesOfAHostAreTaken) {
  // Covers what a strict check could wrongly turn away: a bracketed IPv6 host with and without a
  // port, a user name before the host, and a path with a query.
  for (const char* address : {"http://127.0.0.1:5000", "https://play.example.com/api/", "http://[::1]:8080",
                              "http://[::1]/", "https://user@host.example:443/path?x=1"}) {
    auto file = Write("good.json", std::string(R"({"server": ")") + address + "\"}");
    std::string error;
    EXPECT_TRUE(LoadSettings(file, false, &error)) << address << ": " << error;
  }
}

// A start the game refuses says why in a window as well as on the terminal;
// the command line's address is refused as the settings file's would be.
TEST(Settings, ARefusedStartIsSaidInAWindow) {
  std::vector<std::string> shown;
  // Takes the place of the window and collects its text. It refers to a local list, so it must not
  // stay installed after this test.
  showRefusal = [&](const std::string&, const std::string& text) { shown.push_back(text); };
  const auto bad = Write("bad.json", R"({"server": "http://[::1"})");
  const std::vector<std::vector<std::string>> lines = {
      {"kalvette", "--server", "notaurl"},
      {"kalvette", "--server", "ftp://x"},
      {"kalvette", "--settings", bad.string()},
  };
  for (const auto& line : lines) {
    std::vector<char*> argv;
    // The argument pointers lead into the strings of this line, which stay alive during the call.
    // The cast only fits the usual argv type.
    for (const std::string& word : line) argv.push_back(const_cast<char*>(word.c_str()));
    shown.clear();
    EXPECT_EQ(RunGame(static_cast<int>(argv.size()), argv.data()), 2) << line.back();
    // Exactly one window per refused start: neither silence nor a second message for the same
    // error.
    ASSERT_EQ(shown.size(), 1u) << line.back();
    EXPECT_NE(shown[0].find("cannot start"), std::string::npos);
    if (line.back() == "notaurl") EXPECT_NE(shown[0].find("\"notaurl\" is no http:// or https://"), std::string::npos);
    if (line.back() == bad.string()) EXPECT_NE(shown[0].find("never closes"), std::string::npos) << shown[0];
  }
  showRefusal = nullptr;
}
