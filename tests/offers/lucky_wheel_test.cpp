// The lucky draw's wheel on the city map, played by its buttons: the amount
// under the pointer when the wheel comes to rest is the amount shown and paid.

#include <cmath>
#include <string>

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "offers/lucky_draw.h"
#include "platform/scene.h"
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
  // Taps draw, has the draw's video watched and waits until the wheel has slowed
  // down (`settle` seconds after the claim buttons came up).
  void Spin(int weight, double settle) {
    Tap("DrawButton");
    ASSERT_TRUE(LuckyDraw::draw);
    LuckyDraw::instance()->SetTimeWithWeight(weight);
    driver.Wait(LuckyDraw::instance()->ContinuousTime + settle);
  }
};

TEST_F(LuckyWheel, TheWedgeUnderThePointerIsTheOneShownAndPaidDoubledWhenDoubled) {
  Start("MainMenu");
  driver.Wait(1.0);
  AddPluginHalvorn(*platform::SceneManager::ActiveScene());  // the channel's bridge, which shows the videos
  driver.Frames(1);
  Tap("LuckyDrawButton");
  driver.Wait(0.5);
  LuckyDraw& wheel = *LuckyDraw::instance();
  const platform::Node* bonus = driver.Find("BonusLabel/Text");
  ASSERT_NE(bonus, nullptr);
  EXPECT_NE(bonus->GetComponent<platform::UiLabel>()->text.find(std::to_string(LuckyDraw::kBonusDraws)),
            std::string::npos)
      << "the bonus count says how many draws it needs";
  // A new player taps as soon as the wheel looks still; others wait for its full rest.
  struct Case {
    int weight;
    bool doubled;
    double settle;
  } cases[] = {{45, true, 1.5}, {65, false, 1}, {53, false, 2.5}, {1, false, 6}, {67, true, 6}};
  int coins = GameManager::TC(), gems = GameManager::TG();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    Spin(c.weight, c.settle);
    if (c.doubled) {
      Tap("DoubleReceiveButton");
      PluginHalvorn::Instance()->AdShowSuccessCallBack("");
      driver.Frames(2);
    } else {
      Tap("ReceiveButton");
    }
    const std::string under = UnderThePointer();
    const int prize = std::stoi(under) * (c.doubled ? 2 : 1);
    const bool gem = LuckyDraw::PaysGems(c.weight);
    EXPECT_EQ(Shown(wheel.xiangshi[gem ? 1 : 0]), std::to_string(prize));
    driver.Wait(5);
    EXPECT_EQ(UnderThePointer(), under) << "the wheel stays where it stopped";
    Tap(gem ? "GemClaimButton" : "CoinClaimButton");
    (gem ? gems : coins) += prize;
    EXPECT_EQ(GameManager::TC(), coins);
    EXPECT_EQ(GameManager::TG(), gems);
    LuckyDraw::LotteryNumber.Set(0);
  }
}

}  // namespace
}  // namespace kalvette::testing
