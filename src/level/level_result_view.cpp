#include "level/level_result_view.h"

#include <optional>
#include <utility>

#include "level/level_result_state.h"
#include "platform/ui_label.h"
#include "platform/ui_layout.h"
#include "quests/achievements_state.h"
#include "quests/goals_button.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/text_presentation.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

using kit::at::kBottom;
using kit::at::kCenter;
using kit::at::kLeft;
using kit::at::kRight;
using kit::at::kTop;

constexpr glm::vec2 kPanel{660, 500};
constexpr float kRowHeight = 46;
constexpr float kBonusCaptionWidth = 120;
constexpr float kBonusStatusWidth = 140;
constexpr float kValueWidth = 100;           // room for a four-digit amount, clear of the info button
constexpr float kHelpScale = 0.7f;           // the info button sits within a row's height
constexpr float kBonusBubbleY = -188;        // over the tips and customers rows, just above the bonus line
constexpr float kExitsSettleSeconds = 0.8f;  // a finger still this long has stopped playing
constexpr float kExitsSettleAtMost = 2.5f;   // and a finger tapping on the buttons themselves gets through

struct StarSlot {
  float x, y, side;
};
// The middle star stands a little higher and larger, as on the level's bar.
constexpr StarSlot kSlots[] = {{-140, -26, 104}, {0, -6, 128}, {140, -26, 104}};

// Where the sparkle's stars twinkle, round the headline and the star row.
constexpr glm::vec2 kSparkles[] = {{-300, 60}, {-250, -40}, {-210, 90},  {210, 90},
                                   {250, -40}, {300, 60},   {-120, 110}, {120, 110}};

struct Row {
  const char* name;
  const char* key;
  std::optional<kit::Icon> icon;
  platform::Ref<platform::UiLabel> LevelResultState::* value;
};
constexpr Row kRows[] = {
    {"Earnings", "resultEarnings", kit::Icon::kCoin, &LevelResultState::scoreLabel},
    {"Tips", "resultTips", kit::Icon::kCoin, &LevelResultState::tipsEarned},
    {"Customers", "resultCustomers", std::nullopt, &LevelResultState::customersServed},
    {"Bonus", "resultBonus", kit::Icon::kCoin, &LevelResultState::bonusAmountLabel},
    {"Total", "resultTotal", kit::Icon::kCoin, &LevelResultState::totalBalanceLabel},
};

void AddStars(LevelResultState& result, platform::Node& page) {
  platform::UiRect& row = kit::AddRect(page, "Stars", kTop, {0, 0}, {440, 150});
  for (int i = 0; i < 3; ++i) {
    const StarSlot& s = kSlots[i];
    platform::UiImage& slot =
        kit::AddIcon(row.node(), "StarSlot" + std::to_string(i + 1), kit::Icon::kStarUnlit, s.side, kTop, {s.x, s.y});
    platform::UiImage& star = kit::AddIcon(slot.node(), "Star", kit::Icon::kStar, s.side, kCenter, {0, 0});
    star.node().AddComponent<kit::PopIn>().delay = 0;
    star.node().SetActive(false);
    result.startDisable.emplace_back(&slot.node());
    result.startDisableImages.emplace_back(&slot);
    result.resultScreenStars.emplace_back(&star.node());
  }
  platform::UiImage& ticket = kit::AddIcon(row.node(), "Ticket", kit::Icon::kStarUnlit, 128, kTop, {0, -6});
  platform::UiImage& won = kit::AddIcon(ticket.node(), "TicketWon", kit::Icon::kStar, 128, kCenter, {0, 0});
  won.node().SetActive(false);
  ticket.node().SetActive(false);
  result.challengeStartTicketDisable = &ticket.node();
  result.ChallengeResultTicketEnb = &won.node();
}

// The info button at the end of the bonus line, and the bubble it opens over the rows.
// A tap on the open bubble closes it again.
void AddBonusHelp(LevelResultState& result, platform::Node& line, platform::Node& page) {
  platform::Ref<LevelResultState> screen = &result;
  kit::Button help = kit::AddButton(line, "BonusHelp", {.kind = kit::ButtonKind::kOther, .icon = "GlyphInfo"}, kLeft,
                                    {kBonusCaptionWidth + kBonusStatusWidth + 20, 0});
  help.node.SetLocalScale(glm::vec3(kHelpScale, kHelpScale, 1));
  platform::UiRect& bubble = kit::AddRect(page, "BonusInfoPopup", kTop, {0, kBonusBubbleY}, {460, 96});
  kit::AddImage(bubble.node(), "Toast", true);
  platform::UiLabel& text = kit::AddLabel(bubble.node(), "Text", "", kit::TextRole::kSmall, {20, 8, 20, 8}, true);
  text.style.shrinkToFit = true;
  // The level end writes what is left to earn; until then the general rule shows.
  PresentText(text, Localization::Get("earnRewardEvery5lvls"));
  auto& close = bubble.node().AddComponent<platform::UiButton>();
  bubble.node().SetActive(false);
  help.button.onClick.Add(result, [screen] {
    if (screen) screen->OnClickBonusHelp(screen->bonusInfoPopup && screen->bonusInfoPopup->ActiveSelf() ? 0 : 1);
  });
  close.onClick.Add(result, [screen] {
    if (screen) screen->OnClickBonusHelp(0);
  });
  result.bonusHelpButton = &help.node;
  result.bonusInfoPopup = &bubble.node();
  result.bonusInfoPopupLabel = &text;
}

