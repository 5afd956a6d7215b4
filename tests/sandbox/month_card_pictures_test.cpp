// The month card's pictures as the stand-in hands them out: the panel carries
// its name and what it pays, each button its word, in the language the game
// asked in, and the part of the panel the game writes the days left into stays
// as the art has it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/graphics.h"
#include "platform/texture.h"
#include "sandbox/month_card_pictures.h"
#include "sandbox/welfare_pictures.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

// The pictures cut at one and a half times the art's size: the panel is 900 x 600, a button 200 x 84.
struct Cut {
  std::string name;
  int width, height;
};
const Cut kCuts[] = {
    {"month_background", 1350, 900}, {"month_buy", 300, 126}, {"month_claim", 300, 126}, {"month_claimed", 300, 126}};

class MonthCardPicturesTest : public SandboxServerTest {
 protected:
  void SetUp() override {
    SandboxServerTest::SetUp();
    pictures = WelfarePictureFolder(server->Settings().filesDir);
    std::filesystem::create_directories(pictures);
    // Plain pictures, so every drawn word shows.
    for (const Cut& cut : kCuts) {
      std::vector<std::uint8_t> rgba(static_cast<std::size_t>(cut.width) * cut.height * 4, 0x60);
      ASSERT_TRUE(platform::WritePng((pictures / (cut.name + ".png")).string(), rgba, cut.width, cut.height, nullptr));
    }
  }

  // The card's four picture addresses, asked in a language.
  std::vector<std::string> Addresses(std::string language) {
    auto request = platform::HttpRequest::PostForm(Url("/api/welfareSetup/get"), {{"type", "月卡福利"}});
    request.headers.emplace_back("Accept-Language", std::move(language));
    auto reply = Fetch(std::move(request));
    EXPECT_TRUE(reply->ok) << reply->status << " " << reply->body;
    const nlohmann::json doc = nlohmann::json::parse(reply->body, nullptr, false);
    std::vector<std::string> urls;
    for (const auto& reward : doc["data"]["rewards"]) {
      urls.push_back(reward["img"].get<std::string>());
    }
    return urls;
  }

  std::shared_ptr<platform::Texture> Picture(const std::string& url) {
    auto reply = Fetch(platform::HttpRequest::Get(url));
    EXPECT_EQ(reply->status, 200) << url;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(reply->body.data());
    return platform::Texture::DecodedFromPng({bytes, reply->body.size()}, url);
  }

  // How many pixels inside the box (in the art's units, the art `artWidth` wide) are not the plain colour.
  static int Drawn(const platform::Texture& picture, float artWidth, glm::vec4 box) {
    const float scale = static_cast<float>(picture.Width()) / artWidth;
    int drawn = 0;
    for (int y = static_cast<int>(box.y * scale); y < static_cast<int>(box.w * scale); ++y) {
      for (int x = static_cast<int>(box.x * scale); x < static_cast<int>(box.z * scale); ++x) {
        const std::uint8_t* p = picture.Pixels() + (static_cast<std::size_t>(y) * picture.Width() + x) * 4;
        drawn += p[0] != 0x60 || p[1] != 0x60 || p[2] != 0x60;
      }
    }
    return drawn;
  }

  std::filesystem::path pictures;
};

