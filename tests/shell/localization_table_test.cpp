// Reading text tables and looking texts up in the chosen language.
#include <gtest/gtest.h>

#include "localization_fixture.h"
#include "shell/text_byte_reader.h"
#include "shell/text_language_store.h"

namespace kalvette {
namespace {

// Collects rows until ReadCsv returns nothing, which ends the loop both at the end of the bytes
// and at a row that can't be completed.
std::vector<std::vector<std::string>> Rows(std::string bytes) {
  ByteReader reader(std::move(bytes));
  std::vector<std::vector<std::string>> rows;
  while (auto row = reader.ReadCsv()) rows.push_back(*row);
  return rows;
}

using Cells = std::vector<std::string>;

TEST(TextByteReader, RowsSplitQuoteAndEscapeAsWritten) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Cells> rows;
  };
  // Quotes decide what a bar or a line end means. In the first case the bar inside the quotes is
  // text, each doubled quote gives one quote and the last one closes the cell, leaving a|b "c". CR
  // and LF inside quotes each count as a line break, hence two of them. A quote that never closes
  // drops its whole row, including the k already read.
  const Case cases[] = {
      {"quoted bar and doubled quote", "k|\"a|b \"\"c\"\"\"|d\n", {{"k", "a|b \"c\"", "d"}}},
      {"quoted cell over two lines", "k|\"one\ntwo\"|x\n", {{"k", "one\ntwo", "x"}}},
      {"CR LF inside quotes adds an empty line", "k|\"one\r\ntwo\"\r\n", {{"k", "one\n\ntwo"}}},
      {"written line break", "k|a\\nb\n", {{"k", "a\nb"}}},
      {"trailing bar adds no cell", "k|a|\n", {{"k", "a"}}},
      {"empty cell between bars", "k||b\n", {{"k", "", "b"}}},
      {"blank lines and control characters between rows",
       "a|1\n\n\r\n\t\x01"
       "b|2\r\n",
       {{"a", "1"}, {"b", "2"}}},
      {"quote closing the line ends the row", "k|\"a\"\nnext|1\n", {{"k", "a"}, {"next", "1"}}},
      {"quote still open at the end", "k|\"never closed\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(c.bytes), c.rows) << c.name;
}

TEST(TextByteReader, DictionaryTrimsSkipsCommentsAndLaterWins) {
  // A line splits at its first "=", so "sum = a=b" keeps a=b as its value. Lines with no "=", with
  // an empty key or with an empty value leave no entry, and the second greeting replaces the
  // first.
  ByteReader reader("// a comment\n greeting = Hello\\nthere \nnokey\n=empty\nempty=\ngreeting=Hi\nsum = a=b\n");
  std::map<std::string, std::string> expected = {{"greeting", "Hi"}, {"sum", "a=b"}};
  EXPECT_EQ(reader.ReadDictionary(), expected);
}

TEST_F(LocalizationTest, LookupFallsBackToTheFirstColumnAndToTheKey) {
  resources["LocalizedData"] = kSmallTable;
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Get("Hello"), "Bonjour");
  EXPECT_EQ(Localization::Get("Key2"), "Second");         // empty cell
  EXPECT_EQ(Localization::Get("Short"), "Only English");  // row shorter than the header
  EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(Localization::Get(""), "");
  // SetLanguage also stored the name, which is why the empty default passed here isn't returned.
  EXPECT_EQ(TextLanguageStore::Stored(""), "French");
  // Falling back is normal use, so none of the lookups above may log an error.
  EXPECT_EQ(platform::LogErrorCount(), 0);
}

// With an empty store the two readers disagree: Chosen falls back to Chinese, the table's language
// to English. Code that needs one answer has to store a name first.
TEST_F(LocalizationTest, NamesAreReadAsStoredWithTheirOwnDefaults) {
  resources["LocalizedData"] = kSmallTable;
  EXPECT_EQ(TextLanguageStore::Chosen(), "Chinese");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(Localization::Get("Hello"), "Hello");

  // Takes the table back to nothing loaded, so the next lookup loads again and picks its column
  // from the stored French.
  Localization::Table().Reset();
  TextLanguageStore::Store("French");
  EXPECT_EQ(Localization::Get("Hello"), "Bonjour");
  EXPECT_EQ(Localization::language(), "French");
}

TEST_F(LocalizationTest, ALanguageWithoutAColumnKeepsTheTable) {
  resources["LocalizedData"] = kSmallTable;
  Localization::SetLanguage("French");
  Localization::SetLanguage("Klingon");
  // "Hello" is both the English text and the key, so this shows that French is no longer read.
  // Choosing French again below proves that the table itself survived.
  EXPECT_EQ(Localization::Get("Hello"), "Hello");
  EXPECT_TRUE(Logged("Language not found: Klingon"));
  EXPECT_EQ(TextLanguageStore::Stored(""), "French");  // a failed choice is not stored
  Localization::SetLanguage("French");
  EXPECT_EQ(Localization::Get("Hello"), "Bonjour");

  Localization::SetLanguage("");  // an empty choice keeps the texts too
  // Key2 has an empty French cell and reads "Second" in French and English alike, so this checks
  // that the texts are still loaded, not which column is in use.
  EXPECT_EQ(Localization::Get("Key2"), "Second");
}

TEST_F(LocalizationTest, ALaterRowOfTheSameKeyWinsWithAWarning) {
  resources["LocalizedData"] = "KEY|English\nA|first\nA|second\n";
  EXPECT_EQ(Localization::Get("A"), "second");
  // Logged compares whole lines, so the wording must match exactly. The fixture keeps warnings as
  // well as errors.
  EXPECT_TRUE(Logged("Localization key 'A' is already present"));
}

TEST_F(LocalizationTest, BytesThatAreNoTableFallBackToTheLanguageFile) {
  // With no language column this can't serve as a table, so the resource named after the language
  // is read instead, as "key = value" lines.
  resources["LocalizedData"] = "KEY\nHello|Hello\n";  // a header of only the label
  resources["German"] = "Hello = Hallo\n";
  Localization::SetLanguage("German");
  EXPECT_EQ(Localization::Get("Hello"), "Hallo");
  // A key missing from the language file gives itself back, the same as with a table.
  EXPECT_EQ(Localization::Get("Missing"), "Missing");
  EXPECT_EQ(TextLanguageStore::Stored(""), "German");
  EXPECT_FALSE(log.empty());  // the bad table is reported
}

TEST_F(LocalizationTest, NoTextsAtAllGiveNothingAndAreReported) {
  // With nothing loaded the result is empty, not the key, unlike a missing key in a loaded table.
  // The fixture's resource map is empty here, so every load fails.
  EXPECT_EQ(Localization::Get("Hello"), "");
  EXPECT_EQ(platform::LastLogError(), "No localization data present");
}

TEST_F(LocalizationTest, SelectingNotifiesOnlyOnAChange) {
  resources["LocalizedData"] = kSmallTable;
  auto owner = std::make_unique<platform::Object>();
  int calls = 0;
  Localization::onLocalize().Add(*owner, [&] { ++calls; });
  Localization::SetLanguage("French");
  // The first selection may notify more than once, so the test remembers the count and only
  // requires that choosing French again adds nothing.
  int afterFirst = calls;
  EXPECT_GE(afterFirst, 1);
  Localization::SetLanguage("French");
  EXPECT_EQ(calls, afterFirst);
}

TEST_F(LocalizationTest, CompositeTokenAndFormatTexts) {
  resources["LocalizedData"] = kSmallTable;
  Localization::SetLanguage("French");
  // Only the part between the colon and the comma is looked up: 12 stays, Hello becomes Bonjour,
  // and the closing ",:" doesn't reach the result.
  EXPECT_EQ(Localization::LocalizeAndReplaceVal("12:Hello,:"), "12: Bonjour");
  EXPECT_EQ(Localization::LocalizeAndReplaceVal(",Hello"), ",Hello");  // nothing before the first ","
  EXPECT_EQ(Localization::ReplaceLocalize("Number", "{0}", "3"), "3 pièces");
  EXPECT_EQ(Localization::Format("Number", {"7"}), "7 pièces");
  EXPECT_EQ(Localization::Format("Number", {}), "{0} pièces");  // too few values: the text as it is
}

TEST_F(LocalizationTest, HindiIsCorrectedOnlyWhenTheTextLayerCannotShapeIt) {
  resources["LocalizedData"] = "KEY|English|Hindi\nCook|Cook|कि\n";
  TextLanguageStore::Choose("Hindi");
  Localization::SetLanguage("Hindi");
  // The fixture's shaping callback reads this flag when it is called, so flipping it between
  // lookups takes effect without loading the table again.
  canShape = true;
  EXPECT_EQ(Localization::Get("Cook"), "कि");
  canShape = false;
  EXPECT_EQ(Localization::Get("Cook"), "\uF311क");
  // Repeated lookups must not feed a corrected text back in, because a second correction can move
  // the sign again.
  EXPECT_EQ(Localization::Get("Cook"), "\uF311क");  // corrected from the stored text each time
  EXPECT_EQ(Localization::Get("Latin key"), "Latin key");
  EXPECT_EQ(ServerControlLocalization::Get("Cook"), "कि");  // the store's texts are never corrected
}

}  // namespace
}  // namespace kalvette
