// The shipped text table: every key has a text in every language the game
// offers, and the keys the shell asks for are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/localization_languages.h"
#include "shell/text_byte_reader.h"

namespace {

std::string ReadBaked() {
  std::ifstream in(std::filesystem::path(KALVETTE_BUILD_DIR) / "res/text/LocalizedData.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(LocalizedData, EveryKeyHasATextInEveryLanguage) {
  ByteReader reader(ReadBaked());
  auto header = reader.ReadCsv();
  ASSERT_TRUE(header) << "build/res/text/LocalizedData.txt is missing or empty";
  std::vector<std::string> languages(header->begin() + 1, header->end());
  for (std::string_view name : kLanguageNames) {
    EXPECT_NE(std::find(languages.begin(), languages.end(), name), languages.end()) << name << " has no column";
  }
  std::set<std::string> keys;
  while (auto row = reader.ReadCsv()) {
    ASSERT_FALSE(row->empty());
    const std::string& key = row->front();
    keys.insert(key);
    ASSERT_EQ(row->size(), header->size()) << key;
    for (std::size_t i = 1; i < row->size(); ++i) EXPECT_FALSE((*row)[i].empty()) << key << " in " << languages[i - 1];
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
  for (const char* key : shellKeys) EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
