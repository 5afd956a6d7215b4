// Every script the game ships in draws with a real face, in the right order,
// and lands in one picture a person can check by eye.
#include "platform/text.h"

#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

struct ScriptLine {
  const char* name;
  const char* text;
  const char* language;
  const char* face;  // Family that must draw some of the line (a prefix).
};

const ScriptLine kLines[] = {
    {"Latin", "Kalvette — Pasta!", "en", "Quicksand"},
    {"Cyrillic", "Паста с томатным соусом", "ru", "Noto Sans"},
    {"Chinese", "今天的特价：番茄意大利面", "zh-CN", "Noto Sans CJK SC"},
    {"Japanese", "本日のおすすめ、トマトパスタ！", "ja", "Noto Sans CJK JP"},
    {"Korean", "오늘의 추천: 토마토 파스타!", "ko", "Noto Sans CJK KR"},
    {"Arabic", "معكرونة بالطماطم لذيذة", "ar", "Noto Sans Arabic"},
    {"Hindi", "स्वादिष्ट टमाटर पास्ता तैयार है", "hi", "Noto Sans Devanagari"},
};

TextStyle LineStyle(const char* language) {
  TextStyle style;
  style.size = 36;
  style.colour = {0x4a, 0x2a, 0x1c, 255};
  style.language = language;
  return style;
}

bool UsesFace(const TextMetrics& metrics, std::string_view face) {
  for (const std::string& family : metrics.fontFamilies)
    if (family.starts_with(face)) return true;
  return false;
}

// Stacks images top to bottom over a cream card, blending straight alpha.
TextImage Stack(const std::vector<TextImage>& rows) {
  constexpr int kPad = 12;
  TextImage card;
  card.width = 2 * kPad, card.height = kPad;
  for (const TextImage& row : rows)
    card.width = std::max(card.width, row.width + 2 * kPad), card.height += row.height + kPad;
  card.pixels.assign(static_cast<std::size_t>(card.width) * card.height * 4, 0);
  for (std::size_t i = 0; i < card.pixels.size(); i += 4)
    card.pixels[i] = 0xff, card.pixels[i + 1] = 0xfd, card.pixels[i + 2] = 0xf6, card.pixels[i + 3] = 0xff;
  int top = kPad;
  for (const TextImage& row : rows) {
    for (int y = 0; y < row.height; ++y) {
      for (int x = 0; x < row.width; ++x) {
        const std::uint8_t* in = &row.pixels[(static_cast<std::size_t>(y) * row.width + x) * 4];
        std::uint8_t* out = &card.pixels[(static_cast<std::size_t>(top + y) * card.width + kPad + x) * 4];
        for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + out[c] * (255 - in[3])) / 255);
      }
    }
    top += row.height + kPad;
  }
  return card;
}

TEST(TextScripts, EveryScriptDrawsWithItsOwnFaceIntoOnePicture) {
  std::vector<TextImage> rows;
  for (const ScriptLine& line : kLines) {
    SCOPED_TRACE(line.name);
    TextImage image = RenderText(line.text, LineStyle(line.language));
    EXPECT_EQ(image.missingGlyphs, 0);
    EXPECT_TRUE(UsesFace(image, line.face)) << "first face: " << image.fontFamilies.front();
    EXPECT_GT(image.width, 0);
    rows.push_back(std::move(image));
  }
  TextStyle outlined = LineStyle("en");
  outlined.colour = {255, 255, 255, 255};
  outlined.outline = TextOutline{};
  rows.push_back(RenderText("Kalvette — Pasta! Сыр 面 パスタ 파스타 معكرونة पास्ता", outlined));
  EXPECT_EQ(rows.back().missingGlyphs, 0);

  const std::string path = testing::TempDir() + "text-scripts.png";
  ASSERT_TRUE(SaveTextImagePng(Stack(rows), path));
  if (const char* shots = std::getenv("KALVETTE_SHOTS_DIR")) {
    std::filesystem::create_directories(shots);
    std::filesystem::copy_file(path, std::filesystem::path(shots) / "text-scripts.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST(TextScripts, JapaneseAndKoreanFindAHanFaceWithoutALanguage) {
  for (const char* text : {"本日のおすすめ、トマトパスタ！", "오늘의 추천: 토마토 파스타!"}) {
    const TextMetrics metrics = MeasureText(text, LineStyle(""));
    EXPECT_EQ(metrics.missingGlyphs, 0) << text;
    EXPECT_TRUE(UsesFace(metrics, "Noto Sans CJK")) << text;
  }
}

TEST(TextScripts, ArabicReadsFromTheRightAndKeepsScreenAlignment) {
  const TextStyle style = LineStyle("ar");
  const std::string arabic = "معكرونة بالطماطم";
  const TextMetrics metrics = MeasureText(arabic, style);
  // The first letter in memory stands at the right end; each later one further left.
  EXPECT_NEAR(CaretX(arabic, style, 0), metrics.textWidth, 1.0f);
  EXPECT_LT(CaretX(arabic, style, std::string_view("معكر").size()), CaretX(arabic, style, 0) - 10);
  EXPECT_NEAR(CaretX("Pasta", LineStyle("en"), 0), 0.0f, 1.0f);

  // The base direction places neutral marks: the "!" ends an Arabic line on its
  // left, unless the style forces left to right.
  const std::string exclaimed = arabic + "!";
  TextStyle forced = style;
  forced.direction = TextDirection::kLeftToRight;
  const float width = MeasureText(exclaimed, style).textWidth;
  EXPECT_LT(CaretX(exclaimed, style, arabic.size()), width / 4);
  EXPECT_GT(CaretX(exclaimed, forced, arabic.size()), width * 3 / 4);

  // Left means the left edge of the box, whatever the reading direction.
  constexpr float kBox = 600;
  const TextStyle& left = style;
  TextStyle right = style;
  right.align = TextAlign::kRight;
  const TextImage atLeft = RenderText(arabic, left, kBox, 80), atRight = RenderText(arabic, right, kBox, 80);
  EXPECT_LT(atLeft.offsetX, 5.0f);
  EXPECT_GT(atRight.offsetX + atRight.logicalWidth, kBox - 5);
}

TEST(TextFonts, HanFaceFollowsTheLanguageTag) {
  const struct {
    const char* language;
    const char* regional;  // Face tried before the simplified Chinese one, or none.
  } cases[] = {{"", nullptr},
               {"ja", "Noto Sans CJK JP"},
               {"ko-KR", "Noto Sans CJK KR"},
               {"zh_TW", "Noto Sans CJK TC"},
               {"zh-Hant-HK", "Noto Sans CJK TC"},
               {"zh-CN", nullptr},
               {"jv", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    std::vector<std::string> families = TextFontFamilies(c.language);
    ASSERT_GE(families.size(), 2u);
    EXPECT_EQ(families.back(), "Noto Sans CJK SC");
    EXPECT_EQ(families[families.size() - 2] == std::string_view(c.regional ? c.regional : ""), c.regional != nullptr);
    // The game's face leads when installed; without it Noto Sans does.
    EXPECT_EQ(families.front(), HasFontFamily("Quicksand") ? "Quicksand" : "Noto Sans");
  }
  EXPECT_FALSE(HasFontFamily("No Such Family At All"));
}

TEST(TextScripts, DevanagariFormsConjuncts) { EXPECT_TRUE(CanShapeDevanagari()); }

}  // namespace
}  // namespace platform
