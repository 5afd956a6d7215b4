#include <gtest/gtest.h>

#include <fstream>

#include "app/settings.h"

using namespace kalvette;

namespace {

std::filesystem::path Write(const std::string& name, const std::string& text) {
  auto p = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(p) << text;
  return p;
}

}  // namespace

TEST(Settings, DamagedFilesAreNamedWithWhatIsWrong) {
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
  };
  const std::string longName = R"({"server": "https://)" + std::string(3000, 'x') + R"("})";
  const std::string huge = R"({"server": "https://)" + std::string(200'000, 'x') + R"("})";
  const Case sized[] = {{longName.c_str(), "longer than"}, {huge.c_str(), "larger than"}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(sized), std::end(sized));
  for (const Case& c : all) {
    auto file = Write("bad.json", c.text);
    std::string error;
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
  EXPECT_FALSE(LoadSettings("/nonexistent/settings.json", true, &error));
}

TEST(Settings, AFileReplacesOnlyWhatItNames) {
  auto file = Write("good.json", R"({"server": "http://127.0.0.1:9", "fileIv": "0123456789abcdef"})");
  std::string error;
  auto s = LoadSettings(file, true, &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->server, "http://127.0.0.1:9");
  EXPECT_EQ(s->Get("fileIv"), "0123456789abcdef");
  EXPECT_EQ(s->Get("saveFileKey"), Settings::Defaults().at("saveFileKey"));
}
