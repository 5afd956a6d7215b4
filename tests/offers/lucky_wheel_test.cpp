// The lucky draw's wheel on the city map, played by its buttons: the amount
// under the pointer when the wheel comes to rest is the amount shown and paid.

#include <cmath>
#include <string>

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "offers/lucky_draw.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

class LuckyWheel : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LuckyDraw::ResetRunStatics();
  }
  void TearDown() override {
    ShellTest::TearDown();
    LuckyDraw::ResetRunStatics();
  }
  static glm::vec2 Centre(const platform::Node& n) {
    const glm::vec4 r = n.GetComponent<platform::UiRect>()->ScreenRect();
    return {r.x + r.z / 2, r.y + r.w / 2};
  }
  // The amount written on the wedge nearest the pointer.
  std::string UnderThePointer() {
    const platform::Node* pointer = driver.Find("Wheel/Pointer");
    const platform::Node* turning = driver.Find("Wheel/Turning");
    if (!pointer || !turning) return "?";
    const glm::vec2 tip = Centre(*pointer);
    std::string best = "?";
    float nearest = 1e9f;
    for (const auto& child : turning->Children()) {
      if (child->name.rfind("Prize", 0) != 0) continue;
      const float d = glm::length(Centre(*child) - tip);
      if (d < nearest) {
        nearest = d;
        best = child->Children().front()->GetComponent<platform::UiLabel>()->text;
      }
    }
    return best;
  }
  std::string Shown(const platform::Ref<platform::UiLabel>& label) { return label ? label->text : ""; }
  // Taps draw and has the draw's video watched with the given weight drawn.
  void Spin(int weight) {
    Tap("DrawButton");
    ASSERT_TRUE(LuckyDraw::draw);
    LuckyDraw::instance()->SetTimeWithWeight(weight);
  }
  // Waits, as a player does, until a claim button is offered (at most the
  // free spin and the ease-out, with room to spare).
  bool WaitForTheClaim() {
    for (double waited = 0; waited < LuckyDraw::instance()->ContinuousTime + 7; waited += 0.1) {
      if (Visible("ReceiveButton")) return Visible("DoubleReceiveButton");
      driver.Wait(0.1);
    }
    return false;
  }
  // One draw per weight given, doubled on every other prize entry.
  void DrawPrizes(std::initializer_list<int> weights) {
    LuckyDraw& wheel = *LuckyDraw::instance();
    wheel.ContinuousTime = 0.5;  // the free spin's length is not what is checked here
    int coins = GameManager::TC(), gems = GameManager::TG();
    for (int weight : weights) {
      SCOPED_TRACE("weight " + std::to_string(weight));
      const int wedge = LuckyDraw::WedgeOf(weight);
      const bool doubled = wedge % 2 == 1;
      Spin(weight);
      ASSERT_TRUE(WaitForTheClaim());
      // What the player reads under the pointer as the claim is offered is the drawn prize...
      const std::string under = UnderThePointer();
      EXPECT_EQ(under, std::to_string(wheel.jiangli[static_cast<std::size_t>(wedge)]));
      driver.Wait(0.3);
      EXPECT_EQ(UnderThePointer(), under) << "the wheel has stopped before the claim is offered";
      if (doubled) {
        Tap("DoubleReceiveButton");
        PluginHalvorn::Instance()->AdShowSuccessCallBack("");
        driver.Frames(2);
      } else {
        Tap("ReceiveButton");
      }
      // ...and it is what the result shows and pays, and the wheel stays on it.
      const int prize = std::stoi(under) * (doubled ? 2 : 1);
      const bool gem = LuckyDraw::PaysGems(weight);
      EXPECT_EQ(Shown(wheel.xiangshi[gem ? 1 : 0]), std::to_string(prize));
      driver.Wait(0.3);
      EXPECT_EQ(UnderThePointer(), under);
      Tap(gem ? "GemClaimButton" : "CoinClaimButton");
      (gem ? gems : coins) += prize;
      EXPECT_EQ(GameManager::TC(), coins);
      EXPECT_EQ(GameManager::TG(), gems);
      LuckyDraw::LotteryNumber.Set(0);
      wheel.Refresh();
    }
  }
  void OpenTheWheel(glm::ivec2 size) {
    Start("MainMenu", size);
    driver.Wait(1.0);
    AddPluginHalvorn(*platform::SceneManager::ActiveScene());  // the channel's bridge, which shows the videos
    driver.Frames(1);
    Tap("LuckyDrawButton");
    driver.Wait(0.5);
  }
};

