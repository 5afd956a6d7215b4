#include "level/reward_icons_view.h"

#include "level/counter_pulse.h"
#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "shell/widgets/kit.h"

namespace kalvette {
namespace {

constexpr float kIconSide = 56;

platform::Ref<platform::Node> AddTemplate(platform::Node& holder, const char* name, kit::Icon icon, RewardIcon kind) {
  platform::UiImage& image = kit::AddIcon(holder, name, icon, kIconSide, kit::at::kCenter, {0, 0});
  image.raycastTarget = false;
  image.node().AddComponent<MoveCollectable>().kind = kind;
  image.node().SetActive(false);
  return &image.node();
}

platform::Node* Root(platform::Scene& scene, std::string_view name) {
  for (const auto& root : scene.Roots()) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

// The menu HUD's counters swell as their icons land, where the scene has the menu HUD.
void BindMenuCounters(platform::Scene& scene, GenerateCollectableCoins& spawner) {
  platform::Node* hud = Root(scene, "Canvas_MenuHUD");
  if (!hud) return;
  struct Counter {
    const char* node;
    const char* flag;
    platform::Ref<platform::Animator> GenerateCollectableCoins::* animator;
  };
  static constexpr Counter kCounters[] = {
      {"Coins", "CoinAnim", &GenerateCollectableCoins::inMenuHUDCoinAnimator},
      {"Gems", "GoldAnim", &GenerateCollectableCoins::inMenuHUDGoldAnimator},
      {"LevelStar", "XPAnim", &GenerateCollectableCoins::inMenuHUDXPAnimator},
  };
  for (const Counter& c : kCounters) {
    if (platform::Node* counter = hud->FindDeep(c.node)) spawner.*(c.animator) = &AddCounterPulse(*counter, c.flag);
  }
}

}  // namespace

void BindLevelCoinCounter(platform::Scene& scene, platform::Node& counter) {
  platform::Node* icons = Root(scene, "Canvas_RewardIcons");
  GenerateCollectableCoins* spawner = icons ? icons->GetComponent<GenerateCollectableCoins>() : nullptr;
  if (spawner) spawner->inGameHUDCoinAnimator = &AddCounterPulse(counter, "CoinAnim");
}

GenerateCollectableCoins& BuildRewardIconsView(platform::Scene& scene) {
  platform::UiCanvas& canvas = kit::AddCanvas(scene, "Canvas_RewardIcons", kRewardIconsSortOrder);
  // Positions are from the middle of the 1280 x 720 layout.
  platform::UiRect& flying = kit::AddRect(canvas.node(), "FlyingRewards", kit::at::kCenter, {0, 0}, {0, 0});
  platform::UiRect& shelf = kit::AddRect(canvas.node(), "RewardIconTemplates", kit::at::kCenter, {0, 0}, {0, 0});
  auto& spawner = canvas.node().AddComponent<GenerateCollectableCoins>();
  spawner.parentObj = &flying.node();
  spawner.coinObj = AddTemplate(shelf.node(), "CoinIcon", kit::Icon::kCoin, RewardIcon::kCoin);
  spawner.coinObjInGame = AddTemplate(shelf.node(), "CoinIconInGame", kit::Icon::kCoin, RewardIcon::kCoinInGame);
  spawner.goldObj = AddTemplate(shelf.node(), "GemIcon", kit::Icon::kGem, RewardIcon::kGem);
  spawner.xpObj = AddTemplate(shelf.node(), "XpIcon", kit::Icon::kXp, RewardIcon::kXp);
  spawner.superChefTicketObject = AddTemplate(shelf.node(), "TicketIcon", kit::Icon::kStar, RewardIcon::kTicket);
  BindMenuCounters(scene, spawner);
  return spawner;
}

}  // namespace kalvette
