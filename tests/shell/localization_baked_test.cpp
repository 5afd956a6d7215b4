// The shipped text table: every key has a text in every language the game
// offers that the installed fonts can draw, button words fit a button, and
// the keys the shell asks for are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/text.h"
#include "shell/localization_languages.h"
#include "shell/text_byte_reader.h"

namespace kalvette {
namespace {

// A button's label box at the reference size: the text may shrink to the
// smallest readable size and wrap to two lines.
constexpr float kButtonLabelWidth = 200, kButtonLabelHeight = 56;

struct BakedTable {
  std::vector<std::string> languages;
  std::map<std::string, std::vector<std::string>> texts;  // key: one cell per language
  std::vector<std::string> rowFaults;
};

BakedTable ReadBaked() {
  std::ifstream in(std::filesystem::path(KALVETTE_BUILD_DIR) / "res/text/LocalizedData.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ByteReader reader(bytes.str());
  BakedTable table;
  if (auto header = reader.ReadCsv()) table.languages.assign(header->begin() + 1, header->end());
  while (auto row = reader.ReadCsv()) {
    if (row->size() != table.languages.size() + 1) table.rowFaults.push_back(row->empty() ? "" : row->front());
    if (!row->empty()) table.texts[row->front()].assign(row->begin() + 1, row->end());
  }
  return table;
}

TEST(LocalizedData, EveryKeyHasADrawableTextInEveryLanguage) {
  BakedTable table = ReadBaked();
  ASSERT_FALSE(table.languages.empty()) << "build/res/text/LocalizedData.txt is missing or empty";
  for (std::string_view name : kLanguageNames) {
    EXPECT_NE(std::ranges::find(table.languages, name), table.languages.end()) << name << " has no column";
  }
  EXPECT_TRUE(table.rowFaults.empty()) << "rows of the wrong length, first: " << table.rowFaults.front();
  for (const auto& [key, texts] : table.texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_FALSE(texts[i].empty()) << key << " in " << table.languages[i];
      EXPECT_EQ(platform::MeasureText(texts[i], {}).missingGlyphs, 0) << key << " in " << table.languages[i];
    }
  }
  const char* shellKeys[] = {"oops",
                             "checkInternetConnection1",
                             "checkInternetConnection2",
                             "serverConnectionFailed",
                             "serverConnectionFailedIap1",
                             "notEnoughCoins",
                             "notEnoughGems",
                             "maintenanceTime",
                             "loading",
                             "login",
                             "logout",
                             "settings",
                             "tip1",
                             "tip10",
                             "english",
                             "hindi"};
  for (const char* key : shellKeys) EXPECT_TRUE(table.texts.contains(key)) << key;
}

TEST(LocalizedData, ButtonWordsFitAButtonInEveryLanguage) {
  BakedTable table = ReadBaked();
  const char* buttonKeys[] = {"ok",      "yes",    "no",      "close", "retry",   "cancel", "continue",
                              "collect", "resume", "restart", "quit",  "refresh", "login",  "logout"};
  platform::TextStyle style;
  style.size = 28;
  style.wrap = true;
  for (const char* key : buttonKeys) {
    ASSERT_TRUE(table.texts.contains(key)) << key;
    const std::vector<std::string>& texts = table.texts[key];
    for (std::size_t i = 0; i < texts.size(); ++i) {
      platform::TextMetrics fit =
          platform::MeasureText(texts[i], style, kButtonLabelWidth, kButtonLabelHeight, 1, true, 18);
      EXPECT_FALSE(fit.clipped) << key << " does not fit a button in " << table.languages[i];
    }
  }
}

}  // namespace
}  // namespace kalvette
