// The seven-day sign-in's cards as the stand-in hands them out: each day's card
// carries its heading and words in the language the game asked in, in English
// otherwise, drawn over the cut art and drawn again after a new cut.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/graphics.h"
#include "platform/texture.h"
#include "sandbox/sign_in_pictures.h"
#include "sandbox/welfare_pictures.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

constexpr int kWidth = 840, kHeight = 630;  // a card cut at one and a half times the art's size

class SignInPicturesTest : public SandboxServerTest {
 protected:
  void SetUp() override {
    SandboxServerTest::SetUp();
    pictures = WelfarePictureFolder(server->Settings().filesDir);
    std::filesystem::create_directories(pictures);
    // A plain cream card, so every drawn word shows.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = 0xff, rgba[i + 1] = 0xf4, rgba[i + 2] = 0xd8, rgba[i + 3] = 0xff;
    }
    plain = rgba;
    for (std::string name : {"sign_day3", "sign_day3_signed"}) {
      ASSERT_TRUE(platform::WritePng((pictures / (name + ".png")).string(), rgba, kWidth, kHeight, nullptr));
    }
  }

  // The seven days' configuration, asked in a language.
  nlohmann::json SevenDays(std::string language) {
    auto request = platform::HttpRequest::PostForm(Url("/api/welfareSetup/get"), {{"type", "七日签到福利"}});
    request.headers.emplace_back("Accept-Language", std::move(language));
    auto reply = Fetch(std::move(request));
    EXPECT_TRUE(reply->ok) << reply->status << " " << reply->body;
    return nlohmann::json::parse(reply->body, nullptr, false)["data"]["days"];
  }

  // The picture at an address, decoded; null when it is not a picture.
  std::shared_ptr<platform::Texture> Picture(const std::string& url) {
    auto reply = Fetch(platform::HttpRequest::Get(url));
    EXPECT_EQ(reply->status, 200) << url;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply->body.data());
    return platform::Texture::DecodedFromPng({bytes, reply->body.size()}, url);
  }

  // How many pixels of the rows from `top` to `bottom` (of the card's 420) differ from `other`.
  static int Changed(const platform::Texture& card, const std::vector<std::uint8_t>& other, int top, int bottom) {
    const int from = top * kHeight / 420, to = bottom * kHeight / 420;
    int changed = 0;
    for (std::size_t i = static_cast<std::size_t>(from) * kWidth * 4; i < static_cast<std::size_t>(to) * kWidth * 4;
         i += 4) {
      changed += !std::equal(card.Pixels() + i, card.Pixels() + i + 4, other.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return changed;
  }

  static std::vector<std::uint8_t> PixelsOf(const platform::Texture& card) {
    return {card.Pixels(), card.Pixels() + static_cast<std::size_t>(kWidth) * kHeight * 4};
  }

  std::filesystem::path pictures;
  std::vector<std::uint8_t> plain;
};

TEST_F(SignInPicturesTest, EachDaysCardCarriesItsHeadingAndWordsInTheGamesLanguage) {
  const nlohmann::json days = SevenDays("de");
  ASSERT_EQ(days.size(), 7u);
  const std::string before = days[2]["img1"].get<std::string>(), after = days[2]["img2"].get<std::string>();
  EXPECT_TRUE(before.ends_with("/welfare/img/sign_day3.png?lang=de")) << before;
  EXPECT_TRUE(after.ends_with("/welfare/img/sign_day3_signed.png?lang=de")) << after;

  std::shared_ptr<platform::Texture> german = Picture(before);
  ASSERT_TRUE(german && german->Pixels());
  ASSERT_EQ(german->Width(), kWidth);
  ASSERT_EQ(german->Height(), kHeight);
  EXPECT_GT(Changed(*german, plain, 16, 110), 2000) << "the heading on the ribbon";
  EXPECT_GT(Changed(*german, plain, 118, 198), 2000) << "the words under it";
  EXPECT_EQ(Changed(*german, plain, 200, 420), 0) << "the coins and gems below are left as they are";

  // Another language, the card after signing, and a game that names no language each read otherwise.
  const std::vector<std::uint8_t> germanPixels = PixelsOf(*german);
  std::shared_ptr<platform::Texture> english = Picture(SevenDays("en")[2]["img1"].get<std::string>());
  ASSERT_TRUE(english && english->Pixels());
  EXPECT_GT(Changed(*english, germanPixels, 16, 198), 2000);
  std::shared_ptr<platform::Texture> collected = Picture(after);
  ASSERT_TRUE(collected && collected->Pixels());
  EXPECT_GT(Changed(*collected, germanPixels, 118, 198), 2000) << "collected, not to come";
  EXPECT_EQ(Changed(*collected, germanPixels, 16, 110), 0) << "the same heading";
  std::shared_ptr<platform::Texture> unnamed = Picture(Url("/welfare/img/sign_day3.png"));
  ASSERT_TRUE(unnamed && unnamed->Pixels());
  EXPECT_EQ(Changed(*unnamed, PixelsOf(*english), 0, 420), 0) << "no language reads in English";
}

// The language only picks a table row: anything else, a path among it, reads in
// English and writes nowhere but the stand-in's own folder.
TEST_F(SignInPicturesTest, AnUnknownLanguageReadsInEnglish) {
  EXPECT_EQ(SignInLanguage("ja"), "ja");
  for (std::string_view tag : {"", "xx", "../..", "en-GB"}) EXPECT_EQ(SignInLanguage(tag), "en") << tag;
  EXPECT_TRUE(SevenDays("../")[0]["img1"].get<std::string>().ends_with("?lang=en"));

  auto english = WordedSignInPicture(pictures, "sign_day3", "en");
  auto strange = WordedSignInPicture(pictures, "sign_day3", "../../../../tmp");
  ASSERT_TRUE(english && strange) << strange.Error();
  EXPECT_EQ(*strange, *english);
  EXPECT_FALSE(WordedSignInPicture(pictures, "month_claim", "en")) << "only the sign-in cards get words";
  EXPECT_FALSE(WordedSignInPicture(pictures, "sign_day8", "en"));
  EXPECT_FALSE(WordedSignInPicture(pictures, "sign_day1", "en")) << "a card that was never cut";
}

// Cutting the art again drops the words drawn over the last cut.
TEST_F(SignInPicturesTest, ANewCutIsWordedAfresh) {
  auto first = WordedSignInPicture(pictures, "sign_day3", "en");
  ASSERT_TRUE(first) << first.Error();
  ASSERT_TRUE(std::filesystem::exists(*first));
  ForgetWordedSignInPictures(pictures);
  EXPECT_FALSE(std::filesystem::exists(*first));
  EXPECT_TRUE(std::filesystem::exists(pictures / "sign_day3.png"));
}

}  // namespace
}  // namespace sandbox::testing