TEST_F(MonthCardPicturesTest, ThePanelAndEachButtonSayWhatTheyAreInTheGamesLanguage) {
  const std::vector<std::string> german = Addresses("de");
  ASSERT_EQ(german.size(), 4u);
  for (const std::string& url : german) EXPECT_TRUE(url.ends_with(".png?lang=de")) << url;

  std::shared_ptr<platform::Texture> panel = Picture(german[0]);
  ASSERT_TRUE(panel && panel->Pixels());
  EXPECT_GT(Drawn(*panel, 900, {150, 14, 750, 86}), 2000) << "the card's name along the top";
  EXPECT_GT(Drawn(*panel, 900, {500, 116, 840, 174}), 1000) << "what it pays, in the bright box";
  EXPECT_EQ(Drawn(*panel, 900, {490, 184, 850, 330}), 0) << "the days left go here";
  EXPECT_EQ(Drawn(*panel, 900, {0, 390, 900, 600}), 0) << "the buttons' band";
  for (int i = 1; i < 4; ++i) {
    std::shared_ptr<platform::Texture> button = Picture(german[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(button && button->Pixels());
    EXPECT_GT(Drawn(*button, 200, {66, 10, 190, 74}), 300) << german[static_cast<std::size_t>(i)];
    EXPECT_EQ(Drawn(*button, 200, {0, 0, 60, 84}), 0) << "the button's own picture at its left";
  }

  // Another language reads otherwise; a language without words, and none, read in English.
  auto pixels = [](const platform::Texture& t) {
    return std::vector<std::uint8_t>(t.Pixels(), t.Pixels() + static_cast<std::size_t>(t.Width()) * t.Height() * 4);
  };
  std::shared_ptr<platform::Texture> english = Picture(Addresses("en")[1]);
  std::shared_ptr<platform::Texture> germanClaim = Picture(german[1]);
  ASSERT_TRUE(english && germanClaim);
  EXPECT_NE(pixels(*english), pixels(*germanClaim));
  std::shared_ptr<platform::Texture> unnamed = Picture(Url("/welfare/img/month_claim.png"));
  std::shared_ptr<platform::Texture> strange = Picture(Addresses("../xx")[1]);
  ASSERT_TRUE(unnamed && strange);
  EXPECT_EQ(pixels(*unnamed), pixels(*english));
  EXPECT_EQ(pixels(*strange), pixels(*english));
}

// The buy button carries the card's price, the one its configuration gives, in every language alike, as the
// store's price buttons do; the claim button still speaks the player's language.
TEST_F(MonthCardPicturesTest, TheBuyButtonShowsTheCardsPrice) {
  auto request = platform::HttpRequest::PostForm(Url("/api/welfareSetup/get"), {{"type", "月卡福利"}});
  auto reply = Fetch(std::move(request));
  ASSERT_TRUE(reply->ok);
  EXPECT_EQ(nlohmann::json::parse(reply->body)["data"]["price"], "$4.99");
  auto pixels = [](const platform::Texture& t) {
    return std::vector<std::uint8_t>(t.Pixels(), t.Pixels() + static_cast<std::size_t>(t.Width()) * t.Height() * 4);
  };
  const std::vector<std::string> english = Addresses("en"), german = Addresses("de");
  ASSERT_EQ(english.size(), 4u);
  ASSERT_EQ(german.size(), 4u);
  std::shared_ptr<platform::Texture> buyEn = Picture(english[3]), buyDe = Picture(german[3]);
  std::shared_ptr<platform::Texture> claimEn = Picture(english[1]), claimDe = Picture(german[1]);
  ASSERT_TRUE(buyEn && buyDe && claimEn && claimDe);
  EXPECT_EQ(pixels(*buyEn), pixels(*buyDe)) << "a price reads the same in every language";
  EXPECT_NE(pixels(*claimEn), pixels(*claimDe));
}

TEST_F(MonthCardPicturesTest, OnlyTheCardsPicturesGetItsWords) {
  EXPECT_TRUE(WordedMonthCardPicture(pictures, "month_claimed", "ja"));
  EXPECT_FALSE(WordedMonthCardPicture(pictures, "sign_day1", "en"));
  EXPECT_FALSE(WordedMonthCardPicture(pictures, "month_other", "en"));
  std::filesystem::remove(pictures / "month_claim.png");
  EXPECT_FALSE(WordedMonthCardPicture(pictures, "month_claim", "en")) << "a picture that was never cut";
}

}  // namespace
}  // namespace sandbox::testing