void AddRows(LevelResultState& result, platform::Node& page) {
  platform::UiRect& rows = kit::AddRect(page, "Rows", kTop, {0, -146}, {500, kRowHeight * std::size(kRows)});
  auto& layout = rows.node().AddComponent<platform::UiLayout>();
  layout.kind = platform::UiLayoutKind::kVertical;
  for (const Row& r : kRows) {
    const bool bonus = r.value == &LevelResultState::bonusAmountLabel;
    platform::UiRect& line = kit::AddRect(rows.node(), r.name, kTop, {}, {500, kRowHeight});
    // The bonus row shares its caption's room with the line on the next bonus level.
    platform::UiRect& caption =
        kit::AddRect(line.node(), "Caption", kLeft, {10, 0}, {bonus ? kBonusCaptionWidth : 300, kRowHeight});
    platform::UiLabel& text = kit::AddLabel(caption.node(), "Text", "", kit::TextRole::kBody);
    text.style.alignment = platform::UiAlign::kLeft;
    text.style.wrap = false;
    text.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(text, r.key);
    if (r.icon) kit::AddIcon(line.node(), "Icon", *r.icon, 40, kRight, {-10, 0});
    platform::UiRect& amount = kit::AddRect(line.node(), "Value", kRight, {-58, 0}, {kValueWidth, kRowHeight});
    platform::UiLabel& value = kit::AddLabel(amount.node(), "Text", "0", kit::TextRole::kCounter);
    value.style.alignment = platform::UiAlign::kRight;
    value.style.shrinkToFit = true;
    result.*(r.value) = &value;
    if (!bonus) continue;
    result.Bonus = &line.node();
    // In the amount's place while this level pays no bonus: the bonus waits, locked, for the level named.
    platform::UiImage& lock = kit::AddIcon(line.node(), "BonusLock", kit::Icon::kLock, 40, kRight, {-10, 0});
    lock.node().SetActive(false);
    result.bonusLockImage = &lock.node();
    platform::UiRect& status =
        kit::AddRect(line.node(), "Status", kLeft, {kBonusCaptionWidth + 16, 0}, {kBonusStatusWidth, kRowHeight});
    platform::UiLabel& note = kit::AddLabel(status.node(), "Text", "", kit::TextRole::kSmall);
    note.style.alignment = platform::UiAlign::kLeft;
    note.style.shrinkToFit = true;
    result.bonusStatusLabel = &note;
    AddBonusHelp(result, line.node(), page);
  }
}

// Each exit is answered by the result screen while it lives.
template <typename F>
kit::Button AddExit(LevelResultState& result, platform::Node& row, const char* name, const kit::ButtonSpec& spec,
                    glm::vec2 at, const F& press) {
  kit::Button b = kit::AddButton(row, name, spec, kCenter, at);
  b.button.onClick.Add(result, press);
  return b;
}

// The video that doubles the level's earnings, across from the goals button;
// once watched the button stays greyed for this result. Its words name the
// video, so the doubling never reads as a free gift, and then say it is done.
void AddDoubleEarnings(LevelResultState& result, platform::Node& row) {
  platform::Ref<LevelResultState> screen = &result;
  kit::ButtonSpec spec{.kind = kit::ButtonKind::kOther, .text = " ", .icon = "GlyphPlay", .size = {120, 88}};
  kit::Button offer = AddExit(result, row, "Advertising_Button", spec, {340, 0}, [screen] {
    if (screen) screen->asdas();
  });
  spec.kind = kit::ButtonKind::kUnavailable;
  kit::Button used = kit::AddButton(row, "Advertising_Button_Greay", spec, kCenter, {340, 0});
  used.button.interactable = false;
  for (auto [b, key] : {std::pair{&offer, "resultDoubleCoins"}, std::pair{&used, "resultCoinsDoubled"}}) {
    if (b->label) TitleLinks::LocalizeLabel(*b->label, "resultDouble");
    // The glyph alone reads as a next-level arrow: words under the button say what the video pays.
    platform::UiRect& caption = kit::AddRect(b->node, "Caption", kBottom, {0, -32}, {220, 42});
    platform::UiLabel& words = kit::AddLabel(caption.node(), "Text", "", kit::TextRole::kSmall, {}, true);
    words.style.wrap = false;
    words.style.shrinkToFit = true;
    TitleLinks::LocalizeLabel(words, key);
  }
  used.node.SetActive(false);
  result.Advertising_Button = &offer.node;
  result.Advertising_Button_Greay = &used.node;
}

