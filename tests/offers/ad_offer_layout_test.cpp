// The free coins and free gems popups, and the reward popups after the video: the amount's icon
// and digits stand together, the pair centred in the popup, whatever the number, at 4:3, 16:9
// and 21:9.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "shell/shot_plan.h"

namespace kalvette::testing {
namespace {

glm::vec4 RectOf(platform::Node& node) { return node.GetComponent<platform::UiRect>()->ScreenRect(); }

platform::Node* Shown(const std::string& name) {
  platform::Node* found = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name == name && n.ActiveInHierarchy()) found = &n;
        return found == nullptr;
      },
      true);
  return found;
}

TEST(AdOfferLayout, TheAmountsIconAndDigitsAreCentredTogetherInThePopup) {
  struct Case {
    const char* shot;
    const char* popup;
    const char* row;
    const char* language;
    glm::ivec2 size;
  };
  // The digits are the same in every language; right-to-left and a wide screen are what could move them.
  for (const Case c : {Case{"offers_ads_coin_offer", "CoinOffer", "Amount", "English", {1024, 768}},
                       Case{"offers_ads_coin_offer", "CoinOffer", "Amount", "Arabic", {1280, 720}},
                       Case{"offers_ads_coin_offer", "CoinOffer", "Amount", "Russian", {1680, 720}},
                       Case{"offers_ads_gem_offer", "GemOffer", "Amount", "English", {1280, 720}},
                       Case{"offers_ads_coin_result", "CoinSettlement", "Coins", "German", {1024, 768}},
                       Case{"offers_ads_coin_result", "CoinSettlement", "Coins", "Arabic", {1680, 720}},
                       Case{"offers_ads_gem_result", "GemSettlement", "Gems", "English", {1280, 720}}}) {
    SCOPED_TRACE(std::string(c.shot) + " " + c.language + " " + std::to_string(c.size.x));
    playtest::Driver driver;
    ASSERT_TRUE(ReachShot(driver, c.shot, c.size, c.language));
    platform::Node* popup = Shown(c.popup);
    ASSERT_TRUE(popup);
    platform::Node* row = popup->FindDeep(c.row);
    ASSERT_TRUE(row);
    platform::Node* icon = row->Find("Icon");
    auto* digits = row->Find("Amount/Text")->GetComponent<platform::UiLabel>();
    ASSERT_TRUE(icon && digits && !digits->text.empty());
    const glm::vec4 i = RectOf(*icon), d = RectOf(digits->node()), p = RectOf(*popup->FindDeep("Window"));
    const float scale = d.w / 48;  // screen pixels per layout unit
    // Where the digits' ink stands in their box, by the box's alignment.
    const float ink = digits->TextSize().x * scale;
    const float slack = d.z - ink;
    const platform::UiAlign align = digits->style.alignment;
    const float inkLeft = d.x + (align == platform::UiAlign::kLeft    ? 0
                                 : align == platform::UiAlign::kRight ? slack
                                                                      : slack / 2);
    const float inkRight = inkLeft + ink;
    EXPECT_LT(inkLeft - (i.x + i.z), 16 * scale) << "digits far from their icon";
    EXPECT_NEAR((i.x + inkRight) / 2, p.x + p.z / 2, 4 * scale) << digits->text;
  }
  ResetRun();
}

}  // namespace
}  // namespace kalvette::testing
