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
#include "shell/plural_text.h"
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

// Texts with a count choose their words by the plural rules of each language: a table of the
// forms that differ, and every choice in the table reads whole (no choice left, a branch for
// any count) for the counts that pick each form somewhere.
TEST(LocalizedData, CountedTextsTakeThePluralFormOfEachLanguage) {
  BakedTable table = ReadBaked();
  auto column = [&](std::string_view language) {
    return static_cast<std::size_t>(std::ranges::find(table.languages, language) - table.languages.begin());
  };
  auto text = [&](const char* key, std::string_view language, int count) {
    return ChoosePluralForms(table.texts.at(key)[column(language)], {std::to_string(count)}, LanguageCode(language));
  };
  struct Case {
    const char* key;
    const char* language;
    int count;
    const char* says;
  };
  const Case cases[] = {
      {"upgExtCustomers", "English", 1, "+1 customer a level"},
      {"upgExtCustomers", "English", 2, "+2 customers a level"},
      {"mission0_2Info", "English", 1, "Serve 1 pasta with white sauce."},
      {"mission0_2Info", "French", 0, "Sers 0 assiette de pâtes sauce blanche."},
      {"mission0_8Info", "Russian", 1, "Подай 1 чашку кофе."},
      {"mission0_8Info", "Russian", 3, "Подай 3 чашки кофе."},
      {"mission0_8Info", "Russian", 11, "Подай 11 чашек кофе."},
      {"mission0_8Info", "Russian", 21, "Подай 21 чашку кофе."},
      {"mission0_8Info", "Arabic", 2, "قدّم كوبَي قهوة."},
      {"mission0_8Info", "Arabic", 7, "قدّم 7 أكواب قهوة."},
      {"mission0_8Info", "Arabic", 11, "قدّم 11 كوبًا من القهوة."},
      {"mission0_8Info", "Arabic", 100, "قدّم 100 كوب قهوة."},
      {"mission4_3Info", "English", 1, "Serve 1 sandwich."},
      {"mission4_20Info", "Russian", 5, "Улучши украшения всего на 5 уровней."},
      {"mission4_19Info", "Arabic", 1, "قدّم الطعام لزبون واحد خلال 3 ثوانٍ."},
      {"mission1_3Info", "Russian", 5, "Подай 5 пицц за 10 секунд."},
      {"mission6_13Info", "German", 1, "Schaffe 1 Level, ohne einen Gast zu verlieren."},
      {"achDesc19", "English", 1, "Spend 1 coin."},
      // Newer streets: three Russian forms, all six Arabic ones, and "first level",
      // where a count of one reads on its own.
      {"mission8_6Info", "Russian", 1, "Подай 1 вафлю за 3 секунды."},
      {"mission8_6Info", "Russian", 3, "Подай 3 вафли за 3 секунды."},
      {"mission8_6Info", "Russian", 5, "Подай 5 вафель за 3 секунды."},
      {"mission12_16Info", "Arabic", 0, "اخدم 0 زبون خلال 7 ثوانٍ."},
      {"mission12_16Info", "Arabic", 1, "اخدم زبونًا واحدًا خلال 7 ثوانٍ."},
      {"mission12_16Info", "Arabic", 2, "اخدم زبونين خلال 7 ثوانٍ."},
      {"mission12_16Info", "Arabic", 3, "اخدم 3 زبائن خلال 7 ثوانٍ."},
      {"mission12_16Info", "Arabic", 11, "اخدم 11 زبونًا خلال 7 ثوانٍ."},
      {"mission12_16Info", "Arabic", 100, "اخدم 100 زبون خلال 7 ثوانٍ."},
      {"mission12_1Info", "English", 1, "Serve potato skins 1 time."},
      {"mission12_1Info", "English", 2, "Serve potato skins 2 times."},
      {"mission12_14Info", "English", 1, "Win the street's first level with three stars."},
      {"mission12_14Info", "English", 2, "Win the street's first 2 levels with three stars."},
      {"mission12_14Info", "French", 0, "Gagne les 0 premiers niveaux de la rue avec trois étoiles."},
      {"mission12_19Info", "Russian", 1, "Пройди первый уровень улицы на три звезды."},
      {"mission12_19Info", "Russian", 21, "Пройди первые 21 уровень улицы на три звезды."},
      {"mission8_16Info", "Arabic", 2, "اخبز قطعتَي وافل."},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.key, c.language, c.count), c.says) << c.key << " " << c.language;
  for (const auto& [key, texts] : table.texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].find(", plural,") == std::string::npos) continue;
      for (int count : {0, 1, 2, 3, 5, 11, 21, 100, 1000000}) {
        // A text may count two things ("{0} coins and {1} gems"): both get the count.
        const std::string n = std::to_string(count);
        const std::string out = ChoosePluralForms(texts[i], {n, n}, LanguageCode(table.languages[i]));
        EXPECT_EQ(out.find(", plural,"), std::string::npos) << key << " in " << table.languages[i];
        // One and two may be spelt out (Arabic's singular and dual); larger counts are written.
        if (count > 2)
          EXPECT_NE(out.find(std::to_string(count)), std::string::npos)
              << key << " in " << table.languages[i] << " leaves out the count " << count << ": " << out;
      }
    }
  }
}

}  // namespace
}  // namespace kalvette