void AddExits(LevelResultState& result, platform::Node& window) {
  // Hangs below the frame so that the buttons do not cover the totals.
  platform::UiRect& row = kit::AddRect(window, "Buttons", kBottom, {0, -70}, {560, 100});
  platform::Ref<LevelResultState> screen = &result;
  result.retryButton =
      &AddExit(result, row.node(), "Result_Retry", {.kind = kit::ButtonKind::kOther, .icon = "GlyphRetry"}, {-200, 0},
               [screen] {
                 if (screen) screen->Retry();
               })
           .button;
  result.homeButton =
      &AddExit(result, row.node(), "Result_Home", {.kind = kit::ButtonKind::kOther, .icon = "GlyphHome"}, {200, 0},
               [screen] {
                 if (screen) screen->OnClickCitySelectionButton();
               })
           .button;
  kit::ButtonSpec next{.kind = kit::ButtonKind::kGo, .text = " ", .size = {250, 88}};
  kit::Button go = AddExit(result, row.node(), "Result_Next", next, {0, 0}, [screen] {
    if (screen) screen->ExitInGame();
  });
  TitleLinks::LocalizeLabel(*go.label, "resultNext");
  AddGoalsButton(row.node(), "Result_Goals", kCenter, {-330, 0}, false).button.onClick.Add(result, [] {
    AchievementsState::OpenFromLevelSelection();
  });
  result.resultScreenNextButton = &go.button;
  result.resultScreenNextLabel = go.label;
  AddDoubleEarnings(result, row.node());
  // The row comes up where the kitchen's trays were: a finger still playing must not press it unseen.
  // It takes a tap once the finger has stopped for a moment, the player's look at the result.
  kit::SettleButtonsUntilStill(row.node(), kExitsSettleSeconds, kExitsSettleAtMost);
  row.node().SetActive(false);
  result.buttonsParent = &row.node();
}

// Little stars round the headline and the stars, hidden until a won level plays them.
void AddSparkle(LevelResultState& result, platform::Node& window) {
  platform::UiRect& holder = kit::AddRect(window, "LevelSuccess", kTop, {0, 40}, {kPanel.x, 260});
  holder.node().SetActive(false);
  platform::UiRect& ring = kit::AddRect(holder.node(), "Sparkle", kCenter, {0, 0}, {kPanel.x, 260});
  auto& sparkle = ring.node().AddComponent<SuccessSparkle>();
  for (const glm::vec2& at : kSparkles) {
    platform::UiImage& star = kit::AddIcon(ring.node(), "Twinkle", kit::Icon::kStar, 40, kCenter, at);
    star.raycastTarget = false;
    sparkle.stars.emplace_back(&star);
  }
  ring.node().SetActive(false);
  result.levelSuccessParticle = &sparkle;
}

// The street's prize for all its levels at three stars, over the result
// until it is claimed.
void AddStreetReward(LevelResultState& result, platform::Node& canvas) {
  kit::Popup popup =
      kit::AddPopup(canvas, "City15RewardScreen", {.title = " ", .size = {560, 360}, .closeButton = false});
  TitleLinks::LocalizeLabel(popup.title, "streetRewardTitle");
  platform::UiRect& words = kit::AddRect(popup.content, "Words", kTop, {0, -20}, {480, 120});
  platform::UiLabel& text = kit::AddLabel(words.node(), "Text", " ", kit::TextRole::kBody);
  TitleLinks::LocalizeLabel(text, "streetRewardText");
  kit::ButtonSpec claim{.kind = kit::ButtonKind::kGo, .text = " ", .icon = "IconGem", .size = {260, 88}};
  kit::Button button = kit::AddButton(popup.content, "Claim", claim, kBottom, {0, 0});
  result.city15RewardAmount = button.label;
  popup.node.SetActive(false);
  platform::Ref<LevelResultState> screen = &result;
  button.button.onClick.Add(result, [screen] {
    if (screen) screen->Claim30GemsReward();
  });
  result.city15RewardScreen = &popup.node;
}

}  // namespace

void BuildLevelResultView(platform::Scene& scene, LevelResultState& result) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_LevelResult", kLevelResultSortOrder);
  kit::Popup popup =
      kit::AddPopup(canvas.node(), "LevelResultScreen", {.title = "", .size = kPanel, .closeButton = false});
  // A little low, clear of the menu HUD's reward row.
  if (auto* window = popup.window.GetComponent<platform::UiRect>()) window->anchoredPosition.y = -18;
  popup.title.style.shrinkToFit = true;
  popup.title.style.wrap = false;
  AddStars(result, popup.content);
  AddRows(result, popup.content);
  AddExits(result, popup.window);
  AddSparkle(result, popup.window);
  result.resultScreen = &popup.node;
  result.bgOverlay = &popup.dim.node();
  result.levelStatus = &popup.title;
  AddStreetReward(result, canvas.node());
  canvas.node().SetActive(false);
  // The screen shows in play, at the level's end: the sizes its labels take
  // (the double reward's, shrunk into its button, meets sizes nothing else
  // uses) are met now, behind the opening curtain, not in its first frames.
  platform::LayOutLabelsAhead(canvas.node());
}

}  // namespace kalvette
