// The store's server-controlled texts: they start from the game's table and
// are replaced whole by each server text.
#include <gtest/gtest.h>

#include "localization_fixture.h"
#include "shell/text_language_store.h"

namespace kalvette {
namespace {

TEST_F(LocalizationTest, ServerTextsReplaceTheMainTextsByColumnName) {
  resources["LocalizedData"] = kSmallTable;
  TextLanguageStore::Store("French");
  EXPECT_EQ(ServerControlLocalization::Get("Hello"), "Bonjour");  // before any server text

  EXPECT_TRUE(ServerControlLocalization::LoadCSV("KEY|French|English\nPack|Offre|Offer\n"));
  EXPECT_EQ(ServerControlLocalization::Get("Pack"), "Offre");
  EXPECT_EQ(ServerControlLocalization::Get("Hello"), "Hello");  // the main texts are gone

  EXPECT_TRUE(ServerControlLocalization::LoadCSV("KEY|English|French\nSale|Sale|Soldes\n"));
  EXPECT_EQ(ServerControlLocalization::Get("Pack"), "Pack");
  EXPECT_EQ(ServerControlLocalization::Get("Sale"), "Soldes");

  EXPECT_FALSE(ServerControlLocalization::LoadCSV("garbage"));
  EXPECT_EQ(ServerControlLocalization::Get("Sale"), "Soldes");
  EXPECT_EQ(platform::LogErrorCount(), 0);
}

TEST_F(LocalizationTest, ServerLanguageFollowsTheStoreButNotItsColumn) {
  resources["LocalizedData"] = kSmallTable;
  TextLanguageStore::Store("French");
  EXPECT_EQ(ServerControlLocalization::language(), "French");
  TextLanguageStore::Store("English");
  EXPECT_EQ(ServerControlLocalization::language(), "English");
  EXPECT_EQ(ServerControlLocalization::Get("Hello"), "Bonjour");  // still the French column
  ServerControlLocalization::SetLanguage("Hindi");
  EXPECT_EQ(ServerControlLocalization::Get("Hello"), "नमस्ते");
  ServerControlLocalization::SetLanguage("Klingon");  // no column: the stored name's texts stay
  EXPECT_EQ(ServerControlLocalization::Get("Hello"), "नमस्ते");
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kalvette
