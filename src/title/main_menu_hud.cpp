#include "title/main_menu_hud.h"

#include "platform/ui_button.h"
#include "platform/ui_layout.h"
#include "shell/main_menu_links.h"
#include "shell/widgets/icons.h"
#include "shell/widgets/nodes.h"
#include "shell/widgets/progress_bar.h"
#include "shell/widgets/reading_order.h"
#include "title/menu_hud_fold.h"

namespace kalvette {
namespace {

using kit::at::kLeft;
using kit::at::kTopLeft;
using kit::at::kTopRight;

constexpr float kEdge = 14;  // from the window's edges
constexpr glm::vec2 kPill{196, 52};
constexpr float kPillIcon = 60;

// A counter: a dark trough with its icon over the left end and the number in it.
platform::UiLabel& AddCounter(platform::Node& row, const char* name, kit::Icon icon, const char* labelName) {
  platform::UiRect& pill = kit::AddRect(row, name, kTopRight, {0, 0}, kPill);
  kit::AddImage(pill.node(), "ProgressFrame");
  kit::AddIcon(pill.node(), "Icon", icon, kPillIcon, kLeft, {-18, 2});
  platform::UiLabel& label = kit::AddLabel(pill.node(), labelName, "0", kit::TextRole::kCounter, {46, 10, 16, 6});
  label.style.evenDigits = true;  // it counts up as coins land; its digits must not shift or gape
  return label;
}

// A tap on a counter opens the store on that currency's tab, on every screen the HUD shows on.
void OpensStore(platform::Node& pill, int tab) {
  if (auto* image = pill.GetComponent<platform::UiImage>()) image->raycastTarget = true;
  auto& button = pill.AddComponent<platform::UiButton>();
  button.onClick.Add(button, [tab] { TitleLinks::OpenStore(tab); });
}

platform::UiLabel& AddSmall(platform::Node& parent, const char* name, std::string text, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(parent, name, kTopLeft, {0, 0}, size);
  platform::UiLabel& label =
      kit::AddLabel(rect.node(), "Text", std::move(text), kit::TextRole::kSmall, {}, /*overPicture=*/true);
  label.style.wrap = false;
  label.style.alignment = platform::UiAlign::kLeft;
  return label;
}

}  // namespace

MenuHud AddMenuHud(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_MenuHUD", kMenuHudSortOrder);
  platform::Node& root = canvas.node();

  // Top left: the level on a star over the left end of the experience bar.
  platform::UiRect& xp = kit::AddRect(root, "PlayerXp", kTopLeft, {kEdge, -kEdge}, {340, 72});
  kit::ProgressBar bar = kit::AddProgressBar(xp.node(), "menuHudPlayerXpProgressBar", kLeft, {44, 0}, {296, 48});
  platform::UiImage& star = kit::AddIcon(xp.node(), "LevelStar", kit::Icon::kStar, 72, kLeft, {0, 0});
  platform::UiLabel& level =
      kit::AddLabel(star.node(), "menuHudPlayerXpLevel", "1", kit::TextRole::kCounter, {14, 14, 14, 16});
  bar.label.node().name = "menuHudPlayerXpCurrentProgress";
  bar.label.style.size = 22;
  // Leave the star's width of the bar to the star.
  if (auto* rect = bar.label.node().GetComponent<platform::UiRect>()) rect->Stretch(36, 8, 12, 6);

  // Under it: what the next level brings.
  platform::UiRect& reward = kit::AddRect(root, "NextReward", kTopLeft, {kEdge + 58, -kEdge - 70}, {400, 44});
  auto& rewardRow = reward.node().AddComponent<platform::UiLayout>();
  rewardRow.kind = platform::UiLayoutKind::kHorizontal;
  rewardRow.spacing = 6;
  rewardRow.childAlignment = platform::UiAlign::kLeft;
  reward.node().AddComponent<kit::ReadingOrderRow>();
  platform::UiLabel& rewardText = AddSmall(reward.node(), "nextRewardText", "", {200, 44});
  TitleLinks::LocalizeLabel(rewardText, "nextReward");
  // Where the row folds on the city map its line is low for Arabic's tall letters, which shrink a little more.
  rewardText.style.minSize = 16;
  platform::UiImage& coinIcon = kit::AddIcon(reward.node(), "nextRewardCoin", kit::Icon::kCoin, 30, kTopLeft, {});
  platform::UiLabel& rewardCoins = AddSmall(reward.node(), "nextLevelRewardCoinAmount", "0", {56, 44});
  platform::UiImage& gemIcon = kit::AddIcon(reward.node(), "nextRewardGem", kit::Icon::kGem, 30, kTopLeft, {});
  platform::UiLabel& rewardGems = AddSmall(reward.node(), "nextLevelRewardGemAmount", "0", {40, 44});

  // On the city map the two stand in its narrow left bar.
  auto& fold = root.AddComponent<MenuHudFold>();
  fold.xp = &xp;
  fold.bar = bar.node.GetComponent<platform::UiRect>();
  fold.row = &reward;

  // Top right, from the edge inwards: settings, gems, coins. A hidden one leaves no gap.
  platform::UiRect& right = kit::AddRect(root, "Treasury", kTopRight, {-kEdge, -kEdge + 6}, {560, 88});
  auto& row = right.node().AddComponent<platform::UiLayout>();
  row.kind = platform::UiLayoutKind::kHorizontal;
  row.spacing = 30;
  row.childAlignment = platform::UiAlign::kRight;
  platform::UiLabel& coins = AddCounter(right.node(), "Coins", kit::Icon::kCoin, "menuHudTotalCoins");
  platform::UiLabel& gems = AddCounter(right.node(), "Gems", kit::Icon::kGem, "menuHudTotalGolds");
  OpensStore(*coins.node().Parent(), 0);
  OpensStore(*gems.node().Parent(), 1);
  kit::Button settings = kit::AddButton(right.node(), "SettingsButton",
                                        {.kind = kit::ButtonKind::kOther, .icon = "GlyphSettings"}, kTopRight, {});
  // Shown once the settings panel is built onto the screen machine's object.
  settings.node.SetActive(false);

  return {root,       coins,       gems,       bar.fill,        level,          bar.label,
          rewardText, rewardCoins, rewardGems, coinIcon.node(), gemIcon.node(), settings};
}

}  // namespace kalvette
