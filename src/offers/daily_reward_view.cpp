/*
 * Builds the reward calendar's nodes in code and wires them to a DailyRewardSystem created in the
 * same scene. The popup comes first, then the system, then the cards, because each card's parts
 * are stored in the system's arrays as soon as they are made. The view sets only the starting
 * look; the references it hands over are what the system needs to change that look later.
 */
#include "offers/daily_reward_view.h"

#include "map/map_view_kit.h"
#include "offers/daily_reward_system.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kTop;
using kit::at::kTopLeft;
using kit::at::kTopRight;

constexpr int kSortOrder = 95;  // over the map's own popups, under the reward popups
constexpr int kColumns = 7;
constexpr glm::vec2 kCard{112, 88};
constexpr glm::vec2 kGap{12, 8};

}  // namespace

DailyRewardSystem& BuildDailyRewardView(platform::Scene& scene) {
  kit::Popup popup = mapview::PopupOn(scene, "DailyRewardPopUp", "dailyRewardTitle", {980, 640}, kSortOrder, true);
  DailyRewardSystem& calendar = scene.CreateNode("DailyRewardSystem").AddComponent<DailyRewardSystem>();
  calendar.dailyRewardPopUp = mapview::RefTo(popup.node);
  mapview::Bind(calendar, *popup.close, &DailyRewardSystem::OnClickCloseButton);
  calendar.coinColored = kit::FindSprite("IconCoin");
  calendar.gemColored = kit::FindSprite("IconGem");
  calendar.coinGreay = kit::FindSprite("DailyCoinGrey");
  calendar.gemGreay = kit::FindSprite("DailyGemGrey");

  // Seven cards and six gaps give 7 * 112 + 6 * 12 = 856; the grid's height is 4 * 88 + 3 * 8 =
  // 376.
  const float width = kColumns * kCard.x + (kColumns - 1) * kGap.x;
  platform::UiRect& grid = kit::AddRect(popup.content, "Days", kTop, {0, -12}, {width, 4 * kCard.y + 3 * kGap.y});
  for (int r = 0; r < 4; ++r) {
    platform::UiRect& row = kit::AddRect(grid.node(), "Row" + std::to_string(r + 1), kTopLeft,
                                         {0, -r * (kCard.y + kGap.y)}, {width, kCard.y});
    calendar.row[static_cast<std::size_t>(r)] = mapview::RefTo(row.node());
    for (int c = 0; c < kColumns; ++c) {
      // Days count from 1 across the rows, while the system's arrays count from 0: row 2, column 3
      // is day 2 * 7 + 3 + 1 = 18, kept at index 17.
      const int day = r * kColumns + c + 1;
      const std::size_t i = static_cast<std::size_t>(day - 1);
      platform::UiRect& card =
          kit::AddRect(row.node(), "Day" + std::to_string(day), kTopLeft, {c * (kCard.x + kGap.x), 0}, kCard);
      kit::AddImage(card.node(), "Card");
      platform::UiRect& lit = kit::AddFill(card.node(), "Today");
      kit::AddImage(lit.node(), "CardSelected");
      calendar.dailyRewardUI[i].unlockImage = mapview::RefTo(lit.node());
      platform::UiLabel& number =
          mapview::Text(card.node(), "DayNumber", "", kit::TextRole::kSmall, kTopLeft, {8, -4}, {40, 26});
      number.text = std::to_string(day);
      const bool gems = DailyRewardSystem::IsGemDay(day);
      platform::UiImage& picture =
          kit::AddIcon(card.node(), "Picture", gems ? kit::Icon::kGem : kit::Icon::kCoin, 40, kCenter, {0, 6});
      // The grey sprite replaces the icon's own picture, so each card starts grey; the coloured
      // sprites were handed to the system above.
      kit::SetSprite(picture, gems ? "DailyGemGrey" : "DailyCoinGrey");
      calendar.rewardImage[i] = mapview::RefTo(picture);
      platform::UiLabel& amount =
          mapview::Text(card.node(), "Amount", "", kit::TextRole::kCounter, kBottom, {0, 2}, {100, 28});
      amount.style.alignment = platform::UiAlign::kCenter;
      calendar.rewardValueText[i] = mapview::RefTo(amount);
      platform::UiImage& lock = kit::AddIcon(card.node(), "Lock", kit::Icon::kLock, 26, kTopRight, {-4, -4});
      calendar.dailyRewardUI[i].lockImage = mapview::RefTo(lock.node());
      platform::UiRect& tick = kit::AddRect(card.node(), "Taken", kCenter, {0, 6}, {46, 46});
      kit::AddImage(tick.node(), "DailyTick");
      calendar.dailyRewardUI[i].claimedImage = mapview::RefTo(tick.node());
      // The lit frame and the tick start hidden while the lock stays as made, so a card reads as
      // locked until the system changes it.
      lit.node().SetActive(false);
      tick.node().SetActive(false);
    }
  }
  mapview::Text(popup.content, "ComeBack", "dailyRewardComeBack", kit::TextRole::kSmall, kBottom, {0, 94}, {760, 40});
  kit::Button collect = mapview::Go(popup.content, "CollectButton", "dailyRewardCollect", kBottom, {0, 8});
  // Collect and the close button share one handler, so both presses have the same effect.
  mapview::Bind(calendar, collect.button, &DailyRewardSystem::OnClickCloseButton);
  return calendar;
}

}  // namespace kalvette
