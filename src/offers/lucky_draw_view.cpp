#include "offers/lucky_draw_view.h"

#include <cmath>

#include "map/map_view_kit.h"
#include "offers/lucky_draw.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kBottomRight;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;
using kit::at::kTopRight;

constexpr int kSortOrder = 97;
// The window drops below the menu HUD's wallet, which the prizes are paid into and which stays in
// view through the dim; the close button hanging over its corner clears the gem counter.
constexpr glm::vec2 kWindow{900, 580};
constexpr float kWindowDrop = 34;
// Each wedge's place on the wheel, clockwise from the top, by prize entry.
constexpr std::array<float, 8> kWedgeAngle = {23, 68, 113, 203, 293, 158, 248, 338};

// A wide button whose words follow the video's play mark.
kit::Button VideoButton(platform::Node& page, std::string name, kit::ButtonKind kind, std::string key,
                        glm::vec2 position) {
  kit::Button b =
      kit::AddButton(page, std::move(name), {.kind = kind, .text = " ", .icon = "GlyphPlay"}, kBottomRight, position);
  b.label->style.shrinkToFit = true;
  TitleLinks::LocalizeLabel(*b.label, std::move(key));
  return b;
}

}  // namespace

LuckyDraw& BuildLuckyDrawView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LuckyDraw", kSortOrder);
  kit::Popup popup = kit::AddPopup(canvas.node(), "LuckyDrawPopUp", {.title = " ", .size = kWindow});
  if (auto* window = popup.window.GetComponent<platform::UiRect>()) window->anchoredPosition.y = -kWindowDrop;
  TitleLinks::LocalizeLabel(popup.title, "luckyDrawTitle");
  platform::Node& page = popup.content;

  platform::UiRect& wheelSpot = kit::AddRect(page, "Wheel", kLeft, {40, -8}, {400, 400});
  platform::UiRect& wheel = kit::AddRect(wheelSpot.node(), "Turning", kCenter, {0, 0}, {380, 380});
  kit::AddImage(wheel.node(), "LuckyWheel");
  LuckyDraw& draw = wheel.node().AddComponent<LuckyDraw>();
  draw.Roulette_draw = mapview::RefTo(popup.node);
  mapview::Bind(draw, *popup.close, &LuckyDraw::close);
  // The amounts ride on their wedges, turning with the wheel.
  for (std::size_t i = 0; i < kWedgeAngle.size(); ++i) {
    const float a = kWedgeAngle[i] * 3.14159265f / 180;
    platform::UiRect& spot = kit::AddRect(wheel.node(), "Prize" + std::to_string(i), kCenter,
                                          {76 * std::sin(a), 76 * std::cos(a)}, {64, 28});
    spot.node().SetLocalEulerZ(-kWedgeAngle[i]);
    platform::UiLabel& text =
        kit::AddLabel(spot.node(), "Amount", std::to_string(draw.jiangli[i]), kit::TextRole::kCounter, {}, true);
    text.style.alignment = platform::UiAlign::kCenter;
  }
  platform::UiRect& pointer = kit::AddRect(wheelSpot.node(), "Pointer", kTop, {0, 26}, {56, 70});
  kit::AddImage(pointer.node(), "LuckyWheelPointer");

  // The draws made and the draws since the last bonus; the longer words keep air at the card's edge.
  platform::UiRect& counts = kit::AddRect(page, "Counts", kTopRight, {-30, -24}, {400, 110});
  kit::AddImage(counts.node(), "Card");
  mapview::Text(counts.node(), "DrawsLabel", "luckyDrawDraws", kit::TextRole::kSmall, kLeft, {24, 20}, {280, 40});
  draw.lottery_number =
      mapview::RefTo(mapview::Text(counts.node(), "Draws", "", kit::TextRole::kCounter, kRight, {-16, 20}, {70, 40}));
  mapview::Text(counts.node(), "BonusLabel", "luckyDrawBonusCount", kit::TextRole::kSmall, kLeft, {24, -22}, {280, 40});
  draw.drawTheCount_text = mapview::RefTo(
      mapview::Text(counts.node(), "SinceBonus", "", kit::TextRole::kCounter, kRight, {-16, -22}, {70, 40}));

  // Every spin and every doubling plays a video first: their buttons carry the video's mark.
  kit::Button go = VideoButton(page, "DrawButton", kit::ButtonKind::kGo, "luckyDrawGo", {-120, 150});
  mapview::Bind(draw, go.button, &LuckyDraw::DrawButtonAdvertising);
  draw.Began_to_draw_Button = mapview::RefTo(go.node);
  kit::Button grey = VideoButton(page, "DrawButtonGrey", kit::ButtonKind::kUnavailable, "luckyDrawGo", {-120, 150});
  draw.gray_draw_Button = mapview::RefTo(grey.node);
  kit::Button claim = mapview::Go(page, "ReceiveButton", "mapClaim", kBottomRight, {-120, 150});
  mapview::Bind(draw, claim.button, &LuckyDraw::ReceiveButton);
  draw.Receive_button = mapview::RefTo(claim.node);
  kit::Button twice = VideoButton(page, "DoubleReceiveButton", kit::ButtonKind::kOther, "luckyDrawDouble", {-120, 40});
  mapview::Bind(draw, twice.button, &LuckyDraw::DoubleReceiveAdvertising);
  draw.Double_receive_button = mapview::RefTo(twice.node);
  claim.node.SetActive(false);
  twice.node.SetActive(false);

  // The prize before it is claimed: the frame, the coins' panel and the gems' panel.
  kit::Popup result =
      kit::AddPopup(canvas.node(), "LuckyDrawResult", {.title = " ", .size = {520, 380}, .closeButton = false});
  TitleLinks::LocalizeLabel(result.title, "luckyDrawWon");
  draw.jiemain[0] = mapview::RefTo(result.node);
  platform::UiRect& coins = kit::AddFill(result.content, "CoinPrize");
  draw.jiemain[1] = mapview::RefTo(coins.node());
  draw.xiangshi[0] = mapview::RefTo(mapview::Amount(coins.node(), "Coins", kit::Icon::kCoin, kCenter, {-60, 30}));
  kit::Button takeCoins = mapview::Go(coins.node(), "CoinClaimButton", "mapClaim", kBottom, {0, 14});
  mapview::Bind(draw, takeCoins.button, &LuckyDraw::ClaimShown);
  platform::UiRect& gems = kit::AddFill(result.content, "GemPrize");
  draw.jiemain[2] = mapview::RefTo(gems.node());
  draw.xiangshi[1] = mapview::RefTo(mapview::Amount(gems.node(), "Gems", kit::Icon::kGem, kCenter, {-60, 30}));
  kit::Button takeGems = mapview::Go(gems.node(), "GemClaimButton", "mapClaim", kBottom, {0, 14});
  mapview::Bind(draw, takeGems.button, &LuckyDraw::ClaimShown);
  coins.node().SetActive(false);
  gems.node().SetActive(false);
  draw.Refresh();
  return draw;
}

}  // namespace kalvette