TEST_F(LuckyWheel, TheClaimWaitsForTheWheelToStopOnTheWedgeItShowsAndPaysAtEveryShape) {
  for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    OpenTheWheel(size);
    const platform::Node* bonus = driver.Find("BonusLabel/Text");
    ASSERT_NE(bonus, nullptr);
    EXPECT_NE(bonus->GetComponent<platform::UiLabel>()->text.find(std::to_string(LuckyDraw::kBonusDraws)),
              std::string::npos)
        << "the bonus count says how many draws it needs";
    const platform::Node* draws = driver.Find("DrawsLabel/Text");
    ASSERT_NE(draws, nullptr);
    EXPECT_NE(draws->GetComponent<platform::UiLabel>()->text.find(std::to_string(LuckyDraw::kDraws)), std::string::npos)
        << "the draws made say how many there are in all";
    // Every prize entry (the first weight of each wedge) at one shape; the others check the geometry.
    if (size.x == 1280) {
      DrawPrizes({1, 26, 41, 51, 57, 61, 65, 67});
    } else {
      DrawPrizes({size.x == 1024 ? 51 : 65});
    }
    driver.Stop();
    ResetRun();
    LuckyDraw::ResetRunStatics();
  }
}

// Closed while it slows down and opened again, the wheel offers neither a new
// draw nor the claim until it has stopped; then the same prize is claimed.
TEST_F(LuckyWheel, ClosedWhileSlowingItComesBackWithTheSamePrizeToClaim) {
  OpenTheWheel({1280, 720});
  Spin(53);
  driver.Wait(LuckyDraw::instance()->ContinuousTime + 0.5);
  EXPECT_FALSE(Visible("ReceiveButton"));
  Tap("LuckyDrawPopUp/Window/CloseButton");
  Tap("LuckyDrawButton");
  driver.Frames(2);
  EXPECT_FALSE(Visible("DrawButton")) << "no second draw over an unclaimed prize";
  EXPECT_FALSE(Visible("ReceiveButton"));
  ASSERT_TRUE(WaitForTheClaim());
  const int coins = GameManager::TC();
  Tap("ReceiveButton");
  Tap("CoinClaimButton");
  EXPECT_EQ(GameManager::TC(), coins + LuckyDraw::instance()->jiangli[3]);
}

// The wheel pays into the menu HUD's wallet: the open wheel leaves both
// counters in sight at every shape, and each button that plays a video before
// it answers (the spin, the doubling) carries the video's play mark.
TEST_F(LuckyWheel, TheWalletStaysInSightAndTheVideoButtonsSayTheyPlayAVideo) {
  const auto overlap = [](const platform::Node& a, const platform::Node& b) {
    const glm::vec4 r = a.GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 q = b.GetComponent<platform::UiRect>()->ScreenRect();
    return r.x < q.x + q.z && q.x < r.x + r.z && r.y < q.y + q.w && q.y < r.y + r.w;
  };
  const auto markedForVideo = [&](const char* button) {
    const platform::Node* icon = driver.Find(std::string(button) + "/Icon");
    const auto* image = icon ? icon->GetComponentInChildren<platform::UiImage>() : nullptr;
    return image && image->sprite && image->sprite->name == "GlyphPlay";
  };
  for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    OpenTheWheel(size);
    const platform::Node* window = driver.Find("LuckyDrawPopUp/Window");
    const platform::Node* close = driver.Find("LuckyDrawPopUp/Window/CloseButton");
    ASSERT_TRUE(window && close);
    for (const char* counter : {"Treasury/Coins", "Treasury/Gems"}) {
      const platform::Node* shown = driver.Find(counter);
      ASSERT_NE(shown, nullptr) << counter;
      EXPECT_FALSE(overlap(*window, *shown)) << "the window covers " << counter;
      EXPECT_FALSE(overlap(*close, *shown)) << "the close button covers " << counter;
    }

    EXPECT_TRUE(markedForVideo("DrawButton"));
    Tap("DrawButton");
    EXPECT_EQ(PluginHalvorn::Instance()->VideoAsked(), PluginHalvorn::RewardVideo::kLuckyDraw);
    LuckyDraw::instance()->ContinuousTime = 0.5;
    LuckyDraw::instance()->SetTimeWithWeight(1);
    ASSERT_TRUE(WaitForTheClaim());
    EXPECT_TRUE(markedForVideo("DoubleReceiveButton"));
    EXPECT_FALSE(markedForVideo("ReceiveButton")) << "the plain claim plays no video";
    Tap("DoubleReceiveButton");
    EXPECT_EQ(PluginHalvorn::Instance()->VideoAsked(), PluginHalvorn::RewardVideo::kLuckyDouble);
    driver.Stop();
    ResetRun();
    LuckyDraw::ResetRunStatics();
  }
}

}  // namespace
}  // namespace kalvette::testing
